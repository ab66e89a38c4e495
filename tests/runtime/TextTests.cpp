// Text at the edges: UTF-16 to UTF-8 and back, and failure messages in both.
#include "runtime/Exception.h"
#include "runtime/FailureKinds.h"
#include "runtime/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace quenby {
namespace {

// Checked at compile time: a handler for Exception or std::exception must also catch the failures
// derived from it.
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(std::is_base_of_v<Exception, EZeroDivide>);
static_assert(std::is_base_of_v<EArgumentException, EArgumentOutOfRangeException>);
static_assert(std::is_base_of_v<std::exception, Exception>);

struct TUtfCase {
    const char* Name;
    std::u16string Utf16;
    std::string Utf8;
};

class Utf : public ::testing::TestWithParam<TUtfCase> {};

// Each case is converted both ways from the table, not by a round trip, in which two matching
// errors could cancel out.
TEST_P(Utf, BothDirections)
{
    EXPECT_EQ(ToUtf8(GetParam().Utf16), GetParam().Utf8);
    EXPECT_EQ(FromUtf8(GetParam().Utf8), GetParam().Utf16);
}

// U+1F600 takes two UTF-16 units but one four-byte UTF-8 sequence. The NUL case is built with a
// length, as a string made from a literal would stop at the NUL and be empty.
INSTANTIATE_TEST_SUITE_P(WellFormed, Utf,
                         ::testing::Values(TUtfCase{"Empty", u"", ""}, TUtfCase{"Ascii", u"Div by 0", "Div by 0"},
                                           TUtfCase{"TwoBytes", u"Gr\u00FC\u00DFe",
                                                    "Gr\xC3\xBC\xC3\x9F"
                                                    "e"},
                                           TUtfCase{"ThreeBytes", u"\uFF11\u20AC", "\xEF\xBC\x91\xE2\x82\xAC"},
                                           TUtfCase{"SurrogatePair", u"\U0001F600", "\xF0\x9F\x98\x80"},
                                           TUtfCase{"Nul", std::u16string(1, u'\0'), std::string(1, '\0')}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A bad sequence gives one U+FFFD as a whole, not one for each byte, and the character after it
// survives. Some literals are split because a hex escape would take a following a or b as another
// digit.
TEST(UtfMalformed, BecomesReplacementCharacters)
{
    EXPECT_EQ(ToUtf8(std::u16string{u'a', static_cast<char16_t>(0xD800)}), "a\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(std::u16string{static_cast<char16_t>(0xDC00), u'b'}), "\xEF\xBF\xBD"
                                                                           "b");
    EXPECT_EQ(FromUtf8("\xC0\x80"), u"\uFFFD");     // overlong
    EXPECT_EQ(FromUtf8("\xED\xA0\x80"), u"\uFFFD"); // encoded surrogate
    EXPECT_EQ(FromUtf8("\xE2\x82"
                       "x"),
              u"\uFFFDx"); // cut short
    EXPECT_EQ(FromUtf8("\xFF"
                       "a"),
              u"\uFFFDa");
    EXPECT_EQ(FromUtf8("\xF4\x90\x80\x80"), u"\uFFFD"); // beyond U+10FFFF
}

TEST(ExceptionMessage, KeepsUtf16AndGivesUtf8)
{
    const EZeroDivide Failure(u"Gr\u00FC\u00DFe \uFF11");
    EXPECT_EQ(Failure.Message(), u"Gr\u00FC\u00DFe \uFF11");
    // what() returns a C string, so the comparison must be of its characters, not of the pointers.
    EXPECT_STREQ(Failure.what(), "Gr\xC3\xBC\xC3\x9F"
                                 "e \xEF\xBC\x91");
}

} // namespace
} // namespace quenby
