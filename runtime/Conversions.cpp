/*
 * Converts between UTF-16 text and numbers, both 32-bit integers and long doubles. The readers
 * scan with one index, refuse the text as a whole if any part does not fit, and assign the
 * caller's Value only on success; StrToInt turns a refusal into an EConvertError. The writers
 * produce narrow ASCII digits with std::to_chars and widen them last. The float functions take the
 * decimal separator from the Settings they are given, so the only state kept between calls is one
 * locale handle.
 */
#include "Conversions.h"

#include "FailureKinds.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace quenby {

namespace {

int HexDigit(char16_t C) noexcept
{
    if (C >= u'0' && C <= u'9') {
        return C - u'0';
    }
    if (C >= u'A' && C <= u'F') {
        return C - u'A' + 10;
    }
    if (C >= u'a' && C <= u'f') {
        return C - u'a' + 10;
    }
    return -1;
}

bool IsDigit(char16_t C) noexcept { return C >= u'0' && C <= u'9'; }

// Each char becomes one char16_t with no decoding, so the input must be plain ASCII.
std::u16string Widen(std::string_view Ascii)
{
    return {Ascii.begin(), Ascii.end()};
}

// Reading a decimal must not depend on whatever C locale the toolkit has installed.
locale_t ClassicLocale()
{
    // Made on the first call, shared by later ones and never freed, so the handle stays valid for
    // the whole run.
    static const locale_t Classic = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return Classic;
}

// A 64-bit significand preserves any decimal of up to 18 digits, so 1.005 is rounded as 1.00500...
// and not as the binary value beside it.
constexpr int SignificantDigits = 18;

} // namespace

// Only leading blanks are skipped; a trailing one fails as a non-digit.
bool TryStrToInt(std::u16string_view Text, int32_t& Value) noexcept
{
    std::size_t I = 0;
    const std::size_t N = Text.size();
    while (I < N && Text[I] == u' ') {
        ++I;
    }
    bool Negative = false;
    if (I < N && (Text[I] == u'+' || Text[I] == u'-')) {
        Negative = Text[I] == u'-';
        ++I;
    }
    bool Hex = false;
    if (I < N && (Text[I] == u'$' || Text[I] == u'x' || Text[I] == u'X')) {
        Hex = true;
        ++I;
    } else if (I + 1 < N && Text[I] == u'0' && (Text[I + 1] == u'x' || Text[I + 1] == u'X')) {
        Hex = true;
        I += 2;
    }
    // Refuses empty text, blanks alone, a lone sign and a bare prefix such as "$" or "0x".
    if (I >= N) {
        return false;
    }

    uint32_t Magnitude = 0;
    if (Hex) {
        int Significant = 0;
        for (; I < N; ++I) {
            const int Digit = HexDigit(Text[I]);
            if (Digit < 0) {
                return false;
            }
            // Counting starts at the first non-zero digit, so leading zeros are free; a ninth
            // digit would shift bits out of the 32.
            if ((Significant > 0 || Digit != 0) && ++Significant > 8) {
                return false;
            }
            Magnitude = (Magnitude << 4U) | static_cast<uint32_t>(Digit);
        }
    } else {
        const uint32_t Limit = Negative ? 2147483648U : 2147483647U;
        for (; I < N; ++I) {
            if (!IsDigit(Text[I])) {
                return false;
            }
            const auto Digit = static_cast<uint32_t>(Text[I] - u'0');
            // Tests before multiplying, so Magnitude cannot overflow. With 214748364 read and 8
            // next, the bound is 214748363 for a positive number, which is refused, and 214748364
            // for a negative one, which passes.
            if (Magnitude > (Limit - Digit) / 10) {
                return false;
            }
            Magnitude = Magnitude * 10 + Digit;
        }
    }
    // Unsigned negation and the conversion to int32_t both wrap modulo 2^32, which is how "-$80000000"
    // and "$FFFFFFFF" come out as -2147483648 and -1.
    Value = static_cast<int32_t>(Negative ? 0U - Magnitude : Magnitude);
    return true;
}

int32_t StrToInt(std::u16string_view Text)
{
    int32_t Value = 0;
    if (!TryStrToInt(Text, Value)) {
        std::u16string Message;
        Message.reserve(Text.size() + 40);
        Message.append(u"''").append(Text).append(u"'' is not a valid integer value");
        throw EConvertError(std::move(Message));
    }
    return Value;
}

std::u16string IntToStr(int32_t Value)
{
    // The longest result, "-2147483648", takes 11 characters.
    std::array<char, 12> Buffer{};
    const auto End = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value).ptr;
    return Widen({Buffer.data(), static_cast<std::size_t>(End - Buffer.data())});
}

bool TryStrToFloat(std::u16string_view Text, long double& Value, const TFormatSettings& Settings)
{
    std::size_t I = 0;
    const std::size_t N = Text.size();
    std::string Ascii;
    while (I < N && Text[I] == u' ') {
        ++I;
    }
    if (I < N && (Text[I] == u'+' || Text[I] == u'-')) {
        Ascii += static_cast<char>(Text[I++]);
    }
    bool SeenDigit = false;
    bool SeenSeparator = false;
    for (; I < N; ++I) {
        if (IsDigit(Text[I])) {
            SeenDigit = true;
            Ascii += static_cast<char>(Text[I]);
        } else if (Text[I] == Settings.DecimalSeparator && !SeenSeparator) {
            SeenSeparator = true;
            Ascii += '.';
        } else {
            break;
        }
    }
    // "5" followed or preceded by a separator passes; a separator alone does not.
    if (!SeenDigit) {
        return false;
    }
    if (I < N && (Text[I] == u'E' || Text[I] == u'e')) {
        Ascii += 'e';
        ++I;
        if (I < N && (Text[I] == u'+' || Text[I] == u'-')) {
            Ascii += static_cast<char>(Text[I++]);
        }
        const std::size_t ExponentStart = I;
        while (I < N && IsDigit(Text[I])) {
            Ascii += static_cast<char>(Text[I++]);
        }
        if (I == ExponentStart) {
            return false;
        }
    }
    while (I < N && Text[I] == u' ') {
        ++I;
    }
    if (I != N) {
        return false;
    }
    errno = 0;
    char* End = nullptr;
    const long double Parsed = strtold_l(Ascii.c_str(), &End, ClassicLocale());
    // The parser must have used the whole copy. A number too large, such as 1E5000, comes back as
    // infinity and is refused.
    if (End != Ascii.c_str() + Ascii.size() || std::isinf(Parsed)) {
        return false;
    }
    Value = Parsed;
    return true;
}

std::u16string FloatToStrFixed(long double Value, int Precision, int Digits, const TFormatSettings& Settings)
{
    if (std::isnan(Value)) {
        return u"NAN";
    }
    if (std::isinf(Value)) {
        return Value < 0 ? u"-INF" : u"INF";
    }

    // Step one: the nearest 18 significant digits, as d.ddddddddddddddddde±x.
    std::array<char, 40> Buffer{};
    const auto Converted = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), std::fabs(Value),
                                         std::chars_format::scientific, SignificantDigits - 1);
    std::array<char, SignificantDigits> Mantissa{};
    Mantissa[0] = Buffer[0];
    for (int K = 1; K < SignificantDigits; ++K) {
        // Index 1 of Buffer holds the point, hence the extra one.
        Mantissa[static_cast<std::size_t>(K)] = Buffer[static_cast<std::size_t>(K) + 1];
    }
    int Exponent = 0;
    // One digit, the point, 17 digits and the 'e' put the exponent's sign at index 20.
    // std::from_chars accepts a minus but no plus, so a plus is stepped over.
    const char* ExponentText = Buffer.data() + SignificantDigits + 2;
    std::from_chars(*ExponentText == '+' ? ExponentText + 1 : ExponentText, Converted.ptr, Exponent);

    // Step two: keep at most Precision significant digits and Digits decimals, halves away from
    // zero. The kept digits form a whole number Kept, worth Kept * 10^Last.
    int Keep = std::min(Precision, Exponent + 1 + Digits);
    Keep = std::min(Keep, SignificantDigits);
    const int Last = Exponent - Keep + 1;
    std::string Kept;
    if (Keep > 0) {
        Kept.assign(Mantissa.data(), static_cast<std::size_t>(Keep));
    }
    // Keep of 0 can still round up: 0.5 with no decimals keeps nothing, sees '5' and becomes "1".
    // A negative Keep means the value is below a tenth of the last decimal, so it goes to zero.
    const bool RoundUp = Keep >= 0 && Keep < SignificantDigits && Mantissa[static_cast<std::size_t>(Keep)] >= '5';
    if (RoundUp) {
        auto Digit = Kept.rbegin();
        for (; Digit != Kept.rend() && *Digit == '9'; ++Digit) {
            *Digit = '0';
        }
        // All kept digits were nines: 9.996 to two decimals keeps "999", turns it into "000" and
        // then "1000", shown as 10.00.
        if (Digit == Kept.rend()) {
            Kept.insert(Kept.begin(), '1');
        } else {
            ++*Digit;
        }
    }
    // Also true when Kept is empty, so -0.001 to two decimals gives "0.00" without a sign.
    const bool IsZero = Kept.find_first_not_of('0') == std::string::npos;

    // Step three: Kept followed by zeros is the value times 10^Digits.
    std::string Scaled = Kept;
    // Keep is at most Exponent + 1 + Digits, so this count is never negative. For 12345 with
    // Precision 3 and two decimals, Kept is "123", Last is 2 and four zeros follow, giving
    // 12300.00.
    Scaled.append(static_cast<std::size_t>(Last + Digits), '0');
    const std::size_t Decimals = static_cast<std::size_t>(Digits);
    if (Scaled.size() <= Decimals) {
        // Guarantees a digit before the separator: 0.05 to two decimals has Scaled "5", padded to
        // "005".
        Scaled.insert(0, Decimals + 1 - Scaled.size(), '0');
    }
    // Drops leading zeros but leaves one whole digit; the second bound also covers an all-zero
    // Scaled, where the search finds nothing.
    const std::size_t FirstSignificant = std::min(Scaled.find_first_not_of('0'), Scaled.size() - Decimals - 1);

    std::u16string Result;
    Result.reserve(Scaled.size() + 2);
    if (Value < 0 && !IsZero) {
        Result += u'-';
    }
    Result.append(Widen(std::string_view(Scaled).substr(FirstSignificant, Scaled.size() - Decimals - FirstSignificant)));
    if (Digits > 0) {
        Result += Settings.DecimalSeparator;
        Result.append(Widen(std::string_view(Scaled).substr(Scaled.size() - Decimals)));
    }
    return Result;
}

} // namespace quenby
