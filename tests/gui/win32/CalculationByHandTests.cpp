// Calculations the way a user or an automation tool makes them on Win32: the operands typed into
// the real boxes (WM_SETTEXT), the operator chosen in the list (CB_SETCURSEL), Button1 pressed
// (BM_CLICK) and the boxes read back (WM_GETTEXT), over the real presenter and service.
#include "tests/support/CalculationsByHand.h"
#include "tests/support/win32/Controls.h"

#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/CalculatorViewU.h"
#include "gui/win32/support/Win32Text.h"
#include "runtime/FormatSettings.h"

#include <string>

namespace quenby {
namespace {

using test::Control;

// Drives one calculator window per test and reads back what its boxes show. Members are built in
// declaration order: the settings are copied before anything can change them, then the window is
// made, then the presenter that is handed its view. Destruction runs the other way, so the
// presenter member goes before the window.
class CalculationByHand : public ::testing::Test {
protected:
    CalculationByHand() { ShowWindow(Window.Handle(), SW_SHOWNOACTIVATE); }
    // The settings are shared by the whole process, so a separator changed in one test would
    // otherwise leak into the next.
    ~CalculationByHand() override { FormatSettings() = SavedSettings; }

    HWND Item(int Id) const { return Control(Window.Handle(), Id); }

    // The click comes last because it starts the calculation from what the boxes hold. Tests read
    // the result as soon as this returns.
    void Calculate(const std::u16string& First, const wchar_t* Operator, const std::u16string& Second) const
    {
        test::Type(Item(IDC_EDITFIRSTOP), First);
        test::Choose(Item(IDC_COMBOOPERATORS), Operator);
        test::Type(Item(IDC_EDITSECONDOP), Second);
        test::Click(Item(IDC_BUTTON1));
    }

    std::u16string Result() const { return test::Text(Item(IDC_EDITRESULT)); }

    const TFormatSettings SavedSettings = FormatSettings();
    TfrmCalculatorView Window;
    const Ref<ICalculatorPresenter> Presenter =
        Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>());
};

TEST_F(CalculationByHand, StartsWithZerosAddAndNoErrorLine)
{
    EXPECT_EQ(test::Text(Item(IDC_EDITFIRSTOP)), u"0");
    EXPECT_EQ(test::Text(Item(IDC_EDITSECONDOP)), u"0");
    EXPECT_EQ(test::Text(Item(IDC_COMBOOPERATORS)), u"Add");
    EXPECT_EQ(SendMessageW(Item(IDC_COMBOOPERATORS), CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(CalculatorOperators().size()));
    EXPECT_FALSE(test::Shown(Item(IDC_EDITERROR)));
    EXPECT_NE(GetWindowLongW(Item(IDC_EDITRESULT), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_NE(GetWindowLongW(Item(IDC_EDITERROR), GWL_STYLE) & ES_READONLY, 0);
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the fixture's.
class CalculationsByHand : public CalculationByHand, public ::testing::WithParamInterface<test::TCalculationByHand> {};

TEST_P(CalculationsByHand, ShowThePresentersResultOrError)
{
    const test::TCalculationByHand& Case = GetParam();
    Calculate(u"1", L"Add", u"1");
    // Puts a known result on show, without which the check for a refused row would mean nothing.
    ASSERT_EQ(Result(), u"2");
    Calculate(Case.First, WideText(Case.Operator).c_str(), Case.Second);
    // A row with an empty Result expects the earlier 2 to stay.
    EXPECT_EQ(Result(), Case.Result.empty() ? u"2" : Case.Result);
    EXPECT_EQ(test::Shown(Item(IDC_EDITERROR)), !Case.Error.empty());
    if (!Case.Error.empty()) {
        EXPECT_EQ(test::Text(Item(IDC_EDITERROR)), Case.Error);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CalculationsByHand, ::testing::ValuesIn(test::CalculationsByHand()),
                         [](const auto& Info) { return Info.param.Name; });

TEST_F(CalculationByHand, QuotientUsesTheDecimalSeparator)
{
    // Set after the window exists, so the separator must be read when the quotient is formatted:
    // 10 / 4 gives 2,50.
    FormatSettings().DecimalSeparator = u',';
    Calculate(u"10", L"Div", u"4");
    EXPECT_EQ(Result(), u"2,50");
}

TEST_F(CalculationByHand, SuccessAfterFailureHidesTheErrorLineAndKeepsItsText)
{
    Calculate(u"1", L"Div", u"0");
    ASSERT_TRUE(test::Shown(Item(IDC_EDITERROR)));
    Calculate(u"6", L"Div", u"3");
    EXPECT_EQ(Result(), u"2.00");
    EXPECT_FALSE(test::Shown(Item(IDC_EDITERROR)));
    // The old text remains in the hidden box, so visibility alone tells whether the last
    // calculation failed.
    EXPECT_EQ(test::Text(Item(IDC_EDITERROR)), u"Error: Div by 0");
}

TEST_F(CalculationByHand, NothingSelectedIsReportedOnTheErrorLine)
{
    // An index of -1 clears the selection; the message then returns CB_ERR even though it worked.
    SendMessageW(Item(IDC_COMBOOPERATORS), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    test::Click(Item(IDC_BUTTON1));
    EXPECT_EQ(test::Text(Item(IDC_EDITERROR)), u"Error: Argument out of range");
}

} // namespace
} // namespace quenby
