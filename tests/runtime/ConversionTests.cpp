// The whole-number and decimal conversions: every accepted and refused form, and the exact
// failure message StrToInt raises.
#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"
#include "runtime/Utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace quenby {
namespace {

// Checks the text conversions against tables in which an empty Expected means that the text must
// be refused. Each whole-number row goes through both TryStrToInt and StrToInt, so the reporting
// and the throwing form are held to the same answer. A separate test pins IntToStr at its edges
// and reads its output back through StrToInt. Decimal rows go through TryStrToFloat with the
// separator given by the row, which keeps them independent of the machine's locale.
struct TIntCase {
    const char* Name;
    std::u16string Text;
    // An optional rather than a marker value, since 0, -1 and both ends of the range are all
    // legitimate results.
    std::optional<int32_t> Expected; // empty: refused
};

class WholeNumberConversion : public ::testing::TestWithParam<TIntCase> {};

TEST_P(WholeNumberConversion, TryStrToIntAndStrToIntAgree)
{
    const TIntCase& Case = GetParam();
    // No accepted row expects 12345, so a call that returns true without storing a result fails
    // the comparison below.
    int32_t Value = 12345;
    const bool Accepted = TryStrToInt(Case.Text, Value);
    // Must be fatal: going on with Accepted true and Expected empty would dereference an empty
    // optional.
    ASSERT_EQ(Accepted, Case.Expected.has_value());
    if (Accepted) {
        EXPECT_EQ(Value, *Case.Expected);
        EXPECT_EQ(StrToInt(Case.Text), *Case.Expected);
        return;
    }
    try {
        (void)StrToInt(Case.Text);
        // Reached only if nothing was thrown; FAIL records the failure and leaves the test. An
        // exception of another type is not caught here, and the test framework reports it as a
        // failure.
        FAIL() << "StrToInt accepted a refused text";
    } catch (const EConvertError& Failure) {
        // The text goes into the message exactly, NULs and lone surrogates included.
        EXPECT_EQ(Failure.Message(), u"''" + Case.Text + u"'' is not a valid integer value");
    }
}

// Built unit by unit, because a literal converted through a pointer would end at the NUL and leave
// just "1". Both constants stand above the table so that they are initialised before it.
const std::u16string EmbeddedNul{u'1', u'\0', u'2'};
const std::u16string LoneSurrogate{u'1', static_cast<char16_t>(0xD800)};

// Decimal texts are range-checked with their sign: 2147483648 is refused but -2147483648 is
// accepted. Hexadecimal texts are taken as 32 bits and then negated with wrap-around: $FFFFFFFF is
// -1, so -$FFFFFFFF is 1, and -$80000000 stays the minimum. Leading zeros do not count towards the
// width, so $0FFFFFFFF fits while $100000000 needs a 33rd bit. Spaces may only lead, before any
// sign or prefix; tabs, no-break spaces and trailing spaces are refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, WholeNumberConversion,
    ::testing::Values(
        TIntCase{"Zero", u"0", 0}, TIntCase{"Plain", u"42", 42}, TIntCase{"Plus", u"+42", 42},
        TIntCase{"Minus", u"-42", -42}, TIntCase{"MinusZero", u"-0", 0}, TIntCase{"LeadingBlanks", u"   7", 7},
        TIntCase{"BlanksBeforeSign", u"  -7", -7}, TIntCase{"LeadingZeros", u"0000000000002147483647", 2147483647},
        TIntCase{"NegativeLeadingZeros", u"-000012", -12}, TIntCase{"Maximum", u"2147483647", 2147483647},
        TIntCase{"PlusMaximum", u"+2147483647", 2147483647},
        TIntCase{"Minimum", u"-2147483648", std::numeric_limits<int32_t>::min()},
        TIntCase{"AboveMaximum", u"2147483648", std::nullopt},
        TIntCase{"PlusAboveMaximum", u"+2147483648", std::nullopt},
        TIntCase{"BelowMinimum", u"-2147483649", std::nullopt}, TIntCase{"TwoToThe32", u"4294967296", std::nullopt},
        TIntCase{"ManyDigits", u"99999999999999999999", std::nullopt}, TIntCase{"Dollar", u"$1F", 31},
        TIntCase{"LowerX", u"x1f", 31}, TIntCase{"UpperX", u"X10", 16}, TIntCase{"ZeroLowerX", u"0x10", 16},
        TIntCase{"ZeroUpperX", u"0XaB", 171}, TIntCase{"MinusHex", u"-0x10", -16}, TIntCase{"PlusHex", u"+$10", 16},
        TIntCase{"BlankBeforeHex", u" $10", 16}, TIntCase{"HexZero", u"$0", 0},
        TIntCase{"EightHexDigits", u"$7FFFFFFF", 2147483647},
        TIntCase{"HexSignBit", u"$80000000", std::numeric_limits<int32_t>::min()},
        TIntCase{"MinusHexSignBit", u"-$80000000", std::numeric_limits<int32_t>::min()},
        TIntCase{"AllHexBits", u"$FFFFFFFF", -1}, TIntCase{"MinusAllHexBits", u"-$FFFFFFFF", 1},
        TIntCase{"NineHexDigits", u"$100000000", std::nullopt}, TIntCase{"NineDigitsLeadingZero", u"$0FFFFFFFF", -1},
        TIntCase{"ManyLeadingHexZeros", u"0x0000000000000001", 1}, TIntCase{"DollarOnly", u"$", std::nullopt},
        TIntCase{"XOnly", u"x", std::nullopt}, TIntCase{"ZeroXOnly", u"0x", std::nullopt},
        TIntCase{"MinusDollarOnly", u"-$", std::nullopt}, TIntCase{"BadHexDigit", u"$1G", std::nullopt},
        TIntCase{"BlankAfterPrefix", u"$ 1", std::nullopt}, TIntCase{"SignAfterPrefix", u"$-1", std::nullopt},
        TIntCase{"DoublePrefix", u"0x$1", std::nullopt}, TIntCase{"DoubleZeroX", u"00x10", std::nullopt},
        TIntCase{"Empty", u"", std::nullopt}, TIntCase{"BlanksOnly", u"   ", std::nullopt},
        TIntCase{"TrailingBlank", u"5 ", std::nullopt}, TIntCase{"InnerBlank", u"1 2", std::nullopt},
        TIntCase{"BlankAfterSign", u"- 5", std::nullopt}, TIntCase{"LeadingTab", u"\t5", std::nullopt},
        TIntCase{"NoBreakSpace", u"\u00A05", std::nullopt}, TIntCase{"PlusOnly", u"+", std::nullopt},
        TIntCase{"MinusOnly", u"-", std::nullopt}, TIntCase{"TwoSigns", u"+-1", std::nullopt},
        TIntCase{"TwoMinus", u"--1", std::nullopt}, TIntCase{"Fraction", u"1.5", std::nullopt},
        TIntCase{"Grouping", u"1,000", std::nullopt}, TIntCase{"Exponent", u"1e3", std::nullopt},
        TIntCase{"Letters", u"abc", std::nullopt}, TIntCase{"FullWidthDigits", u"\uFF11\uFF12", std::nullopt},
        TIntCase{"ArabicIndicDigits", u"\u0661\u0662", std::nullopt},
        TIntCase{"EmbeddedNul", EmbeddedNul, std::nullopt}, TIntCase{"LoneSurrogate", LoneSurrogate, std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(WholeNumberText, EdgesAndRoundTrip)
{
    EXPECT_EQ(IntToStr(0), u"0");
    EXPECT_EQ(IntToStr(-1), u"-1");
    EXPECT_EQ(IntToStr(10), u"10");
    EXPECT_EQ(IntToStr(std::numeric_limits<int32_t>::max()), u"2147483647");
    // The minimum has no positive counterpart in int32_t, so an IntToStr that simply negated its
    // argument would overflow here.
    EXPECT_EQ(IntToStr(std::numeric_limits<int32_t>::min()), u"-2147483648");

    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 Random(20261220);
    // Both bounds are spelled out because the default lower bound is 0, which would leave negative
    // values untested.
    std::uniform_int_distribution<int32_t> Any(std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max());
    for (int I = 0; I < 10000; ++I) {
        const int32_t Value = Any(Random);
        // Fatal, so a broken conversion stops at the first bad value instead of reporting
        // thousands.
        ASSERT_EQ(StrToInt(IntToStr(Value)), Value);
    }
}

struct TFloatCase {
    const char* Name;
    char16_t Separator;
    std::u16string Text;
    std::optional<long double> Expected; // empty: refused
};

// The rows differ from the whole-number ones in places: spaces are accepted on both sides, and
// digits may be missing before or after the separator, though not both. Only the row's own
// separator is accepted, and grouping is refused in either style. Overflow is a refusal, not an
// infinity: 1e4932 still fits the Extended range, while 1.2e4932 does not.
class DecimalConversion : public ::testing::TestWithParam<TFloatCase> {};

TEST_P(DecimalConversion, TryStrToFloat)
{
    const TFloatCase& Case = GetParam();
    TFormatSettings Settings;
    Settings.DecimalSeparator = Case.Separator;
    // As with the whole numbers, a start value that no row expects, to expose a success that
    // stores nothing.
    long double Value = 12345;
    ASSERT_EQ(TryStrToFloat(Case.Text, Value, Settings), Case.Expected.has_value());
    if (Case.Expected) {
        // Compared exactly, with no tolerance, so the last bit counts. For "2,5e-2" the expected
        // 0xc.ccccccccccccccdp-9 is about 12.8 / 512 = 0.025; a value rounded to double on the way
        // would not match it.
        EXPECT_EQ(Value, *Case.Expected);
    }
}

// Inexact values as the Extended values they must be, in hexadecimal, which every long double
// holds exactly.
INSTANTIATE_TEST_SUITE_P(
    Forms, DecimalConversion,
    ::testing::Values(
        TFloatCase{"FullStop", u'.', u"1.5", 1.5L}, TFloatCase{"Comma", u',', u"1,5", 1.5L},
        TFloatCase{"CommaWhereFullStop", u'.', u"1,5", std::nullopt},
        TFloatCase{"FullStopWhereComma", u',', u"1.5", std::nullopt}, TFloatCase{"Whole", u'.', u"42", 42.0L},
        TFloatCase{"Signs", u'.', u"-2.25", -2.25L}, TFloatCase{"Plus", u'.', u"+3", 3.0L},
        TFloatCase{"NoIntegerDigits", u'.', u".5", 0.5L}, TFloatCase{"NoFractionDigits", u'.', u"5.", 5.0L},
        TFloatCase{"BlanksBothSides", u'.', u"  1.5  ", 1.5L}, TFloatCase{"Exponent", u'.', u"1e3", 1000.0L},
        TFloatCase{"UpperExponent", u'.', u"1E+3", 1000.0L},
        TFloatCase{"NegativeExponent", u',', u"2,5e-2", 0xc.ccccccccccccccdp-9L},
        TFloatCase{"ExtendedPrecision", u'.', u"0.1", 0xc.ccccccccccccccdp-7L},
        TFloatCase{"LargestExtended", u'.', u"1e4932", 0xd.72cb2a95c7ef6cdp+16380L},
        TFloatCase{"Overflow", u'.', u"1.2e4932", std::nullopt},
        TFloatCase{"NegativeOverflow", u'.', u"-1e5000", std::nullopt},
        TFloatCase{"SeparatorOnly", u'.', u".", std::nullopt}, TFloatCase{"Empty", u'.', u"", std::nullopt},
        TFloatCase{"BlanksOnly", u'.', u"   ", std::nullopt},
        TFloatCase{"ExponentWithoutDigits", u'.', u"1e", std::nullopt},
        TFloatCase{"ExponentSignOnly", u'.', u"1e+", std::nullopt},
        TFloatCase{"ExponentOnly", u'.', u"e3", std::nullopt},
        TFloatCase{"TwoSeparators", u'.', u"1.5.2", std::nullopt},
        TFloatCase{"ThousandsComma", u'.', u"1,000.5", std::nullopt},
        TFloatCase{"ThousandsFullStop", u',', u"1.000,5", std::nullopt},
        TFloatCase{"ThousandsBlank", u'.', u"1 000", std::nullopt},
        TFloatCase{"LeadingTab", u'.', u"\t1.5", std::nullopt}, TFloatCase{"TwoSigns", u'.', u"+-1", std::nullopt},
        TFloatCase{"Hexadecimal", u'.', u"0x1p3", std::nullopt}, TFloatCase{"Infinity", u'.', u"inf", std::nullopt},
        TFloatCase{"NotANumber", u'.', u"nan", std::nullopt},
        TFloatCase{"FullWidthDigits", u'.', u"\uFF11.5", std::nullopt}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
