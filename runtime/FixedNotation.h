// A float as text in fixed notation: how a quotient is shown.
#pragma once

#include "Extended.h"
#include "FormatSettings.h"

#include <string>

namespace quenby {

// Fixed notation with exactly Digits decimals. The value, as the nearest Extended, is first taken
// to 18 significant digits, then rounded, halves away from zero, to at most Precision
// significant digits and at most Digits decimals. A value that rounds to zero has no sign.
[[nodiscard]] std::u16string FloatToStrFixed(long double Value, int Precision, int Digits,
                                             const TFormatSettings& Settings = FormatSettings());

} // namespace quenby
