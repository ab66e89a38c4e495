// TestICalculatorService: the suite that checks an arithmetic service through its contract, one
// fresh service per test. The registered suite checks TCalculatorService.
#pragma once

#include "calculator/CalculatorServiceIntfU.h"
#include "runtime/Ref.h"
#include "verification/SuiteTest.h"

#include <gtest/gtest.h>

#include <array>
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

// The suite's name and its tests, in the order they are registered; what registration, the
// suite's own tests and the runners' tests read.
inline constexpr const char* TestICalculatorServiceName = "TestICalculatorService";
inline constexpr std::array<TSuiteMethod<TestICalculatorService>, 4> TestICalculatorServiceTests{{
    {"TestDoSum", &TestICalculatorService::TestDoSum},
    {"TestDoDiff", &TestICalculatorService::TestDoDiff},
    {"TestDoMul", &TestICalculatorService::TestDoMul},
    {"TestDoDiv", &TestICalculatorService::TestDoDiv},
}};

// Registers the suite and its tests, in order, over services that Factory makes.
void RegisterTestICalculatorService(const TestICalculatorService::TServiceFactory& Factory);

} // namespace quenby
