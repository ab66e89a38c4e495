// TestICalculatorService: the suite that checks an arithmetic service through its contract, one
// fresh service per test. The registered suite checks TCalculatorService.
#pragma once

#include "calculator/CalculatorServiceIntfU.h"
#include "runtime/Ref.h"

#include <gtest/gtest.h>

#include <functional>

namespace quenby {

class TestICalculatorService : public testing::Test {
public:
    using TServiceFactory = std::function<Ref<ICalculatorService>()>;

    // Factory makes the service under test.
    explicit TestICalculatorService(TServiceFactory Factory);

    void TestDoSum();
    void TestDoDiff();
    void TestDoMul();
    // The four quotients, then TestDivByZero must raise EZeroDivide or a class derived from it.
    void TestDoDiv();
    // Not a test of its own: run by TestDoDiv's exception check.
    void TestDivByZero();

protected:
    void SetUp() override;
    void TearDown() override;

private:
    TServiceFactory FFactory;
    Ref<ICalculatorService> FICalculatorService;
};

// Registers the suite and its four tests, in order, over services that Factory makes.
void RegisterTestICalculatorService(const TestICalculatorService::TServiceFactory& Factory);

} // namespace quenby
