// The quotient text: FloatToStrFixed(a / b, 10, 2) for whole-number operands. A table of the
// worked examples, and a property test against a reference built from integers alone.
#include "runtime/Conversions.h"
#include "runtime/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace quenby {
namespace {

// Building the settings by hand, not from the environment, keeps the expected texts the same under
// whatever locale the tests run.
TFormatSettings WithSeparator(char16_t Separator)
{
    TFormatSettings Settings;
    Settings.DecimalSeparator = Separator;
    return Settings;
}

// Both operands are widened before dividing, so Min / -1 gives 2147483648, which an int32_t
// division could not hold. B must not be zero. The 10 is the limit on significant digits and the 2
// the number of decimals.
std::u16string QuotientText(int32_t A, int32_t B, char16_t Separator = u'.')
{
    return FloatToStrFixed(static_cast<long double>(A) / static_cast<long double>(B), 10, 2, WithSeparator(Separator));
}

struct TQuotientCase {
    const char* Name;
    int32_t A;
    int32_t B;
    std::u16string Text;
};

class QuotientFormat : public ::testing::TestWithParam<TQuotientCase> {};

TEST_P(QuotientFormat, FixedWithTwoDecimals) { EXPECT_EQ(QuotientText(GetParam().A, GetParam().B), GetParam().Text); }

// Min has no positive counterpart in int32_t, so code that needs a magnitude takes it with llabs,
// in 64 bits.
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// The digit limit can bite before the two decimals do: Max / 7 is 306783378.142..., whose ten
// digits end at .1, and the last 0 is only padding. 1999999999 / 4 is 499999999.75, a tie at the
// tenth digit, and goes to .80. A negative quotient that rounds to zero loses its sign. Each Name
// becomes part of a test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Examples, QuotientFormat,
    ::testing::Values(
        TQuotientCase{"TenThirds", 10, 3, u"3.33"}, TQuotientCase{"TwoThirds", 2, 3, u"0.67"},
        TQuotientCase{"OneEighthRoundsAway", 1, 8, u"0.13"}, TQuotientCase{"NegativeHalf", -7, 2, u"-3.50"},
        TQuotientCase{"Exact", 6, 3, u"2.00"}, TQuotientCase{"Zero", 0, 5, u"0.00"},
        TQuotientCase{"NegativeZero", 0, -5, u"0.00"}, TQuotientCase{"NegativeRoundsToZero", -1, 1000, u"0.00"},
        TQuotientCase{"NegativeHalfCent", -1, 200, u"-0.01"},
        TQuotientCase{"NineIntegerDigits", 1000000000, 3, u"333333333.30"},
        TQuotientCase{"TenIntegerDigits", Max, 2, u"1073741824.00"},
        TQuotientCase{"MinimumOverMinusOne", Min, -1, u"2147483648.00"},
        TQuotientCase{"ThreeFortiethsRoundsUp", 3, 40, u"0.08"}, TQuotientCase{"NegativeEighth", 1, -8, u"-0.13"},
        TQuotientCase{"HalfCent", 1, 200, u"0.01"}, TQuotientCase{"CapAtTenDigits", Max, 7, u"306783378.10"},
        TQuotientCase{"TieAtTenDigits", 1999999999, 4, u"499999999.80"},
        TQuotientCase{"NegativeTieAtTenDigits", Max, -2, u"-1073741824.00"},
        TQuotientCase{"CarryIntoNewDigit", 999999999, 1000, u"1000000.00"},
        TQuotientCase{"Maximum", Max, 1, u"2147483647.00"}, TQuotientCase{"Minimum", Min, 1, u"-2147483648.00"},
        TQuotientCase{"SmallestMagnitude", 1, Max, u"0.00"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(QuotientFormatSeparator, UsesTheGivenSeparator)
{
    EXPECT_EQ(QuotientText(10, 3, u','), u"3,33");
    EXPECT_EQ(QuotientText(-1, 200, u','), u"-0,01");
    EXPECT_EQ(QuotientText(Min, -1, u','), u"2147483648,00");
}

// Carries its own precision and digits, and a long double, so that it reaches values no quotient
// of two int32_t gives: NaN, infinities, negative zero and magnitudes beyond 2^64.
struct TFixedCase {
    const char* Name;
    long double Value;
    int Precision;
    int Digits;
    std::u16string Text;
};

class FixedFormat : public ::testing::TestWithParam<TFixedCase> {};

TEST_P(FixedFormat, AnyValue)
{
    const TFixedCase& Case = GetParam();
    EXPECT_EQ(FloatToStrFixed(Case.Value, Case.Precision, Case.Digits, WithSeparator(u'.')), Case.Text);
}

// Zeros replace the digits past the precision, so 123456 at three digits is 123000.00. A precision
// of 20 still yields 18 digits: 18446744073709551615 ends in 600. With no decimals the separator
// goes too, and 2.5 becomes 3. The literals near 2^64 need a long double with a 64-bit
// significand, since a narrower one could not tell 2^64 - 1 from 2^64.
INSTANTIATE_TEST_SUITE_P(
    Values, FixedFormat,
    ::testing::Values(TFixedCase{"Zero", 0.0L, 10, 2, u"0.00"}, TFixedCase{"NegativeZero", -0.0L, 10, 2, u"0.00"},
                      // Rounded to 18 digits first, this is 0.005 and so rounds up.
                      TFixedCase{"EighteenDigitsFirst", 0.004999999999999999999L, 10, 2, u"0.01"},
                      TFixedCase{"NineteenNines", 0.0049999999999999999L, 10, 2, u"0.00"},
                      // Exact ties at the nineteenth digit go to even, as the C library rounds them.
                      TFixedCase{"TieAtNineteenDigitsToEven", 100000000000000000.5L, 18, 1, u"100000000000000000.0"},
                      TFixedCase{"TieAtNineteenDigitsUp", 100000000000000001.5L, 18, 1, u"100000000000000002.0"},
                      TFixedCase{"FourDecimals", 3.14159265358979L, 15, 4, u"3.1416"},
                      TFixedCase{"NoDecimals", 2.5L, 15, 0, u"3"},
                      TFixedCase{"NoDecimalsNegative", -2.5L, 15, 0, u"-3"},
                      TFixedCase{"ThreeSignificant", 123456.0L, 3, 2, u"123000.00"},
                      TFixedCase{"EighteenSignificant", 1.25e-10L, 18, 16, u"0.0000000001250000"},
                      TFixedCase{"TwoToThe64Less1", 18446744073709551615.0L, 20, 2, u"18446744073709551600.00"},
                      TFixedCase{"TwoToThe64", 18446744073709551616.0L, 10, 2, u"18446744070000000000.00"},
                      TFixedCase{"Huge", 1e20L, 10, 2, u"100000000000000000000.00"},
                      TFixedCase{"HugeKeepsEighteen", 123456789012345678901.0L, 20, 1, u"123456789012345679000.0"},
                      TFixedCase{"Tiny", 1.25e-19L, 18, 25, u"0.0000000000000000001250000"},
                      TFixedCase{"NegativeTiny", -1.5e-30L, 10, 2, u"0.00"},
                      TFixedCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), 10, 2, u"NAN"},
                      TFixedCase{"Infinity", std::numeric_limits<long double>::infinity(), 10, 2, u"INF"},
                      TFixedCase{"NegativeInfinity", -std::numeric_limits<long double>::infinity(), 10, 2, u"-INF"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// |A / B| correctly rounded to 64 significant bits, as Mantissa / 2^Shift with the top bit of
// Mantissa set: what the x87 division must give.
struct TBinaryQuotient {
    uint64_t Mantissa = 0;
    // Between 32 and 94 for nonzero int32_t operands, so it is never negative and ExactDecimal can
    // use it as a count of multiplications.
    int Shift = 0;
    // As the top bit of Mantissa is set, a value has just one such form, and comparing the two
    // fields compares the values.
    friend bool operator==(const TBinaryQuotient&, const TBinaryQuotient&) = default;
};

// Binary long division, one quotient bit at a time; A and B are below 2^31, so every step fits
// in 64 bits on any target.
TBinaryQuotient RoundedQuotient(uint64_t A, uint64_t B)
{
    // Scale until B <= N < 2B; then A / B = (N / B) * 2^(63 - Shift).
    uint64_t N = A;
    uint64_t D = B;
    int Shift = 63;
    // A must not be zero: shifting would leave N at zero, below D, and the loop would not end. The
    // callers deal with a zero A first.
    for (; N < D; N <<= 1U) {
        ++Shift;
    }
    // For 10 / 3, D doubles once to 6 and Shift drops to 62.
    for (; N >= 2 * D; D <<= 1U) {
        --Shift;
    }
    uint64_t Q = 0;
    // N stays below 2D at the start of each step, so one subtraction is enough. The first step
    // always yields a 1, which after 64 steps is the top bit of Q.
    for (int Bit = 0; Bit < 64; ++Bit) {
        Q <<= 1U;
        if (N >= D) {
            Q |= 1U;
            N -= D;
        }
        N <<= 1U;
    }
    // N is now twice the remainder.
    if (N > D || (N == D && (Q & 1U) != 0)) {
        ++Q;
        // Rounding up 64 one bits wraps Q to zero. The value meant is 2^64, which is 2^63 with
        // Shift one less.
        if (Q == 0) {
            Q = uint64_t{1} << 63U;
            --Shift;
        }
    }
    return {Q, Shift};
}

TBinaryQuotient BinaryOf(long double Value)
{
    int Exponent = 0;
    const long double Fraction = std::frexp(std::fabs(Value), &Exponent);
    return {static_cast<uint64_t>(std::ldexp(Fraction, 64)), 64 - Exponent};
}

// The exact decimal digits of Mantissa / 2^Shift = Mantissa * 5^Shift / 10^Shift, computed as a
// big number in base 10^9; IntegerDigits of them stand before the decimal point.
struct TExactDecimal {
    std::string Digits;
    // Counts leading zeros in Digits as well. It is negative when zeros must follow the decimal
    // point first, as for 1 / 2147483647.
    int IntegerDigits = 0;
};

TExactDecimal ExactDecimal(const TBinaryQuotient& Binary)
{
    constexpr uint64_t Base = 1000000000;
    // Lowest limb first. Three limbs hold any 64-bit number, as 2^64 is below 10^27.
    std::vector<uint64_t> Limbs{Binary.Mantissa % Base, (Binary.Mantissa / Base) % Base, Binary.Mantissa / Base / Base};
    for (int I = 0; I < Binary.Shift; ++I) {
        uint64_t Carry = 0;
        for (uint64_t& Limb : Limbs) {
            const uint64_t Product = Limb * 5 + Carry;
            Limb = Product % Base;
            Carry = Product / Base;
        }
        // The carry is at most 4, so one new limb takes it. It is appended only after the loop
        // over Limbs, since push_back may invalidate that loop's iterators.
        if (Carry != 0) {
            Limbs.push_back(Carry);
        }
    }
    std::string Digits;
    for (auto Limb = Limbs.rbegin(); Limb != Limbs.rend(); ++Limb) { // NOLINT(modernize-loop-convert): backwards
        std::string Part = std::to_string(*Limb);
        // Each limb needs its full nine digits: a 7 in the middle stands for 000000007. The zeros
        // this puts before the top limb are skipped by ReferenceText.
        Digits += std::string(9 - Part.size(), '0') + Part;
    }
    // Dividing by 10^Shift only moves the decimal point. For 5 / 2, Shift is 62 and Digits is 25
    // followed by 61 zeros, 63 digits in all, so one digit stands before the point.
    return {Digits, static_cast<int>(Digits.size()) - Binary.Shift};
}

// Up to 10^19, which still fits.
uint64_t PowerOfTen(int N)
{
    uint64_t Result = 1;
    for (int I = 0; I < N; ++I) {
        Result *= 10;
    }
    return Result;
}

// The quotient text by the rules: 18 significant digits (nearest, exact ties to even, as the C
// library rounds), then halves away from zero to at most 10 significant digits and 2 decimals.
std::u16string ReferenceText(int32_t A, int32_t B)
{
    // RoundedQuotient cannot take a zero, and 0 / -5 must come out without a sign.
    if (A == 0) {
        return u"0.00";
    }
    const bool Negative = (A < 0) != (B < 0);
    const TBinaryQuotient Binary =
        RoundedQuotient(static_cast<uint64_t>(std::llabs(A)), static_cast<uint64_t>(std::llabs(B)));
    const TExactDecimal Exact = ExactDecimal(Binary);

    // Step one: N18 * 10^E18.
    const std::size_t First = Exact.Digits.find_first_not_of('0');
    std::string Significant = Exact.Digits.substr(First);
    Significant.resize(std::max<std::size_t>(Significant.size(), 19), '0');
    uint64_t N18 = std::stoull(Significant.substr(0, 18));
    const char Next = Significant[18];
    const bool Rest = Significant.find_first_not_of('0', 19) != std::string::npos;
    // Rest tells a true tie from a 5 with more digits behind it; only the tie looks at whether N18
    // is odd.
    if (Next > '5' || (Next == '5' && (Rest || N18 % 2 == 1))) {
        ++N18;
    }
    // For 5 / 2, N18 is 250000000000000000 and E18 is 1 - 0 - 18 = -17.
    int E18 = Exact.IntegerDigits - static_cast<int>(First) - 18;
    // Eighteen nines rounded up make a nineteenth digit. Dividing by ten is exact here and
    // restores the 18 digits that Unit counts on.
    if (N18 == 1000000000000000000ULL) {
        N18 /= 10;
        ++E18;
    }

    // Step two: round to a multiple of 10^Unit, halves away from zero.
    const int Unit = std::max(-2, E18 + 17 - 9);
    // The quotient is below 2^31, so its hundredths fit in 64 bits.
    uint64_t Hundredths = 0;
    if (Unit <= E18) {
        Hundredths = N18 * PowerOfTen(E18 + 2);
    } else if (Unit - E18 <= 19) {
        // Up to 10^19, adding half the divisor still fits in 64 bits. Beyond that N18, being below
        // 10^18, is less than half a unit, so Hundredths rightly stays zero, as for 1 /
        // 2147483647.
        const uint64_t Divisor = PowerOfTen(Unit - E18);
        // Adding half before the division sends a tie upwards, which is away from zero because the
        // sign is held apart. For 1 / 8 the divisor is 10^16, and 12.5 becomes 13.
        const uint64_t Kept = (N18 + Divisor / 2) / Divisor;
        // Kept counts units of 10^Unit, and Unit is at least -2, so the power is never negative.
        // For Max / 7, Unit is -1 and Kept 3067833781, giving 30678337810 hundredths.
        Hundredths = Kept * PowerOfTen(Unit + 2);
    }

    const uint64_t Whole = Hundredths / 100;
    const auto Cents = static_cast<unsigned>(Hundredths % 100);
    std::string Text = (Negative && Hundredths != 0 ? "-" : "") + std::to_string(Whole) + "." +
                       static_cast<char>('0' + Cents / 10) + static_cast<char>('0' + Cents % 10);
    // The text is plain ASCII, so widening it char by char gives correct UTF-16.
    return {Text.begin(), Text.end()};
}

std::vector<std::pair<int32_t, int32_t>> QuotientPairs()
{
    std::vector<std::pair<int32_t, int32_t>> Pairs;
    const std::vector<int32_t> Edges{Min, Min + 1, -1000000000, -65536, -200, -8,   -3,    -2,         -1,      0,  1,
                                     2,   3,       7,           8,      200,  1000, 65536, 1000000000, Max - 1, Max};
    // Pairs every edge with every other and itself, leaving out zero as a divisor only.
    for (const int32_t A : Edges) {
        for (const int32_t B : Edges) {
            if (B != 0) {
                Pairs.emplace_back(A, B);
            }
        }
    }
    // The fixed seed repeats the same pairs on each run of one build. Another standard library may
    // draw others, as the distributions' algorithms and the order of the two draws in emplace_back
    // are not fixed by the language.
    std::mt19937 Random(20261220);
    std::uniform_int_distribution<int32_t> Any(Min, Max);
    std::uniform_int_distribution<int32_t> Small(-1000, 1000);
    std::uniform_int_distribution<int32_t> Medium(-100000, 100000);
    // Captures the generator by reference, so that each draw advances the one sequence; a copy
    // would repeat its numbers.
    const auto NonZero = [&Random](std::uniform_int_distribution<int32_t> From) {
        int32_t B = 0;
        while (B == 0) {
            B = From(Random);
        }
        return B;
    };
    // The three mixes aim at different sizes: small quotients, long ones where the ten-digit limit
    // cuts in, and middling ones where the two decimals decide.
    for (int I = 0; I < 20000; ++I) {
        Pairs.emplace_back(Any(Random), NonZero(Any));
        Pairs.emplace_back(Any(Random), NonZero(Small));
        Pairs.emplace_back(Medium(Random), NonZero(Small));
    }
    return Pairs;
}

TEST(QuotientFormatProperty, MatchesTheExactReference)
{
    for (const auto& [A, B] : QuotientPairs()) {
        // The division the service does: in Extended, also where long double is wider.
        const long double Quotient = ToExtended(static_cast<long double>(A) / static_cast<long double>(B));
        if (A != 0) {
            ASSERT_EQ(BinaryOf(Quotient),
                      RoundedQuotient(static_cast<uint64_t>(std::llabs(A)), static_cast<uint64_t>(std::llabs(B))))
                << "the extended division is not correctly rounded for " << A << " / " << B;
        }
        ASSERT_EQ(FloatToStrFixed(Quotient, 10, 2, WithSeparator(u'.')), ReferenceText(A, B)) << A << " / " << B;
    }
}

} // namespace
} // namespace quenby
