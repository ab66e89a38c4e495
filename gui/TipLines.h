// TipLines: a tooltip's text broken into lines that each fit the room the tooltip has. A tooltip
// breaks its text only at blanks, so an error over a long operand, a run with no blank, would
// reach past the screen's edge and be cut there; here a line that would not fit ends after its
// last blank, or inside the run when it has none. Every character of the text stays, in order,
// and a text that fits comes back as it was.
//
//     const std::u16string Lines = TipLines(Text, Room, u"\n", [&](std::u16string_view Piece) {
//         return Metrics.horizontalAdvance(QtText(Piece));
//     });
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quenby {

// Text with LineBreak put in wherever the next character would take a line past Room, as Width
// measures each character (a code point: one code unit, or a surrogate pair), which it is given
// as a view into Text, in order.
[[nodiscard]] std::u16string TipLines(std::u16string_view Text, int Room, std::u16string_view LineBreak,
                                      const std::function<int(std::u16string_view)>& Width);

} // namespace quenby
