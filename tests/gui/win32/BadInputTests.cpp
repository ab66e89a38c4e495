// Hostile operand texts through the real Win32 window, presenter and service: each crosses into
// the edit box as UTF-16 with every code unit kept, is refused with the conversion's error line
// quoting it exactly, and leaves the previous result standing.
#include "tests/support/BadOperandTexts.h"
#include "tests/support/win32/Controls.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/CalculatorViewU.h"

#include <algorithm>
#include <string>

namespace quenby {
namespace {

using test::Control;
using test::TNamedText;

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

// The shared table, without a NUL inside a text, which an edit box cannot hold (the window's tests
// show it ending the text). Wine analyses a run of digits in time that grows with its square
// (64 Ki digits take seconds, 1 Mi would take many minutes), so the long run of digits here is
// just past the edit box's default limit of 32767; the shared megabyte is letters.
INSTANTIATE_TEST_SUITE_P(Texts, BadOperand,
                         ::testing::ValuesIn(test::BadOperandTexts({TNamedText{"DigitsPastTheDefaultLimit",
                                                                               std::u16string(32769, u'9')}})),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
