// Hostile operand texts through the real window, presenter and service: each is refused with the
// conversion's error line, quoting the text exactly, and leaves the previous result standing.
#include "gui/qt/support/QtText.h"
#include "tests/support/BadOperandTexts.h"
#include "tests/support/qt/RealTriad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace quenby {
namespace {

using test::TNamedText;

// Equal texts, or where and how they part, without printing a megabyte of either.
::testing::AssertionResult SameText(const QString& Shown, const std::u16string& Expected)
{
    const std::u16string Text = FromQString(Shown);
    if (Text == Expected) {
        return ::testing::AssertionSuccess();
    }
    const auto Mismatch = std::mismatch(Text.begin(), Text.end(), Expected.begin(), Expected.end());
    return ::testing::AssertionFailure() << "shows " << Text.size() << " code units where " << Expected.size()
                                         << " are expected; they part at " << (Mismatch.first - Text.begin())
                                         << " (a line edit keeps only maxLength code units, 32767 by default)";
}

class BadOperand : public ::testing::TestWithParam<TNamedText> {
protected:
    void SetUp() override
    {
        Triad.Window.show();
        // A result on show, which every refusal must leave alone.
        Triad.Calculate(u"1", u"2");
        ASSERT_EQ(Triad.Result->text(), QStringLiteral("3"));
    }

    static std::u16string Refusal(const std::u16string& Text)
    {
        return u"Error: ''" + Text + u"'' is not a valid integer value";
    }

    test::TRealTriad Triad;
};

TEST_P(BadOperand, FirstIsRefusedByName)
{
    const std::u16string& Text = GetParam().Text;
    Triad.Calculate(Text, u"1");
    EXPECT_TRUE(Triad.ErrorLine->isVisible());
    EXPECT_TRUE(SameText(Triad.First->text(), Text)) << "the operand box changed what was typed";
    EXPECT_TRUE(SameText(Triad.ErrorLine->text(), Refusal(Text)));
    EXPECT_EQ(Triad.Result->text(), QStringLiteral("3"));
}

TEST_P(BadOperand, SecondIsRefusedByNameForDivisionToo)
{
    const std::u16string& Text = GetParam().Text;
    Triad.Operators->setCurrentIndex(Triad.Operators->findText(QStringLiteral("Div")));
    Triad.Calculate(u"7", Text);
    EXPECT_TRUE(Triad.ErrorLine->isVisible());
    EXPECT_TRUE(SameText(Triad.ErrorLine->text(), Refusal(Text)));
    EXPECT_EQ(Triad.Result->text(), QStringLiteral("3"));

    // The window is not worse for it.
    Triad.Calculate(u"7", u"2");
    EXPECT_EQ(Triad.Result->text(), QStringLiteral("3.50"));
    EXPECT_FALSE(Triad.ErrorLine->isVisible());
}

// The shared table, with a megabyte of digits and a NUL inside a text, both of which a line edit
// holds.
INSTANTIATE_TEST_SUITE_P(
    Texts, BadOperand,
    ::testing::ValuesIn(test::BadOperandTexts({TNamedText{"OneMebibyteOfDigits", std::u16string(1U << 20U, u'9')},
                                               TNamedText{"EmbeddedNul", std::u16string{u'1', u'\0', u'2'}}})),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
