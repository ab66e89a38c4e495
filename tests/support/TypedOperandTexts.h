// Texts an operand box must hand back exactly as they were typed, whatever they mean as numbers;
// every view's window tests type them. A view adds the ones its own text crossing must keep.
#pragma once

#include <iterator>
#include <string>
#include <vector>

namespace quenby::test {

[[nodiscard]] inline std::vector<std::u16string> TypedOperandTexts(std::vector<std::u16string> ViewTexts = {})
{
    std::vector<std::u16string> Texts{u"  12  ", u"abc", u"", u"1.5e3", u"\"quoted\" it's"};
    Texts.insert(Texts.end(), std::make_move_iterator(ViewTexts.begin()), std::make_move_iterator(ViewTexts.end()));
    return Texts;
}

} // namespace quenby::test
