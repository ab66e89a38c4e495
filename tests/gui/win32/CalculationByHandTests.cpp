// Calculations the way a user or an automation tool makes them on Win32: the operands typed into
// the real boxes (WM_SETTEXT), the operator chosen in the list (CB_SETCURSEL), "Do Calc" pressed
// (BM_CLICK) and the boxes read back (WM_GETTEXT), over the real presenter and service.
#include "tests/support/win32/Controls.h"

#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/CalculatorViewU.h"
#include "runtime/FormatSettings.h"

#include <ostream>
#include <string>

namespace quenby {
namespace {

using test::Control;

// The order of the members matters. The settings are saved first, then the window is built, then
// the presenter that is given the window; destruction runs in reverse, so the fixture drops its
// presenter before the window goes.
class CalculationByHand : public ::testing::Test {
protected:
    CalculationByHand() { ShowWindow(Window.Handle(), SW_SHOWNOACTIVATE); }
    // The body of a destructor runs before the members are destroyed, so SavedSettings is still
    // there to copy back. The settings are shared by the whole process, and without this a changed
    // separator would reach later tests.
    ~CalculationByHand() override { FormatSettings() = SavedSettings; }

    HWND Item(int Id) const { return Control(Window.Handle(), Id); }

    // Nothing is cleared beforehand, so what an earlier calculation left in the result box and on
    // the error line is still there when the button is pressed.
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
    // No calculation has run yet: the zeros, the operator list and the hidden error line come from
    // building the presenter on the window.
    EXPECT_EQ(test::Text(Item(IDC_EDITFIRSTOP)), u"0");
    EXPECT_EQ(test::Text(Item(IDC_EDITSECONDOP)), u"0");
    EXPECT_EQ(test::Text(Item(IDC_COMBOOPERATORS)), u"Add");
    // Compared with the operator table itself, so the expected number follows when an operator is
    // added.
    EXPECT_EQ(SendMessageW(Item(IDC_COMBOOPERATORS), CB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(CalculatorOperators().size()));
    EXPECT_FALSE(test::Shown(Item(IDC_EDITERROR)));
    EXPECT_NE(GetWindowLongW(Item(IDC_EDITRESULT), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_NE(GetWindowLongW(Item(IDC_EDITERROR), GWL_STYLE) & ES_READONLY, 0);
}

// One row of the table below. Each row fills either Result or Error and leaves the other empty.
// Name becomes part of the test's name, so it must be unique and made of letters and digits.
struct TByHandCase {
    const char* Name;
    std::u16string First;
    const wchar_t* Operator;
    std::u16string Second;
    std::u16string Result; // empty: the result box keeps its earlier text
    std::u16string Error;  // empty: the error line stays hidden
};

// GoogleTest finds this by its name and prints the row with it; otherwise it would print the raw
// bytes of the struct.
void PrintTo(const TByHandCase& Case, std::ostream* Out) { *Out << Case.Name; }

class CalculationsByHand : public CalculationByHand, public ::testing::WithParamInterface<TByHandCase> {};

TEST_P(CalculationsByHand, ShowThePresentersResultOrError)
{
    const TByHandCase& Case = GetParam();
    // Puts a known result on show first. No row expects "2" as its own result, so a "2" afterwards
    // means the box was left alone. For DivisionByZero, Result is empty, so "2" must remain while
    // the error line shows "Error: Div by 0".
    Calculate(u"1", L"Add", u"1");
    ASSERT_EQ(Result(), u"2");
    Calculate(Case.First, Case.Operator, Case.Second);
    EXPECT_EQ(Result(), Case.Result.empty() ? u"2" : Case.Result);
    EXPECT_EQ(test::Shown(Item(IDC_EDITERROR)), !Case.Error.empty());
    if (!Case.Error.empty()) {
        EXPECT_EQ(test::Text(Item(IDC_EDITERROR)), Case.Error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CalculationsByHand,
    ::testing::Values(
        TByHandCase{"TenThirds", u"10", L"Div", u"3", u"3.33", u""},
        TByHandCase{"TwoThirds", u"2", L"Div", u"3", u"0.67", u""},
        TByHandCase{"NegativeHalves", u"-7", L"Div", u"2", u"-3.50", u""},
        TByHandCase{"SmallNegativeRoundsToZero", u"-1", L"Div", u"1000", u"0.00", u""},
        TByHandCase{"SmallNegativeKeepsItsSign", u"-1", L"Div", u"200", u"-0.01", u""},
        TByHandCase{"TenSignificantDigits", u"1000000000", L"Div", u"3", u"333333333.30", u""},
        TByHandCase{"LargestQuotient", u"-2147483648", L"Div", u"-1", u"2147483648.00", u""},
        TByHandCase{"Difference", u"1", L"Sub", u"2", u"-1", u""},
        TByHandCase{"Product", u"10", L"Mul", u"2", u"20", u""},
        TByHandCase{"SumWrapsAround", u"2147483647", L"Add", u"1", u"-2147483648", u""},
        TByHandCase{"HexadecimalOperands", u"$10", L"Add", u"0x10", u"32", u""},
        TByHandCase{"LeadingBlank", u" 5", L"Add", u"1", u"6", u""},
        TByHandCase{"DivisionByZero", u"10", L"Div", u"0", u"", u"Error: Div by 0"},
        TByHandCase{"Letters", u"abc", L"Add", u"1", u"", u"Error: ''abc'' is not a valid integer value"},
        TByHandCase{"BothBadNamesTheFirst", u"x", L"Mul", u"y", u"", u"Error: ''x'' is not a valid integer value"},
        TByHandCase{"EmptyOperand", u"", L"Add", u"1", u"", u"Error: '''' is not a valid integer value"},
        TByHandCase{"TrailingBlank", u"1", L"Add", u"5 ", u"", u"Error: ''5 '' is not a valid integer value"},
        TByHandCase{"FractionInDivision", u"1.5", L"Div", u"2", u"", u"Error: ''1.5'' is not a valid integer value"},
        TByHandCase{"OutOfRange", u"2147483648", L"Sub", u"1", u"",
                    u"Error: ''2147483648'' is not a valid integer value"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CalculationByHand, QuotientUsesTheDecimalSeparator)
{
    // Changed after the presenter was built, so the separator has to be read when a quotient is
    // formatted and not kept from construction.
    FormatSettings().DecimalSeparator = u',';
    Calculate(u"10", L"Div", u"4");
    EXPECT_EQ(Result(), u"2,50");
}

TEST_F(CalculationByHand, SuccessAfterFailureHidesTheErrorLineAndKeepsItsText)
{
    Calculate(u"1", L"Div", u"0");
    ASSERT_TRUE(test::Shown(Item(IDC_EDITERROR)));
    // After a failure the text of the error line goes stale but stays, so only its visibility
    // tells whether the last calculation failed.
    Calculate(u"6", L"Div", u"3");
    EXPECT_EQ(Result(), u"2.00");
    EXPECT_FALSE(test::Shown(Item(IDC_EDITERROR)));
    EXPECT_EQ(test::Text(Item(IDC_EDITERROR)), u"Error: Div by 0");
}

TEST_F(CalculationByHand, NothingSelectedIsReportedOnTheErrorLine)
{
    // An index of -1 clears the selection. CB_SETCURSEL returns CB_ERR for that even though it
    // worked, so its answer is not checked.
    SendMessageW(Item(IDC_COMBOOPERATORS), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    test::Click(Item(IDC_BUTTON1));
    EXPECT_EQ(test::Text(Item(IDC_EDITERROR)), u"Error: Argument out of range");
}

} // namespace
} // namespace quenby
