/*
 * Converts text between UTF-16 and UTF-8 one code point at a time: each direction decodes a code
 * point by hand and passes it to the appender for the other encoding. Malformed input does not
 * fail a call; it becomes U+FFFD and decoding goes on behind it, so damaged text comes out marked
 * rather than cut short.
 */
#include "Utf.h"

#include <cstdint>

namespace quenby {

namespace {

constexpr char32_t Replacement = 0xFFFD;

void AppendUtf8(std::string& Out, char32_t C)
{
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (C >> 18));
        Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

void AppendUtf16(std::u16string& Out, char32_t C)
{
    if (C < 0x10000) {
        Out += static_cast<char16_t>(C);
    } else {
        C -= 0x10000;
        Out += static_cast<char16_t>(0xD800 + (C >> 10));
        Out += static_cast<char16_t>(0xDC00 + (C & 0x3FF));
    }
}

bool IsHigh(char16_t C) { return C >= 0xD800 && C <= 0xDBFF; }
bool IsLow(char16_t C) { return C >= 0xDC00 && C <= 0xDFFF; }

} // namespace

std::string ToUtf8(std::u16string_view Text)
{
    std::string Out;
    Out.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char16_t C = Text[I];
        if (IsHigh(C) && I + 1 < Text.size() && IsLow(Text[I + 1])) {
            // Each surrogate carries ten bits of the code point less 0x10000: D83D DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(Out, 0x10000 + ((char32_t(C) - 0xD800) << 10) + (char32_t(Text[I + 1]) - 0xDC00));
            ++I;
        } else if (IsHigh(C) || IsLow(C)) {
            AppendUtf8(Out, Replacement);
        } else {
            AppendUtf8(Out, C);
        }
    }
    return Out;
}

std::u16string FromUtf8(std::string_view Text)
{
    std::u16string Out;
    Out.reserve(Text.size());
    std::size_t I = 0;
    while (I < Text.size()) {
        const auto Lead = static_cast<uint8_t>(Text[I]);
        int Extra = 0;
        char32_t C = 0;
        // Smallest code point that needs this many bytes; a smaller one is an overlong form, such
        // as C0 80 for zero, and is refused below.
        char32_t Min = 0;
        if (Lead < 0x80) {
            C = Lead;
        } else if ((Lead & 0xE0) == 0xC0) {
            Extra = 1;
            C = Lead & 0x1F;
            Min = 0x80;
        } else if ((Lead & 0xF0) == 0xE0) {
            Extra = 2;
            C = Lead & 0x0F;
            Min = 0x800;
        } else if ((Lead & 0xF8) == 0xF0) {
            Extra = 3;
            C = Lead & 0x07;
            Min = 0x10000;
        } else {
            AppendUtf16(Out, Replacement);
            ++I;
            continue;
        }
        // J ends as the number of bytes used, lead included: Extra + 1 after a whole sequence,
        // less when the text ends or a byte is no continuation.
        std::size_t J = 1;
        for (; J <= static_cast<std::size_t>(Extra); ++J) {
            if (I + J >= Text.size() || (static_cast<uint8_t>(Text[I + J]) & 0xC0) != 0x80) {
                break;
            }
            C = (C << 6) | (static_cast<uint8_t>(Text[I + J]) & 0x3F);
        }
        if (J <= static_cast<std::size_t>(Extra) || C < Min || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) {
            AppendUtf16(Out, Replacement);
            // The byte that broke the sequence is not skipped, so E2 41 yields U+FFFD and then the
            // letter A.
            I += J;
            continue;
        }
        AppendUtf16(Out, C);
        I += J;
    }
    return Out;
}

} // namespace quenby
