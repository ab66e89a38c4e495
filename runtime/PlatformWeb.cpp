#include "Platform.h"

#include <cstdlib>

#include <emscripten/emscripten.h>

// The browser's (or node's) locale, as Intl formats a half: emscripten's C library answers a
// full stop whatever the user's settings are. Zero when the part is missing or not one unit.
// Quenby's page reads it once its first window is painted (gui/web/Page.js).
EM_JS(int, BrowserDecimalSeparator, (), {
    if (typeof QuenbyDecimalSeparator == "number") {
        return QuenbyDecimalSeparator;
    }
    try {
        const Part = new Intl.NumberFormat().formatToParts(0.5).find(function(P) { return P.type == "decimal"; });
        return Part && Part.value.length == 1 ? Part.value.charCodeAt(0) : 0;
    } catch (Failure) {
        return 0;
    }
});

namespace quenby {

std::optional<char16_t> UserDecimalSeparator()
{
    const int Separator = BrowserDecimalSeparator();
    if (Separator == 0) {
        return std::nullopt;
    }
    return static_cast<char16_t>(Separator);
}

bool RegionalSettingsReadBeforeMain() { return false; }

// Emscripten's C library has only the C locale, whose decimal point is the full stop.
bool ReadClassicExtended(const std::string& Text, long double& Value)
{
    char* End = nullptr;
    Value = std::strtold(Text.c_str(), &End);
    return End == Text.c_str() + Text.size();
}

// A page loads no library by name.
void LoadLibrariesFromSystemOnly() {}

// The leak report goes to the browser's console, which only a developer opens: always armed.
bool DebuggerPresent() { return true; }

} // namespace quenby
