// The Windows side of the platform seam. The decimal separator is the user's regional setting,
// which under Wine follows the Unix locale the program starts with (a child process keeps its
// parent's), so ctest runs that test again under two locales (tests/runtime/CMakeLists.txt),
// each naming the separator it must find in QUENBY_EXPECTED_SEPARATOR.
#include "runtime/Conversions.h"
#include "runtime/FormatSettings.h"
#include "runtime/Platform.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace quenby {
namespace {

TEST(UserDecimalSeparator, FromTheUserLocale)
{
    const char* Expected = std::getenv("QUENBY_EXPECTED_SEPARATOR");
    if (Expected == nullptr || *Expected == '\0') {
        GTEST_SKIP() << "runs under a locale that ctest sets";
    }
    EXPECT_EQ(TFormatSettings::FromEnvironment().DecimalSeparator, static_cast<char16_t>(*Expected));
}

// mingw-w64's strtold reads the C locale's decimal point; the conversions must not.
TEST(ClassicReading, IgnoresTheCLocale)
{
    const std::string Before = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "German_Germany.1252"), nullptr);
    ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    long double Value = 0;
    const bool Read = TryStrToFloat(u"2,5", Value, TFormatSettings{u','});
    std::setlocale(LC_NUMERIC, Before.c_str());
    ASSERT_TRUE(Read);
    EXPECT_EQ(Value, 2.5L);
}

// ctest plants the library QUENBY_PLANTED_DLL names beside this program and tells Wine to prefer
// a copy of it that is not its own (tests/runtime/CMakeLists.txt); only that run asks for it.
TEST(DllLoading, TakesALibraryLoadedByNameFromTheSystemFolderOnly)
{
    const char* Planted = std::getenv("QUENBY_PLANTED_DLL");
    if (Planted == nullptr || *Planted == '\0') {
        GTEST_SKIP() << "runs with a planted library that ctest sets up";
    }
    LoadLibrariesFromSystemOnly();
    const HMODULE Loaded = LoadLibraryA(Planted);
    ASSERT_NE(Loaded, nullptr) << "the system's own " << Planted;
    EXPECT_EQ(GetProcAddress(Loaded, "QuenbyPlanted"), nullptr) << "the one beside the program was loaded";
    FreeLibrary(Loaded);
}

} // namespace
} // namespace quenby
