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

} // namespace quenby
