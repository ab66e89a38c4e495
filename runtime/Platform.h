// What only the operating system can answer, each platform in its own source file
// (PlatformPosix.cpp, PlatformWin32.cpp, PlatformWeb.cpp); nothing else in the program names a
// platform header.
#pragma once

#include <optional>
#include <string>

namespace quenby {

// The decimal separator of the user's regional settings; empty when none is set.
[[nodiscard]] std::optional<char16_t> UserDecimalSeparator();

// True where the regional settings are read before main. The browser's page reads them instead
// once its first window is painted, as a browser's first use of Intl takes milliseconds that the
// first window should not wait for; a quotient written before then reads them itself.
[[nodiscard]] bool RegionalSettingsReadBeforeMain();

// Reads Text, a decimal written with a full stop, as the C library's strtold does whatever C
// locale is installed; false when strtold stops before the end of Text.
[[nodiscard]] bool ReadClassicExtended(const std::string& Text, long double& Value);

// From here on, a library loaded by name is looked for in the system folder only, never beside
// the program or in the current folder, where anyone may have put one of that name. The
// program's first act; nothing to do where libraries are not looked up so.
void LoadLibrariesFromSystemOnly();

// True when the program runs under a debugger.
[[nodiscard]] bool DebuggerPresent();

} // namespace quenby
