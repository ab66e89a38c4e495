// Reading a float from text, with the decimal separator of the format settings.
#pragma once

#include "Extended.h"
#include "FormatSettings.h"

#include <string_view>

namespace quenby {

// [blanks] [+|-] digits [separator digits] [(E|e) [+|-] digits] [blanks], with at least one
// mantissa digit; the separator is Settings'. The value is the nearest Extended; one beyond the
// extended range is refused.
[[nodiscard]] bool TryStrToFloat(std::u16string_view Text, long double& Value,
                                 const TFormatSettings& Settings = FormatSettings());

} // namespace quenby
