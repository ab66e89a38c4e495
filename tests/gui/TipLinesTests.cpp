// A tooltip's lines, on every build: a text that fits comes back as it was, a line too wide ends
// after its last blank or else inside its run, a surrogate pair is never split, and every
// character stays. Each character is one unit wide here, "|" marks a line break.
#include "gui/TipLines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace quenby {
namespace {

struct TLinesCase {
    const char* Name;
    std::u16string Text;
    int Room;
    std::u16string Lines;
};

void PrintTo(const TLinesCase& Case, std::ostream* Out) { *Out << Case.Name; }

class TipLinesOf : public ::testing::TestWithParam<TLinesCase> {};

TEST_P(TipLinesOf, FitTheRoomAndKeepEveryCharacter)
{
    const TLinesCase& Case = GetParam();
    const auto OneEach = [](std::u16string_view /*Character*/) { return 1; };
    EXPECT_EQ(TipLines(Case.Text, Case.Room, u"|", OneEach), Case.Lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, TipLinesOf,
                         ::testing::Values(TLinesCase{"Fits", u"Error: 12 is bad", 16, u"Error: 12 is bad"},
                                           TLinesCase{"Empty", u"", 5, u""},
                                           TLinesCase{"AtTheLastBlankThatFits", u"ab cd ef gh", 6, u"ab cd |ef gh"},
                                           TLinesCase{"InsideARunWithNoBlank", u"1234567890123", 5, u"12345|67890|123"},
                                           TLinesCase{"RunAfterABlank", u"ab 1234567", 5, u"ab |12345|67"},
                                           TLinesCase{"BlankWhereTheLineIsFull", u"abcde fg", 5, u"abcde| fg"},
                                           TLinesCase{"PairKeptWhole", u"a\U0001F600\U0001F600b", 2,
                                                      u"a\U0001F600|\U0001F600b"},
                                           TLinesCase{"NoLineLeftEmpty", u"abc", 0, u"a|b|c"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
