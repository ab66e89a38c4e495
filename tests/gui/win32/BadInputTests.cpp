// Hostile operand texts through the real Win32 window, presenter and service: each crosses into
// the edit box as UTF-16 with every code unit kept, is refused with the conversion's error line
// quoting it exactly, and leaves the previous result standing.
#include "tests/support/win32/Controls.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/CalculatorViewU.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace quenby {
namespace {

using test::Control;

// A case of a table of texts; printed by name, since some are a megabyte long.
struct TNamedText {
    const char* Name;
    std::u16string Text;
};

void PrintTo(const TNamedText& Case, std::ostream* Out) { *Out << Case.Name; }

// Equal texts, or where and how they part, without printing a megabyte of either.
::testing::AssertionResult SameText(const std::u16string& Shown, const std::u16string& Expected)
{
    if (Shown == Expected) {
        return ::testing::AssertionSuccess();
    }
    const auto Mismatch = std::mismatch(Shown.begin(), Shown.end(), Expected.begin(), Expected.end());
    return ::testing::AssertionFailure() << "shows " << Shown.size() << " code units where " << Expected.size()
                                         << " are expected; they part at " << (Mismatch.first - Shown.begin());
}

class BadOperand : public ::testing::TestWithParam<TNamedText> {
protected:
    void SetUp() override
    {
        ShowWindow(Window.Handle(), SW_SHOWNOACTIVATE);
        // A result on show, which every refusal must leave alone.
        Calculate(u"1", u"2");
        ASSERT_EQ(test::Text(Item(IDC_EDITRESULT)), u"3");
    }

    HWND Item(int Id) const { return Control(Window.Handle(), Id); }

    void Calculate(const std::u16string& A, const std::u16string& B) const
    {
        test::Type(Item(IDC_EDITFIRSTOP), A);
        test::Type(Item(IDC_EDITSECONDOP), B);
        test::Click(Item(IDC_BUTTON1));
    }

    static std::u16string Refusal(const std::u16string& Text)
    {
        return u"Error: ''" + Text + u"'' is not a valid integer value";
    }

    TfrmCalculatorView Window;
    const Ref<ICalculatorPresenter> Presenter =
        Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>());
};

TEST_P(BadOperand, FirstIsRefusedByName)
{
    const std::u16string& Text = GetParam().Text;
    Calculate(Text, u"1");
    EXPECT_TRUE(test::Shown(Item(IDC_EDITERROR)));
    EXPECT_TRUE(SameText(test::Text(Item(IDC_EDITFIRSTOP)), Text)) << "the operand box changed what was typed";
    EXPECT_TRUE(SameText(test::Text(Item(IDC_EDITERROR)), Refusal(Text)));
    EXPECT_EQ(test::Text(Item(IDC_EDITRESULT)), u"3");
}

TEST_P(BadOperand, SecondIsRefusedByNameForDivisionToo)
{
    const std::u16string& Text = GetParam().Text;
    test::Choose(Item(IDC_COMBOOPERATORS), L"Div");
    Calculate(u"7", Text);
    EXPECT_TRUE(test::Shown(Item(IDC_EDITERROR)));
    EXPECT_TRUE(SameText(test::Text(Item(IDC_EDITERROR)), Refusal(Text)));
    EXPECT_EQ(test::Text(Item(IDC_EDITRESULT)), u"3");

    // The window is not worse for it.
    Calculate(u"7", u"2");
    EXPECT_EQ(test::Text(Item(IDC_EDITRESULT)), u"3.50");
    EXPECT_FALSE(test::Shown(Item(IDC_EDITERROR)));
}

// The hardening table of the Qt view, less the embedded NUL, which an edit box cannot hold (the
// window's tests show it ending the text). Wine analyses a run of digits in time that grows with
// its square (64 Ki digits take seconds, 1 Mi would take many minutes), so the long run of digits
// here is just past the edit box's default limit of 32767; the megabyte is letters.
INSTANTIATE_TEST_SUITE_P(Texts, BadOperand,
                         ::testing::Values(TNamedText{"Empty", u""}, TNamedText{"BlanksOnly", u"     "},
                                           TNamedText{"DigitsPastTheDefaultLimit", std::u16string(32769, u'9')},
                                           TNamedText{"OneMebibyteOfLetters", std::u16string(1U << 20U, u'x') + u"1"},
                                           TNamedText{"GreekLetters", u"\u03A9\u03BC\u03AD\u03B3\u03B1"},
                                           TNamedText{"ArabicIndicDigits", u"\u0661\u0662\u0663"},
                                           TNamedText{"FullwidthDigits", u"\uFF11\uFF12"},
                                           TNamedText{"LoneHighSurrogate",
                                                      std::u16string{u'1', char16_t(0xD83D), u'2'}},
                                           TNamedText{"LoneLowSurrogate", std::u16string{char16_t(0xDE00), u'5'}},
                                           TNamedText{"LeadingByteOrderMark", u"\uFEFF5"},
                                           TNamedText{"LeadingReversedByteOrderMark", u"\uFFFE5"},
                                           TNamedText{"QuotesAndBlanks", u" ''5'' \"6\" "}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
