#include "FormatSettings.h"

#include "Utf.h"

#include <clocale>
#include <langinfo.h>

#include <string>

namespace quenby {

TFormatSettings TFormatSettings::FromEnvironment()
{
    TFormatSettings Result;
    locale_t Locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (Locale == static_cast<locale_t>(nullptr)) {
        return Result;
    }
    const char* Radix = nl_langinfo_l(RADIXCHAR, Locale);
    if (Radix != nullptr && *Radix != '\0') {
        const std::u16string Separator = FromUtf8(Radix);
        Result.DecimalSeparator = Separator.front();
    }
    freelocale(Locale);
    return Result;
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings Settings = TFormatSettings::FromEnvironment();
    return Settings;
}

} // namespace quenby
