#include "FixedNotation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace quenby {

namespace {

constexpr int SignificantDigits = 18;

// A fraction 0 <= F < 1 as 128 bits, F = (High * 2^64 + Low) / 2^128: times ten, the whole part
// that comes out is the next decimal digit and the rest stays exact. Plain 64-bit steps, so that
// targets without a 128-bit integer (i686) take the same path at about the same speed.
struct TFraction {
    uint64_t High = 0;
    uint64_t Low = 0;

    // F becomes the fraction part of 10 F; answers the whole part.
    int TimesTen() noexcept
    {
        // 10 F = 8 F + 2 F, word by word, carries by hand.
        const uint64_t Low8 = Low << 3U;
        const uint64_t NewLow = Low8 + (Low << 1U);
        const uint64_t LowCarry = (Low >> 61U) + (Low >> 63U) + (NewLow < Low8 ? 1U : 0U);
        const uint64_t High8 = High << 3U;
        const uint64_t Middle = High8 + (High << 1U);
        const uint64_t NewHigh = Middle + LowCarry;
        const uint64_t Whole =
            (High >> 61U) + (High >> 63U) + (Middle < High8 ? 1U : 0U) + (NewHigh < Middle ? 1U : 0U);
        High = NewHigh;
        Low = NewLow;
        return static_cast<int>(Whole);
    }

    [[nodiscard]] bool IsZero() const noexcept { return (High | Low) == 0; }
};

// The nearest SignificantDigits digits of a finite Magnitude > 0, worth d0.d1d2... * 10^Exponent;
// exact ties go to even, as the C library rounds.
void NearestDigits(long double Magnitude, std::array<char, SignificantDigits>& Digits, int& Exponent)
{
    int BinaryExponent = 0;
    const long double Fraction = std::frexp(Magnitude, &BinaryExponent);
    // Magnitude = Significand / 2^Shift. Below 2^64 and above 2^-61 the integer part fits in 64
    // bits and the fraction part in 128, so the digits come out exactly by integer steps;
    // anything else is left to the library, which is exact too but slower.
    const int Shift = 64 - BinaryExponent;
    if (Shift < 0 || Shift > 124) {
        std::array<char, 40> Buffer{};
        const auto Converted =
            ExtendedToChars(Buffer.data(), Buffer.data() + Buffer.size(), Magnitude, SignificantDigits - 1);
        Digits[0] = Buffer[0];
        for (int K = 1; K < SignificantDigits; ++K) {
            Digits[static_cast<std::size_t>(K)] = Buffer[static_cast<std::size_t>(K) + 1];
        }
        const char* ExponentText = Buffer.data() + SignificantDigits + 2;
        std::from_chars(*ExponentText == '+' ? ExponentText + 1 : ExponentText, Converted.ptr, Exponent);
        return;
    }
    const auto Significand = static_cast<uint64_t>(std::ldexp(Fraction, 64));
    // The fraction part's bits, moved to the top of 128.
    TFraction Rest;
    if (Shift > 64) {
        Rest.High = Significand >> static_cast<unsigned>(Shift - 64);
        Rest.Low = Significand << static_cast<unsigned>(128 - Shift);
    } else if (Shift > 0) {
        Rest.High = Significand << static_cast<unsigned>(64 - Shift);
    }

    // One digit more than is kept, and whether anything non-zero follows it.
    std::array<char, SignificantDigits + 1> Generated{};
    std::size_t Count = 0;
    bool Sticky = false;
    const uint64_t Whole = Shift >= 64 ? 0 : Significand >> static_cast<unsigned>(Shift);
    if (Whole != 0) {
        std::array<char, 20> Buffer{};
        const char* End = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Whole).ptr;
        Exponent = static_cast<int>(End - Buffer.data()) - 1;
        for (const char* Digit = Buffer.data(); Digit != End; ++Digit) {
            if (Count < Generated.size()) {
                Generated[Count++] = *Digit;
            } else {
                Sticky = Sticky || *Digit != '0';
            }
        }
    } else {
        Exponent = 0;
        while (Count == 0) {
            const auto Digit = static_cast<char>('0' + Rest.TimesTen());
            --Exponent;
            if (Digit != '0') {
                Generated[Count++] = Digit;
            }
        }
    }
    while (Count < Generated.size()) {
        Generated[Count++] = static_cast<char>('0' + Rest.TimesTen());
    }
    Sticky = Sticky || !Rest.IsZero();

    std::copy_n(Generated.begin(), SignificantDigits, Digits.begin());
    const char Next = Generated.back();
    const bool Odd = (Digits[SignificantDigits - 1] - '0') % 2 == 1;
    if (Next > '5' || (Next == '5' && (Sticky || Odd))) {
        auto Digit = Digits.rbegin();
        for (; Digit != Digits.rend() && *Digit == '9'; ++Digit) {
            *Digit = '0';
        }
        if (Digit == Digits.rend()) {
            Digits[0] = '1';
            ++Exponent;
        } else {
            ++*Digit;
        }
    }
}

} // namespace

std::u16string FloatToStrFixed(long double Value, int Precision, int Digits, const TFormatSettings& Settings)
{
    Value = ToExtended(Value);
    if (std::isnan(Value)) {
        return u"NAN";
    }
    if (std::isinf(Value)) {
        return Value < 0 ? u"-INF" : u"INF";
    }

    // Step one: the nearest 18 significant digits, d0.d1...d17 * 10^Exponent.
    std::array<char, SignificantDigits> Mantissa{};
    Mantissa.fill('0');
    int Exponent = 0;
    if (Value != 0) {
        NearestDigits(std::fabs(Value), Mantissa, Exponent);
    }

    // Step two: keep at most Precision significant digits and Digits decimals, halves away from
    // zero. The kept digits form a whole number Kept, worth Kept * 10^Last.
    int Keep = std::min(Precision, Exponent + 1 + Digits);
    Keep = std::min(Keep, SignificantDigits);
    const int Last = Exponent - Keep + 1;
    std::string Kept;
    if (Keep > 0) {
        Kept.assign(Mantissa.data(), static_cast<std::size_t>(Keep));
    }
    const bool RoundUp = Keep >= 0 && Keep < SignificantDigits && Mantissa[static_cast<std::size_t>(Keep)] >= '5';
    if (RoundUp) {
        auto Digit = Kept.rbegin();
        for (; Digit != Kept.rend() && *Digit == '9'; ++Digit) {
            *Digit = '0';
        }
        if (Digit == Kept.rend()) {
            Kept.insert(Kept.begin(), '1');
        } else {
            ++*Digit;
        }
    }
    const bool IsZero = Kept.find_first_not_of('0') == std::string::npos;

    // Step three: Kept followed by zeros is the value times 10^Digits.
    std::string Scaled = Kept;
    const int Zeros = Last + Digits;
    Scaled.append(static_cast<std::size_t>(Zeros), '0');
    const auto Decimals = static_cast<std::size_t>(Digits);
    if (Scaled.size() <= Decimals) {
        Scaled.insert(0, Decimals + 1 - Scaled.size(), '0');
    }
    const std::size_t FirstSignificant = std::min(Scaled.find_first_not_of('0'), Scaled.size() - Decimals - 1);

    std::u16string Result;
    Result.reserve(Scaled.size() + 2);
    if (Value < 0 && !IsZero) {
        Result += u'-';
    }
    const auto Point = Scaled.end() - static_cast<std::ptrdiff_t>(Decimals);
    Result.append(Scaled.begin() + static_cast<std::ptrdiff_t>(FirstSignificant), Point);
    if (Digits > 0) {
        Result += Settings.DecimalSeparator;
        Result.append(Point, Scaled.end());
    }
    return Result;
}

} // namespace quenby
