// The decimal separator as Linux gives it: the locale named by LC_ALL, LC_NUMERIC and LANG.
#include "runtime/FormatSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace quenby {
namespace {

// Sets one environment variable, or removes it (a null Value), for the life of the object.
class TEnvironmentScope {
public:
    TEnvironmentScope(const char* Name, const char* Value) : FName(Name)
    {
        if (const char* Old = std::getenv(Name)) {
            FOld = Old;
        }
        if (Value != nullptr) {
            setenv(Name, Value, 1);
        } else {
            unsetenv(Name);
        }
    }
    ~TEnvironmentScope()
    {
        if (FOld) {
            setenv(FName, FOld->c_str(), 1);
        } else {
            unsetenv(FName);
        }
    }
    TEnvironmentScope(const TEnvironmentScope&) = delete;
    TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;

private:
    const char* FName;
    std::optional<std::string> FOld;
};

TEST(DecimalSeparator, FullStopWithoutAUsableLocale)
{
    {
        const TEnvironmentScope All("LC_ALL", "C");
        EXPECT_EQ(TFormatSettings::FromEnvironment().DecimalSeparator, u'.');
    }
    {
        const TEnvironmentScope All("LC_ALL", "no_SUCH.locale");
        EXPECT_EQ(TFormatSettings::FromEnvironment().DecimalSeparator, u'.');
    }
}

// A German locale, whose decimal separator is a comma, compiled for these tests alone so that
// they need no locale installed on the machine (only the sources of the locales package).
class TCompiledLocale {
public:
    TCompiledLocale()
    {
        std::string Template = ::testing::TempDir() + "quenby-locales-XXXXXX";
        if (mkdtemp(Template.data()) == nullptr) {
            return;
        }
        FDirectory = Template;
        const std::string Command = "localedef -i de_DE -f UTF-8 " + FDirectory + "/de_DE.UTF-8 >/dev/null 2>&1";
        FBuilt = std::system(Command.c_str()) == 0;
    }
    ~TCompiledLocale()
    {
        if (!FDirectory.empty()) {
            std::filesystem::remove_all(FDirectory);
        }
    }
    TCompiledLocale(const TCompiledLocale&) = delete;
    TCompiledLocale& operator=(const TCompiledLocale&) = delete;

    [[nodiscard]] bool Built() const { return FBuilt; }
    [[nodiscard]] const std::string& Directory() const { return FDirectory; }

private:
    std::string FDirectory;
    bool FBuilt = false;
};

const TCompiledLocale& German()
{
    static const TCompiledLocale Locale;
    return Locale;
}

class LocaleSeparator : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!German().Built()) {
            GTEST_SKIP() << "localedef could not build de_DE.UTF-8 (it needs the locales package)";
        }
    }

    // What FromEnvironment reads under LC_ALL, LC_NUMERIC and LANG (null: unset). Once LOCPATH is
    // set, glibc's newlocale keeps memory it never frees, so each reading runs in a child process
    // that ends, before any leak check, with the separator as its exit code.
    static void ExpectSeparator(const char* All, const char* Numeric, const char* Language, char16_t Expected)
    {
        EXPECT_EXIT(
            {
                const TEnvironmentScope Path("LOCPATH", German().Directory().c_str());
                const TEnvironmentScope AllScope("LC_ALL", All);
                const TEnvironmentScope NumericScope("LC_NUMERIC", Numeric);
                const TEnvironmentScope LanguageScope("LANG", Language);
                std::_Exit(static_cast<int>(TFormatSettings::FromEnvironment().DecimalSeparator));
            },
            ::testing::ExitedWithCode(static_cast<int>(Expected)), "")
            << "LC_ALL=" << (All ? All : "") << " LC_NUMERIC=" << (Numeric ? Numeric : "")
            << " LANG=" << (Language ? Language : "");
    }
};

TEST_F(LocaleSeparator, CommaFromEachVariable)
{
    ExpectSeparator("de_DE.UTF-8", nullptr, nullptr, u',');
    ExpectSeparator(nullptr, "de_DE.UTF-8", nullptr, u',');
    ExpectSeparator(nullptr, nullptr, "de_DE.UTF-8", u',');
}

TEST_F(LocaleSeparator, LcAllThenLcNumericThenLang)
{
    ExpectSeparator("C", "de_DE.UTF-8", "de_DE.UTF-8", u'.');
    ExpectSeparator(nullptr, "C", "de_DE.UTF-8", u'.');
    ExpectSeparator("de_DE.UTF-8", "C", "C", u',');
    ExpectSeparator(nullptr, nullptr, nullptr, u'.');
}

} // namespace
} // namespace quenby
