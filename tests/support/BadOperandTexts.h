// The operand texts no whole-number conversion accepts, which every view's hardening table runs
// through its real window: blanks, scripts and digits of other alphabets, lone surrogates, byte
// order marks and quotes. Each view adds the cases that depend on its edit box (how long a run of
// digits it can take in time, whether it holds a NUL).
#pragma once

#include "tests/support/NamedText.h"

#include <iterator>
#include <string>
#include <vector>

namespace quenby::test {

[[nodiscard]] inline std::vector<TNamedText> BadOperandTexts(std::vector<TNamedText> ViewCases)
{
    std::vector<TNamedText> Cases{TNamedText{"Empty", u""},
                                  TNamedText{"BlanksOnly", u"     "},
                                  TNamedText{"OneMebibyteOfLetters", std::u16string(1U << 20U, u'x') + u"1"},
                                  TNamedText{"GreekLetters", u"\u03A9\u03BC\u03AD\u03B3\u03B1"},
                                  TNamedText{"ArabicIndicDigits", u"\u0661\u0662\u0663"},
                                  TNamedText{"FullwidthDigits", u"\uFF11\uFF12"},
                                  TNamedText{"LoneHighSurrogate", std::u16string{u'1', char16_t(0xD83D), u'2'}},
                                  TNamedText{"LoneLowSurrogate", std::u16string{char16_t(0xDE00), u'5'}},
                                  TNamedText{"LeadingByteOrderMark", u"\uFEFF5"},
                                  TNamedText{"LeadingReversedByteOrderMark", u"\uFFFE5"},
                                  TNamedText{"QuotesAndBlanks", u" ''5'' \"6\" "}};
    Cases.insert(Cases.end(), std::make_move_iterator(ViewCases.begin()), std::make_move_iterator(ViewCases.end()));
    return Cases;
}

} // namespace quenby::test
