/*
 * Wraps a text to Room in one greedy pass, adding up the widths Width gives for each character and
 * breaking after the line's last blank or, without one, right before the character that would
 * overflow.
 */
#include "TipLines.h"

#include <cstddef>

namespace quenby {

namespace {

bool IsHighSurrogate(char16_t Unit) { return Unit >= 0xD800 && Unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }

} // namespace

std::u16string TipLines(std::u16string_view Text, int Room, std::u16string_view LineBreak,
                        const std::function<int(std::u16string_view)>& Width)
{
    std::u16string Lines;
    Lines.reserve(Text.size());
    int LineWidth = 0;
    // Where the current line may end: just after its last blank (none: npos), and the line's width
    // up to there.
    std::size_t AfterBlank = std::u16string::npos;
    int WidthToBlank = 0;
    for (std::size_t At = 0; At < Text.size();) {
        // A surrogate pair is measured and copied as one character, so no break splits it.
        const std::size_t Units =
            IsHighSurrogate(Text[At]) && At + 1 < Text.size() && IsLowSurrogate(Text[At + 1]) ? 2 : 1;
        const std::u16string_view Character = Text.substr(At, Units);
        const int CharacterWidth = Width(Character);
        if (LineWidth > 0 && LineWidth + CharacterWidth > Room) {
            if (AfterBlank != std::u16string::npos) {
                // With Room 5 and widths of 1, "ab cdef" overflows at e: "ab " ends its line and
                // "cd" carries over with width 2.
                Lines.insert(AfterBlank, LineBreak);
                LineWidth -= WidthToBlank;
                AfterBlank = std::u16string::npos;
            }
            // The carried-over part can still be too wide when this character is wider than the
            // part before the break.
            if (LineWidth > 0 && LineWidth + CharacterWidth > Room) {
                Lines += LineBreak;
                LineWidth = 0;
            }
        }
        Lines += Character;
        LineWidth += CharacterWidth;
        if (Character == u" ") {
            AfterBlank = Lines.size();
            WidthToBlank = LineWidth;
        }
        At += Units;
    }
    return Lines;
}

} // namespace quenby
