#include "IntegerText.h"

#include "DecimalDigit.h"
#include "FailureKinds.h"

#include <array>
#include <charconv>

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

std::u16string Widen(std::string_view Ascii) { return {Ascii.begin(), Ascii.end()}; }

// The reader behind TryStrToInt and StrToInt, inlined into both so that neither pays a call.
[[gnu::always_inline]] inline bool ReadInteger(std::u16string_view Text, int32_t& Value) noexcept
{
    const char16_t* Char = Text.data();
    const char16_t* const End = Char + Text.size();
    while (Char != End && *Char == u' ') {
        ++Char;
    }
    bool Negative = false;
    if (Char != End && (*Char == u'+' || *Char == u'-')) {
        Negative = *Char == u'-';
        ++Char;
    }
    if (Char == End) {
        return false;
    }

    uint32_t Magnitude = 0;
    const bool ZeroX = *Char == u'0' && End - Char > 1 && (Char[1] == u'x' || Char[1] == u'X');
    if (IsDigit(*Char) && !ZeroX) {
        // Past the leading zeros, more than ten digits are out of range whatever they are, and ten
        // fit in 64 bits: the range is checked once, at the end.
        while (End - Char > 1 && *Char == u'0') {
            ++Char;
        }
        if (End - Char > 10) {
            return false;
        }
        uint64_t Wide = 0;
        for (; Char != End; ++Char) {
            const uint32_t Digit = DecimalDigit(*Char);
            if (Digit > 9) {
                return false;
            }
            Wide = Wide * 10 + Digit;
        }
        if (Wide > (Negative ? 2147483648U : 2147483647U)) {
            return false;
        }
        Magnitude = static_cast<uint32_t>(Wide);
    } else {
        if (ZeroX) {
            Char += 2;
        } else if (*Char == u'$' || *Char == u'x' || *Char == u'X') {
            ++Char;
        } else {
            return false;
        }
        if (Char == End) {
            return false;
        }
        int Significant = 0;
        for (; Char != End; ++Char) {
            const int Digit = HexDigit(*Char);
            if (Digit < 0) {
                return false;
            }
            if ((Significant > 0 || Digit != 0) && ++Significant > 8) {
                return false;
            }
            Magnitude = (Magnitude << 4U) | static_cast<uint32_t>(Digit);
        }
    }
    // Unsigned negation and the conversion to int32_t both wrap modulo 2^32, which is how "-$80000000"
    // and "$FFFFFFFF" come out as -2147483648 and -1.
    Value = static_cast<int32_t>(Negative ? 0U - Magnitude : Magnitude);
    return true;
}

// Out of line, so that the successful conversion pays nothing for building the message.
[[noreturn, gnu::noinline, gnu::cold]] void RaiseNotAnInteger(std::u16string_view Text)
{
    std::u16string Message;
    Message.reserve(Text.size() + 40);
    Message.append(u"''").append(Text).append(u"'' is not a valid integer value");
    throw EConvertError(std::move(Message));
}

} // namespace

bool TryStrToInt(std::u16string_view Text, int32_t& Value) noexcept { return ReadInteger(Text, Value); }

int32_t StrToInt(std::u16string_view Text)
{
    int32_t Value = 0;
    if (!ReadInteger(Text, Value)) {
        RaiseNotAnInteger(Text);
    }
    return Value;
}

std::u16string IntToStr(int32_t Value)
{
    std::array<char, 12> Buffer{};
    const auto End = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value).ptr;
    return Widen({Buffer.data(), static_cast<std::size_t>(End - Buffer.data())});
}

} // namespace quenby
