// The web side of the platform seam, under node. The decimal separator is the locale's as Intl
// formats it, which node takes from LC_ALL when it starts; ctest runs that test again under two
// locales (tests/runtime/CMakeLists.txt), each naming the separator it must find in
// QUENBY_EXPECTED_SEPARATOR of node's own environment (emscripten's getenv sees a made-up one).
#include "runtime/FormatSettings.h"
#include "runtime/Platform.h"

#include <emscripten/emscripten.h>

#include <gtest/gtest.h>

#include <string>

namespace quenby {
namespace {

TEST(UserDecimalSeparator, FromTheBrowserLocale)
{
    const int Expected = EM_ASM_INT({
        const Separator = typeof process == "object" ? process.env.QUENBY_EXPECTED_SEPARATOR : undefined;
        return Separator ? Separator.charCodeAt(0) : 0;
    });
    if (Expected == 0) {
        GTEST_SKIP() << "runs under a locale that ctest sets";
    }
    EXPECT_EQ(TFormatSettings::FromEnvironment().DecimalSeparator, static_cast<char16_t>(Expected));
}

TEST(ClassicReading, FullStopOnly)
{
    long double Value = 0;
    EXPECT_TRUE(ReadClassicExtended("2.5", Value));
    EXPECT_EQ(Value, 2.5L);
    EXPECT_FALSE(ReadClassicExtended("2,5", Value));
}

} // namespace
} // namespace quenby
