#include "Extended.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quenby {

namespace {

// Whether this C++ library has std::to_chars for floats (GCC's does, emscripten's libc++ not).
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define QUENBY_FLOAT_TO_CHARS 1
#else
#define QUENBY_FLOAT_TO_CHARS 0
#endif

#if !QUENBY_FLOAT_TO_CHARS
std::to_chars_result Copied(const std::string& Text, char* First, char* Last)
{
    if (Text.size() > static_cast<std::size_t>(Last - First)) {
        return {Last, std::errc::value_too_large};
    }
    return {std::copy(Text.begin(), Text.end(), First), std::errc{}};
}

std::string Printed(const char* Format, int Precision, long double Value)
{
    std::string Text(64, '\0');
    const int Length = std::snprintf(Text.data(), Text.size(), Format, Precision, Value);
    Text.resize(Length > 0 ? static_cast<std::size_t>(Length) : 0);
    return Text;
}

// The shortest round trip as std::to_chars writes it: the fewest significant digits that read
// back as Value, written fixed unless scientific is shorter.
std::string ShortestText(long double Value)
{
    if (!std::isfinite(Value)) {
        return Printed("%.*Lg", 0, Value);
    }
    std::string Scientific = Printed("%.*Le", 0, Value);
    for (int Precision = 1; Precision < std::numeric_limits<long double>::max_digits10 &&
                            ToExtended(std::strtold(Scientific.c_str(), nullptr)) != Value;
         ++Precision) {
        Scientific = Printed("%.*Le", Precision, Value);
    }
    // Scientific is [-]d[.ddd]e(+|-)xx; its digits without the point, and the exponent.
    const std::size_t E = Scientific.find('e');
    if (E == std::string::npos || E == 0) {
        return Scientific;
    }
    const bool Negative = Scientific[0] == '-';
    std::string Digits;
    for (std::size_t I = Negative ? 1 : 0; I < E; ++I) {
        if (Scientific[I] != '.') {
            Digits += Scientific[I];
        }
    }
    while (Digits.size() > 1 && Digits.back() == '0') {
        Digits.pop_back();
    }
    const int Exponent = std::atoi(Scientific.c_str() + E + 1);
    const std::string Sign = Negative ? "-" : "";

    std::string Fixed;
    if (Exponent < 0) {
        Fixed = "0." + std::string(static_cast<std::size_t>(-Exponent - 1), '0') + Digits;
    } else if (static_cast<std::size_t>(Exponent) + 1 >= Digits.size()) {
        Fixed = Digits + std::string(static_cast<std::size_t>(Exponent) + 1 - Digits.size(), '0');
    } else {
        Fixed = Digits.substr(0, static_cast<std::size_t>(Exponent) + 1) + "." +
                Digits.substr(static_cast<std::size_t>(Exponent) + 1);
    }
    const std::string Magnitude = std::to_string(std::abs(Exponent));
    std::string Short = Digits.substr(0, 1) + (Digits.size() > 1 ? "." + Digits.substr(1) : "") + "e" +
                        (Exponent < 0 ? "-" : "+") + (Magnitude.size() < 2 ? "0" : "") + Magnitude;
    return Sign + (Short.size() < Fixed.size() ? Short : Fixed);
}
#endif

} // namespace

long double ToExtended(long double Value) noexcept
{
    if constexpr (LongDoubleIsExtended) {
        return Value;
    } else {
        if (!std::isfinite(Value) || Value == 0) {
            return Value;
        }
        // Value = Fraction * 2^Exponent with 0.5 <= |Fraction| < 1. Extended keeps 64 bits of a
        // normal number and one fewer per halving below its smallest normal, 2^-16382, whose
        // frexp exponent is the same min_exponent in both formats.
        int Exponent = 0;
        const long double Fraction = std::frexp(Value, &Exponent);
        constexpr int MinExponent = std::numeric_limits<long double>::min_exponent;
        const int Bits = Exponent >= MinExponent ? 64 : 64 - (MinExponent - Exponent);
        // The scaled fraction is below 2^64, far inside binary128's exact integers: nearbyint
        // rounds it in the default mode, to nearest with ties to even.
        return std::ldexp(std::nearbyint(std::ldexp(Fraction, Bits)), Exponent - Bits);
    }
}

std::to_chars_result ExtendedToChars(char* First, char* Last, long double Value, int Precision)
{
#if QUENBY_FLOAT_TO_CHARS
    return std::to_chars(First, Last, Value, std::chars_format::scientific, Precision);
#else
    return Copied(Printed("%.*Le", Precision, Value), First, Last);
#endif
}

std::to_chars_result ExtendedToShortestChars(char* First, char* Last, long double Value)
{
#if QUENBY_FLOAT_TO_CHARS
    return std::to_chars(First, Last, Value);
#else
    return Copied(ShortestText(Value), First, Last);
#endif
}

} // namespace quenby
