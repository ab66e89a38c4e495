// The text conversions the calculator and its adapters rely on. Whole numbers read as
//
//     [blanks] [+|-] ( decimal digits | ($ | x | X | 0x | 0X) hex digits )
//
// with blanks meaning U+0020 only and the digits running to the end of the text. Decimals must
// lie in the 32-bit range; hexadecimal takes at most eight significant digits, read as the 32
// bits of a signed number and negated after a "-".
#pragma once

#include "FormatSettings.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace quenby {

// On x86-64 and on i686 alike (stored in 16 and in 12 bytes).
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "Extended must be the x87 80-bit float with a 64-bit significand");

[[nodiscard]] bool TryStrToInt(std::u16string_view Text, int32_t& Value) noexcept;

// As TryStrToInt; raises EConvertError "''<text>'' is not a valid integer value" on refusal.
[[nodiscard]] int32_t StrToInt(std::u16string_view Text);

[[nodiscard]] std::u16string IntToStr(int32_t Value);

// [blanks] [+|-] digits [separator digits] [(E|e) [+|-] digits] [blanks], with at least one
// mantissa digit; the separator is Settings'. A value beyond the extended range is refused.
[[nodiscard]] bool TryStrToFloat(std::u16string_view Text, long double& Value,
                                 const TFormatSettings& Settings = FormatSettings());

// Fixed notation with exactly Digits decimals. The value is first taken to 18 significant
// digits, then rounded, halves away from zero, to at most Precision significant digits and at
// most Digits decimals. A value that rounds to zero has no sign.
[[nodiscard]] std::u16string FloatToStrFixed(long double Value, int Precision, int Digits,
                                             const TFormatSettings& Settings = FormatSettings());

} // namespace quenby
