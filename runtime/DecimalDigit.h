// The decimal digit test both text readers (IntegerText, FloatText) use.
#pragma once

#include <cstdint>

namespace quenby {

// The digit's value, or more than 9 for any other character.
constexpr uint32_t DecimalDigit(char16_t C) noexcept { return static_cast<uint32_t>(C) - uint32_t{u'0'}; }

constexpr bool IsDigit(char16_t C) noexcept { return DecimalDigit(C) <= 9; }

} // namespace quenby
