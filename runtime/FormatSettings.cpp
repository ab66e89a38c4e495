#include "FormatSettings.h"

#include "Platform.h"

namespace quenby {

TFormatSettings TFormatSettings::FromEnvironment()
{
    TFormatSettings Result;
    Result.DecimalSeparator = UserDecimalSeparator().value_or(u'.');
    return Result;
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings Settings = TFormatSettings::FromEnvironment();
    return Settings;
}

namespace {

// Read as the program starts, before main, so that a regional setting changed while it runs is
// not taken up by the first quotient after the change.
[[maybe_unused]] const bool ReadAtStart = [] {
    if (RegionalSettingsReadBeforeMain()) {
        static_cast<void>(FormatSettings());
    }
    return true;
}();

} // namespace

} // namespace quenby
