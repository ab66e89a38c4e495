// Hostile operand texts through the real window, presenter and service: each is refused with the
// conversion's error line, quoting the text exactly, and leaves the previous result standing.
#include "tests/gui/GuiTestSupport.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/CalculatorViewU.h"
#include "gui/QtText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace quenby {
namespace {

using test::Control;

// Feeds the calculator window texts that are not valid whole numbers, through its own widgets, and
// checks what the user would see. The fixture first calculates with 1 and 2 and requires a result
// of 3, so that a refusal has something to preserve. Each row of the table then runs twice, as the
// first operand and as the second under Div. Each run gets a fresh fixture and window, so no row
// depends on another.
struct TBadText {
    const char* Name;
    std::u16string Text;
};

// Megabyte texts are named, not printed.
void PrintTo(const TBadText& Case, std::ostream* Out) { *Out << Case.Name; }

// Equal texts, or where and how they part, without printing a megabyte of either.
::testing::AssertionResult SameText(const QString& Shown, const std::u16string& Expected)
{
    const std::u16string Text = Shown.toStdU16String();
    if (Text == Expected) {
        return ::testing::AssertionSuccess();
    }
    // The four-iterator form stops at the end of the shorter text, so unequal lengths stay in
    // bounds. If a box kept the first 32767 of 1048576 units, the message says they part at 32767.
    const auto Mismatch = std::mismatch(Text.begin(), Text.end(), Expected.begin(), Expected.end());
    return ::testing::AssertionFailure() << "shows " << Text.size() << " code units where " << Expected.size()
                                         << " are expected; they part at " << (Mismatch.first - Text.begin())
                                         << " (a line edit keeps only maxLength code units, 32767 by default)";
}

class BadOperand : public ::testing::TestWithParam<TBadText> {
protected:
    void SetUp() override
    {
        Presenter = Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>());
        First = Control<QLineEdit>(Window, "EditFirstOp");
        Second = Control<QLineEdit>(Window, "EditSecondOp");
        Result = Control<QLineEdit>(Window, "EditResult");
        ErrorLine = Control<QLineEdit>(Window, "EditError");
        Operators = Control<QComboBox>(Window, "ComboOperators");
        // A child widget's isVisible() is false until its window is shown, so the checks on
        // ErrorLine need this.
        Window.show();
        // A result on show, which every refusal must leave alone.
        Calculate(u"1", u"2");
        ASSERT_EQ(Result->text(), QStringLiteral("3"));
    }

    // click() emits its signal before it returns, so the tests read the widgets straight
    // afterwards without running an event loop.
    void Calculate(const std::u16string& A, const std::u16string& B)
    {
        First->setText(ToQString(A));
        Second->setText(ToQString(B));
        Control<QPushButton>(Window, "Button1")->click();
    }

    static std::u16string Refusal(const std::u16string& Text)
    {
        // The doubled apostrophes are literally part of the message: an empty Text gives four in a
        // row. Joining by length keeps an embedded NUL.
        return u"Error: ''" + Text + u"'' is not a valid integer value";
    }

    // Declared before Presenter, so it is destroyed after that reference is released; the widget
    // pointers below point into it.
    TfrmCalculatorView Window;
    Ref<ICalculatorPresenter> Presenter;
    QLineEdit* First = nullptr;
    QLineEdit* Second = nullptr;
    QLineEdit* Result = nullptr;
    QLineEdit* ErrorLine = nullptr;
    QComboBox* Operators = nullptr;
};

TEST_P(BadOperand, FirstIsRefusedByName)
{
    const std::u16string& Text = GetParam().Text;
    Calculate(Text, u"1");
    EXPECT_TRUE(ErrorLine->isVisible());
    EXPECT_TRUE(SameText(First->text(), Text)) << "the operand box changed what was typed";
    EXPECT_TRUE(SameText(ErrorLine->text(), Refusal(Text)));
    EXPECT_EQ(Result->text(), QStringLiteral("3"));
}

TEST_P(BadOperand, SecondIsRefusedByNameForDivisionToo)
{
    const std::u16string& Text = GetParam().Text;
    // Calculate leaves the combo alone, so the choice must come before it. findText gives -1 for a
    // missing entry, which would clear the selection.
    Operators->setCurrentIndex(Operators->findText(QStringLiteral("Div")));
    Calculate(u"7", Text);
    EXPECT_TRUE(ErrorLine->isVisible());
    EXPECT_TRUE(SameText(ErrorLine->text(), Refusal(Text)));
    EXPECT_EQ(Result->text(), QStringLiteral("3"));

    // The window is not worse for it.
    Calculate(u"7", u"2");
    EXPECT_EQ(Result->text(), QStringLiteral("3.50"));
    EXPECT_FALSE(ErrorLine->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Texts, BadOperand,
                         ::testing::Values(TBadText{"Empty", u""}, TBadText{"BlanksOnly", u"     "},
                                           TBadText{"OneMebibyteOfDigits", std::u16string(1U << 20U, u'9')},
                                           TBadText{"OneMebibyteOfLetters", std::u16string(1U << 20U, u'x') + u"1"},
                                           TBadText{"GreekLetters", u"\u03A9\u03BC\u03AD\u03B3\u03B1"},
                                           TBadText{"ArabicIndicDigits", u"\u0661\u0662\u0663"},
                                           TBadText{"FullwidthDigits", u"\uFF11\uFF12"},
                                           TBadText{"LoneHighSurrogate", std::u16string{u'1', char16_t(0xD83D), u'2'}},
                                           TBadText{"LoneLowSurrogate", std::u16string{char16_t(0xDE00), u'5'}},
                                           TBadText{"EmbeddedNul", std::u16string{u'1', u'\0', u'2'}},
                                           TBadText{"LeadingByteOrderMark", u"\uFEFF5"},
                                           TBadText{"LeadingReversedByteOrderMark", u"\uFFFE5"},
                                           TBadText{"QuotesAndBlanks", u" ''5'' \"6\" "}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
