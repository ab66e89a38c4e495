// Extended on every target: rounding a long double to it (the identity where long double is the
// x87 format, a real rounding on wasm32's binary128) and its texts where the C++ library has no
// floating to_chars. The same tables hold on both: an input the x87 format cannot hold is rounded
// by the compiler or the library, to nearest with ties to even, as ToExtended rounds it.
#include "runtime/Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quenby {
namespace {

struct TRoundingCase {
    const char* Name;
    long double Value;
    long double Expected;
};

class ExtendedRounding : public ::testing::TestWithParam<TRoundingCase> {};

TEST_P(ExtendedRounding, NearestTiesToEven) { EXPECT_EQ(ToExtended(GetParam().Value), GetParam().Expected); }

constexpr long double Infinity = std::numeric_limits<long double>::infinity();

// Values past the 64th bit and below Extended's normals are made at run time, where no compiler
// warns that they do not fit, each by one operation: its result is the value binary128 holds
// exactly, and the x87 format rounds once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedRounding,
    ::testing::Values(
        TRoundingCase{"Exact", 2.5L, 2.5L}, TRoundingCase{"TieToEvenDown", 1 + std::ldexp(1.0L, -64), 1},
        TRoundingCase{"TieToEvenUp", 1 + 3 * std::ldexp(1.0L, -64), 1 + std::ldexp(1.0L, -62)},
        TRoundingCase{"AboveTie", 1 + (std::ldexp(1.0L, -64) + std::ldexp(1.0L, -100)), 1 + std::ldexp(1.0L, -63)},
        TRoundingCase{"NegativeTieToEvenUp", -(1 + 3 * std::ldexp(1.0L, -64)), -(1 + std::ldexp(1.0L, -62))},
        TRoundingCase{"TenThirds", 10.0L / 3.0L, 0xd.555555555555555p-2L},
        TRoundingCase{"OneTenth", 1.0L / 10.0L, 0xc.ccccccccccccccdp-7L},
        TRoundingCase{"SmallestSubnormal", std::ldexp(1.0L, -16445), std::ldexp(1.0L, -16445)},
        TRoundingCase{"HalfTheSmallestSubnormal", std::ldexp(1.0L, -16446), 0},
        TRoundingCase{"SubnormalTieToEvenUp", std::ldexp(3.0L, -16446), std::ldexp(1.0L, -16444)},
        TRoundingCase{"SubnormalStep", std::ldexp(1 + std::ldexp(1.0L, -7), -16440), std::ldexp(1.0L, -16440)},
        TRoundingCase{"PastTheLargest", std::ldexp(2 - std::ldexp(1.0L, -64), 16383), Infinity},
        TRoundingCase{"Infinity", -Infinity, -Infinity}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(ExtendedRoundingSigns, ZeroAndNotANumberStay)
{
    EXPECT_TRUE(std::signbit(ToExtended(-0.0L)));
    EXPECT_TRUE(std::isnan(ToExtended(std::numeric_limits<long double>::quiet_NaN())));
}

std::string Shortest(long double Value)
{
    char Buffer[64];
    const auto [End, Error] = ExtendedToShortestChars(Buffer, Buffer + sizeof Buffer, Value);
    EXPECT_EQ(Error, std::errc{});
    return {Buffer, End};
}

std::string Scientific(long double Value, int Precision)
{
    char Buffer[64];
    const auto [End, Error] = ExtendedToChars(Buffer, Buffer + sizeof Buffer, Value, Precision);
    EXPECT_EQ(Error, std::errc{});
    return {Buffer, End};
}

// As std::to_chars writes them: the fewest digits that read back as the Extended, fixed unless
// scientific is shorter.
TEST(ExtendedText, ShortestRoundTrip)
{
    EXPECT_EQ(Shortest(2.5L), "2.5");
    EXPECT_EQ(Shortest(-0.5L), "-0.5");
    EXPECT_EQ(Shortest(ToExtended(0.1L)), "0.1");
    EXPECT_EQ(Shortest(ToExtended(10.0L / 3.0L)), "3.3333333333333333333");
    EXPECT_EQ(Shortest(ToExtended(2147483647.0L / 3.0L)), "715827882.3333333333");
    EXPECT_EQ(Shortest(100.0L), "100");
    EXPECT_EQ(Shortest(123456789.0L), "123456789");
    EXPECT_EQ(Shortest(1e20L), "1e+20");
    EXPECT_EQ(Shortest(ToExtended(0.001L)), "0.001");
    EXPECT_EQ(Shortest(ToExtended(0.0001L)), "1e-04");
}

TEST(ExtendedText, ScientificCorrectlyRounded)
{
    EXPECT_EQ(Scientific(ToExtended(10.0L / 3.0L), 17), "3.33333333333333333e+00");
    EXPECT_EQ(Scientific(ToExtended(0.1L), 19), "1.0000000000000000000e-01");
    EXPECT_EQ(Scientific(ToExtended(0.1L), 20), "1.00000000000000000001e-01");
    EXPECT_EQ(Scientific(1e4932L, 3), "1.000e+4932");
    char Small[4];
    EXPECT_EQ(ExtendedToChars(Small, Small + sizeof Small, 2.5L, 3).ec, std::errc::value_too_large);
}

} // namespace
} // namespace quenby
