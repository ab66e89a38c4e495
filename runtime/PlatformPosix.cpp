#include "Platform.h"

#include "Utf.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <langinfo.h>

namespace quenby {

// The locale named by LC_ALL, LC_NUMERIC and LANG, without touching the process's own C locale.
std::optional<char16_t> UserDecimalSeparator()
{
    locale_t Locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (Locale == static_cast<locale_t>(nullptr)) {
        return std::nullopt;
    }
    std::optional<char16_t> Result;
    const char* Radix = nl_langinfo_l(RADIXCHAR, Locale);
    if (Radix != nullptr && *Radix != '\0') {
        Result = FromUtf8(Radix).front();
    }
    freelocale(Locale);
    return Result;
}

bool RegionalSettingsReadBeforeMain() { return true; }

bool ReadClassicExtended(const std::string& Text, long double& Value)
{
    // The toolkit may have installed the user's locale as the C locale.
    static const locale_t Classic = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    char* End = nullptr;
    Value = strtold_l(Text.c_str(), &End, Classic);
    return End == Text.c_str() + Text.size();
}

// The dynamic loader looks where the system says; a program cannot narrow that once it runs.
void LoadLibrariesFromSystemOnly() {}

// A non-zero TracerPid in /proc/self/status.
bool DebuggerPresent()
{
    std::ifstream Status("/proc/self/status");
    const std::string Field = "TracerPid:";
    for (std::string Line; std::getline(Status, Line);) {
        if (Line.compare(0, Field.size(), Field) == 0) {
            const std::size_t Digit = Line.find_first_not_of(" \t", Field.size());
            return Digit != std::string::npos && Line.compare(Digit, std::string::npos, "0") != 0;
        }
    }
    return false;
}

} // namespace quenby
