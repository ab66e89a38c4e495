/*
 * Checks an arithmetic service's sums, differences, products and quotients against fixed values,
 * including negative operands and zero. SetUp asks the factory for a service and TearDown releases
 * it, so the tests share no service reference through the fixture. Division by zero is checked by
 * running a helper method inside an exception check.
 */
#include "TestCalculatorServiceIntfU.h"

#include "runtime/FailureKinds.h"
#include "verification/Checks.h"
#include "verification/SuiteTest.h"

namespace quenby {

TestICalculatorService::TestICalculatorService(TServiceFactory Factory) : FFactory(std::move(Factory)) {}

void TestICalculatorService::SetUp() { FICalculatorService = FFactory(); }

void TestICalculatorService::TearDown() { FICalculatorService = nullptr; }

// A failing ASSERT returns from the method at once, so the pairs after the first mismatch are not
// tried.
void TestICalculatorService::TestDoSum()
{
    ASSERT_EQ(10, FICalculatorService->DoSum(0, 10));
    ASSERT_EQ(10, FICalculatorService->DoSum(10, 0));
    ASSERT_EQ(-10, FICalculatorService->DoSum(-10, 0));
    ASSERT_EQ(10, FICalculatorService->DoSum(-10, 20));
    ASSERT_EQ(-30, FICalculatorService->DoSum(-10, -20));
    ASSERT_EQ(-2, FICalculatorService->DoSum(-1, -1));
}

// The pairs (0, 10) and (10, 0) must give -10 and 10, which tells a service that swaps its
// operands from a correct one.
void TestICalculatorService::TestDoDiff()
{
    ASSERT_EQ(-10, FICalculatorService->DoDiff(0, 10));
    ASSERT_EQ(10, FICalculatorService->DoDiff(10, 0));
    ASSERT_EQ(-10, FICalculatorService->DoDiff(-10, 0));
    ASSERT_EQ(-30, FICalculatorService->DoDiff(-10, 20));
    ASSERT_EQ(10, FICalculatorService->DoDiff(-10, -20));
    ASSERT_EQ(0, FICalculatorService->DoDiff(-1, -1));
}

void TestICalculatorService::TestDoMul()
{
    ASSERT_EQ(0, FICalculatorService->DoMul(0, 10));
    ASSERT_EQ(0, FICalculatorService->DoMul(10, 0));
    ASSERT_EQ(0, FICalculatorService->DoMul(-10, 0));
    ASSERT_EQ(-200, FICalculatorService->DoMul(-10, 20));
    ASSERT_EQ(200, FICalculatorService->DoMul(-10, -20));
    ASSERT_EQ(1, FICalculatorService->DoMul(-1, -1));
}

// The operands are integers but the quotient is not: -10 / 20 must give -0.5, where integer
// division would give 0.
void TestICalculatorService::TestDoDiv()
{
    ASSERT_PRED_FORMAT3(EqualsWithin, 0.0L, FICalculatorService->DoDiv(0, 10), 0.0L);
    ASSERT_PRED_FORMAT3(EqualsWithin, -0.5L, FICalculatorService->DoDiv(-10, 20), 0.0L);
    ASSERT_PRED_FORMAT3(EqualsWithin, 0.5L, FICalculatorService->DoDiv(-10, -20), 0.0L);
    ASSERT_PRED_FORMAT3(EqualsWithin, 1.0L, FICalculatorService->DoDiv(-1, -1), 0.0L);
    // The call is wrapped in a lambda so that the predicate makes it and can catch what it raises;
    // called directly as an argument, it would raise before the predicate began.
    ASSERT_PRED_FORMAT1(RaisesClass<EZeroDivide>, [this] { TestDivByZero(); });
}

// The 0.0 is no expected quotient: DoDiv(10, 0) is evaluated before EqualsWithin can compare
// anything, so a service that raises leaves this method there.
void TestICalculatorService::TestDivByZero()
{
    ASSERT_PRED_FORMAT3(EqualsWithin, 0.0L, FICalculatorService->DoDiv(10, 0), 0.0L);
}

void RegisterTestICalculatorService(const TestICalculatorService::TServiceFactory& Factory)
{
    RegisterSuite(TestICalculatorServiceName, TestICalculatorServiceTests, Factory);
}

} // namespace quenby
