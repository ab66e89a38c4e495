#include "Platform.h"

#include <array>
#include <clocale>
#include <cstdlib>

#include <windows.h>

namespace quenby {

std::optional<char16_t> UserDecimalSeparator()
{
    std::array<wchar_t, LOCALE_NAME_MAX_LENGTH> Separator{};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, Separator.data(),
                        static_cast<int>(Separator.size())) < 2) {
        return std::nullopt;
    }
    return static_cast<char16_t>(Separator[0]);
}

bool RegionalSettingsReadBeforeMain() { return true; }

bool ReadClassicExtended(const std::string& Text, long double& Value)
{
    // mingw-w64's strtold has no form that takes a locale: it reads the current C locale's
    // decimal point, so the full stop becomes that point first.
    std::string Local = Text;
    const char Point = *std::localeconv()->decimal_point;
    if (Point != '.') {
        if (const std::size_t At = Local.find('.'); At != std::string::npos) {
            Local[At] = Point;
        }
    }
    char* End = nullptr;
    Value = std::strtold(Local.c_str(), &End);
    return End == Local.c_str() + Local.size();
}

void LoadLibrariesFromSystemOnly()
{
    // Windows 8 and later have it, Windows 7 with update KB2533623; it is looked up so that the
    // program still starts on a 7 without, where at least the current folder leaves the search.
    using TSetDefaultDllDirectories = BOOL WINAPI(DWORD);
    const HMODULE Kernel = GetModuleHandleW(L"kernel32.dll");
    auto* const SetDefault =
        Kernel == nullptr ? nullptr
                          : reinterpret_cast<TSetDefaultDllDirectories*>(
                                reinterpret_cast<void (*)()>(GetProcAddress(Kernel, "SetDefaultDllDirectories")));
    if (SetDefault == nullptr || SetDefault(LOAD_LIBRARY_SEARCH_SYSTEM32) == FALSE) {
        SetDllDirectoryW(L"");
    }
}

bool DebuggerPresent() { return IsDebuggerPresent() != FALSE; }

} // namespace quenby
