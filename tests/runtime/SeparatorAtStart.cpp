// SeparatorAtStart: once it runs, changes the user's decimal separator to the other of comma and
// full stop, then has the calculator's division write 5 / 2. The quotient must come out with the
// separator the program started with. Exit code 0: it did; 1: it took up the new one; 77: the
// setting could not be changed here (ctest skips). Run by tests/runtime/CMakeLists.txt under a
// German and an English locale; on Linux the German one must be under LOCPATH.
#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorServiceU.h"
#include "runtime/InterfacedObject.h"
#include "runtime/Platform.h"
#include "runtime/Utf.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

namespace {

using namespace quenby;

#ifdef _WIN32
// The user's own setting, in the registry (Control Panel\International, sDecimal); put back
// when the program ends.
class TChangedSeparator {
public:
    explicit TChangedSeparator(char16_t Separator)
    {
        FBefore.resize(8);
        FBefore.resize(static_cast<std::size_t>(
            GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, FBefore.data(), static_cast<int>(FBefore.size()))));
        const wchar_t Text[] = {static_cast<wchar_t>(Separator), L'\0'};
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Text);
    }
    ~TChangedSeparator()
    {
        if (!FBefore.empty()) {
            SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, FBefore.c_str());
        }
    }
    TChangedSeparator(const TChangedSeparator&) = delete;
    TChangedSeparator& operator=(const TChangedSeparator&) = delete;

    // Whether the user's settings now say Separator.
    [[nodiscard]] bool Seen(char16_t Separator) const { return UserDecimalSeparator().value_or(u'.') == Separator; }

private:
    std::wstring FBefore;
};
#else
// The locale the program sees: the environment's LC_ALL.
class TChangedSeparator {
public:
    explicit TChangedSeparator(char16_t Separator) { setenv("LC_ALL", Separator == u',' ? "de_DE.UTF-8" : "C", 1); }

    // Whether the user's settings now say Separator.
    [[nodiscard]] bool Seen(char16_t Separator) const { return UserDecimalSeparator().value_or(u'.') == Separator; }
};
#endif

} // namespace

int main()
{
    const char16_t Started = UserDecimalSeparator().value_or(u'.');
    const char16_t Other = Started == u',' ? u'.' : u',';
    const TChangedSeparator Change(Other);
    if (!Change.Seen(Other)) {
        std::puts("SeparatorAtStart: the decimal separator cannot be changed here");
        return 77;
    }
    const Ref<ICalculatorService> Service = Make<TCalculatorService>();
    const std::u16string Quotient = FindCalculatorOperator(u'/')->Calculate(*Service, 5, 2);
    std::printf("SeparatorAtStart: started with '%s', changed to '%s', 5 / 2 = %s\n",
                ToUtf8(std::u16string(1, Started)).c_str(), ToUtf8(std::u16string(1, Other)).c_str(),
                ToUtf8(Quotient).c_str());
    return Quotient == u"2" + std::u16string(1, Started) + u"50" ? 0 : 1;
}
