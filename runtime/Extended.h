// Extended, the float the quotients are computed and shown in: the value of an x87 80-bit long
// double (a 64-bit significand, a 15-bit exponent). On x86-64 and i686 (stored in 16 and in 12
// bytes) long double is Extended. On wasm32 it is IEEE binary128, the same exponent range with a
// 113-bit significand: there every extended result is rounded to Extended with ToExtended, which
// for a quotient of 32-bit integers gives exactly the x87 quotient (such a quotient is never
// within 2^-113 of a 65-bit halfway point without being one, so the double rounding is exact).
// The float text and the fixed notation rely on its 64-bit significand and its exponent range.
#pragma once

#include <charconv>
#include <limits>

namespace quenby {

inline constexpr bool LongDoubleIsExtended =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

static_assert(LongDoubleIsExtended || (std::numeric_limits<long double>::digits == 113 &&
                                       std::numeric_limits<long double>::max_exponent == 16384 &&
                                       std::numeric_limits<long double>::min_exponent == -16381),
              "long double must be the x87 80-bit float, or binary128 that holds every Extended value");

// The nearest Extended value (ties to even, its subnormals' step below 2^-16382, infinity past its
// largest); the identity where long double is Extended.
[[nodiscard]] long double ToExtended(long double Value) noexcept;

// std::to_chars(First, Last, Value, std::chars_format::scientific, Precision) where the C++
// library has it, else the C library's correctly rounded printf. Value is an Extended.
std::to_chars_result ExtendedToChars(char* First, char* Last, long double Value, int Precision);

// std::to_chars(First, Last, Value): the shortest text that reads back as the same Extended,
// fixed or scientific, whichever is shorter. Where the C++ library has no floating to_chars it
// is found by printf and strtold with the same rules.
std::to_chars_result ExtendedToShortestChars(char* First, char* Last, long double Value);

} // namespace quenby
