// The arithmetic: 32-bit wrap-around without overflow, and the extended-precision quotient.
#include "calculator/CalculatorServiceU.h"
#include "runtime/FailureKinds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace quenby {
namespace {

// Table-driven checks of the calculator service through its interface. Each table row becomes one
// named test: a parameterized body makes a fresh TCalculatorService, calls it with the row's
// operands and compares the outcome, so no state passes between rows and they may run in any
// order. Sums, differences and products are compared as 32-bit integers, quotients as long double,
// and a zero divisor must end in an exception with a fixed message. New cases usually need just
// another row.
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

using TWholeOperation = int32_t (ICalculatorService::*)(int32_t, int32_t);

// Name becomes the suffix of the test's name, so within one table it must be unique and hold only
// letters, digits and underscores.
struct TWholeCase {
    const char* Name;
    // A pointer to an interface member lets one test body serve DoSum, DoDiff and DoMul alike.
    TWholeOperation Operation;
    int32_t A;
    int32_t B;
    int32_t Expected;
};

class WholeNumberArithmetic : public ::testing::TestWithParam<TWholeCase> {};

TEST_P(WholeNumberArithmetic, WrapsOn32Bits)
{
    const Ref<ICalculatorService> Service = Make<TCalculatorService>();
    const TWholeCase& Case = GetParam();
    // The inner parentheses are required, because a call binds tighter than ->*.
    EXPECT_EQ((Service.Get()->*Case.Operation)(Case.A, Case.B), Case.Expected);
}

// Expected is the exact result reduced modulo 2^32 and read as signed. For MulLowWord, 65537 *
// 65535 = 2^32 - 1, whose low 32 bits are all ones: -1. For MulMaximumSquared, (2^31 - 1)^2 = 2^62
// - 2^32 + 1, which leaves 1.
INSTANTIATE_TEST_SUITE_P(Cases, WholeNumberArithmetic,
                         ::testing::Values(TWholeCase{"SumFromZero", &ICalculatorService::DoSum, 0, 10, 10},
                                           TWholeCase{"SumMixedSigns", &ICalculatorService::DoSum, -10, 20, 10},
                                           TWholeCase{"SumNegatives", &ICalculatorService::DoSum, -10, -20, -30},
                                           TWholeCase{"SumWrapsUp", &ICalculatorService::DoSum, Max, 1, Min},
                                           TWholeCase{"SumWrapsDown", &ICalculatorService::DoSum, Min, -1, Max},
                                           TWholeCase{"SumOfMinimums", &ICalculatorService::DoSum, Min, Min, 0},
                                           TWholeCase{"DiffFromZero", &ICalculatorService::DoDiff, 0, 10, -10},
                                           TWholeCase{"DiffOfZero", &ICalculatorService::DoDiff, 10, 0, 10},
                                           TWholeCase{"DiffMixedSigns", &ICalculatorService::DoDiff, -10, 20, -30},
                                           TWholeCase{"DiffNegatives", &ICalculatorService::DoDiff, -10, -20, 10},
                                           TWholeCase{"DiffWrapsDown", &ICalculatorService::DoDiff, Min, 1, Max},
                                           TWholeCase{"DiffWrapsUp", &ICalculatorService::DoDiff, Max, -1, Min},
                                           TWholeCase{"DiffExtremes", &ICalculatorService::DoDiff, Min, Max, 1},
                                           TWholeCase{"MulMixedSigns", &ICalculatorService::DoMul, -10, 20, -200},
                                           TWholeCase{"MulNegatives", &ICalculatorService::DoMul, -10, -20, 200},
                                           TWholeCase{"MulLowBitsZero", &ICalculatorService::DoMul, 65536, 65536, 0},
                                           TWholeCase{"MulMinimumByMinusOne", &ICalculatorService::DoMul, Min, -1, Min},
                                           TWholeCase{"MulMaximumSquared", &ICalculatorService::DoMul, Max, Max, 1},
                                           TWholeCase{"MulLowWord", &ICalculatorService::DoMul, 65537, 65535, -1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TDivCase {
    const char* Name;
    // Rows may give whole numbers here: brace initialization accepts an int for a long double only
    // when it is a constant that converts exactly, as Min and Max are.
    long double A;
    long double B;
    long double Expected;
};

class ExtendedDivision : public ::testing::TestWithParam<TDivCase> {};

TEST_P(ExtendedDivision, IsTheExtendedQuotient)
{
    const Ref<ICalculatorService> Service = Make<TCalculatorService>();
    // Compared without tolerance, so one wrong last bit fails. TenThirds expects
    // 0xd.555555555555555p-2, a full 64-bit significand: 13.33... / 4 = 3.33...
    EXPECT_EQ(Service->DoDiv(GetParam().A, GetParam().B), GetParam().Expected);
}

// Inexact quotients as the Extended values they must be, in hexadecimal, which every long double
// holds exactly.
INSTANTIATE_TEST_SUITE_P(Cases, ExtendedDivision,
                         ::testing::Values(TDivCase{"ZeroDividend", 0, 10, 0}, TDivCase{"NegativeHalf", -10, 20, -0.5L},
                                           TDivCase{"PositiveHalf", -10, -20, 0.5L},
                                           TDivCase{"MinusOneByMinusOne", -1, -1, 1},
                                           TDivCase{"TenThirds", 10, 3, 0xd.555555555555555p-2L},
                                           TDivCase{"MinimumByMinusOne", Min, -1, 2147483648.0L},
                                           TDivCase{"MaximumByThree", Max, 3, 0xa.aaaaaa955555555p+26L}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ExtendedDivisionPrecision, NotNarrowedToDouble)
{
    const Ref<ICalculatorService> Service = Make<TCalculatorService>();
    // 10.0 / 3.0 is rounded to 53 bits, and widening it afterwards cannot restore the lost ones.
    // Equality would mean the service had computed or returned its quotient as a double.
    EXPECT_NE(Service->DoDiv(10, 3), static_cast<long double>(10.0 / 3.0));
}

struct TZeroCase {
    const char* Name;
    long double A;
    long double B;
};

class DivisionByZero : public ::testing::TestWithParam<TZeroCase> {};

TEST_P(DivisionByZero, FailsWithZeroDivide)
{
    const Ref<ICalculatorService> Service = Make<TCalculatorService>();
    // Caught by hand because the message is checked as well as the type. An exception of another
    // type leaves the body and fails the test.
    try {
        (void)Service->DoDiv(GetParam().A, GetParam().B);
        // Reached only when DoDiv returns, for instance with an infinity or a NaN in place of the
        // exception.
        FAIL() << "divided by zero";
    } catch (const EZeroDivide& Failure) {
        EXPECT_EQ(Failure.Message(), u"Div by 0");
    }
}

// Both signs of zero must be refused. The divisor is written -0.0L because the integer -0 is plain
// 0 and would lose the sign. ZeroByZero covers the quotient that floating-point division would
// turn into a NaN, not an infinity.
INSTANTIATE_TEST_SUITE_P(Cases, DivisionByZero,
                         ::testing::Values(TZeroCase{"TenByZero", 10, 0.0L}, TZeroCase{"ZeroByZero", 0, 0.0L},
                                           TZeroCase{"NegativeZeroDivisor", 10, -0.0L},
                                           TZeroCase{"NegativeByNegativeZero", -1, -0.0L}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
