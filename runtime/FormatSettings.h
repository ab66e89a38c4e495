// TFormatSettings: the regional number format the program writes and reads decimals with.
// The program-wide value is read from the user's regional settings once, as the program starts
// (a full stop when none is set; the browser's page reads them just after it shows its first
// window); tests assign it directly.
#pragma once

namespace quenby {

struct TFormatSettings {
    char16_t DecimalSeparator = u'.';

    // The separator of the user's regional settings: on Linux the locale named by LC_ALL,
    // LC_NUMERIC and LANG, read without touching the process's own C locale.
    [[nodiscard]] static TFormatSettings FromEnvironment();
};

[[nodiscard]] TFormatSettings& FormatSettings();

} // namespace quenby
