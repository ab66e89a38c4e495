// Whole numbers as text, both ways. A whole number reads as
//
//     [blanks] [+|-] ( decimal digits | ($ | x | X | 0x | 0X) hex digits )
//
// with blanks meaning U+0020 only and the digits running to the end of the text. Decimals must
// lie in the 32-bit range; hexadecimal takes at most eight significant digits, read as the 32
// bits of a signed number and negated after a "-".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quenby {

[[nodiscard]] bool TryStrToInt(std::u16string_view Text, int32_t& Value) noexcept;

// As TryStrToInt; raises EConvertError "''<text>'' is not a valid integer value" on refusal.
[[nodiscard]] int32_t StrToInt(std::u16string_view Text);

[[nodiscard]] std::u16string IntToStr(int32_t Value);

} // namespace quenby
