// The calculator window for a keyboard-only user, with real key input: where the focus starts
// (in the first operand, whose "0" typing replaces), Tab and Shift+Tab through the tab order,
// the default-button look following the focus, and the keys that press a button.
#include "tests/support/win32/Controls.h"
#include "tests/support/win32/UserInput.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/CalculatorViewU.h"

#include <vector>

namespace quenby {
namespace {

class CalculatorKeyboard : public ::testing::Test {
protected:
    // The body runs after all members are built, so the presenter has already filled the boxes
    // when the window comes to the front and takes the focus.
    CalculatorKeyboard() { test::ShowInFront(Window.Handle()); }

    HWND Item(int Id) const { return test::Control(Window.Handle(), Id); }
    bool LooksDefault(int Id) const { return test::LooksDefault(Item(Id)); }

    // Each of these three is made from the one before it, so their order matters. On the way out
    // the presenter reference goes first and the window last.
    TfrmCalculatorView Window;
    Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);
    Ref<ICalculatorPresenter> Presenter = Make<TCalculatorPresenter>(View, Make<TCalculatorService>());
};

TEST_F(CalculatorKeyboard, StartsOnTheFirstOperandAndTabVisitsTheTabOrderBothWays)
{
    ASSERT_EQ(GetForegroundWindow(), Window.Handle()) << "the keys would go elsewhere";
    EXPECT_EQ(GetFocus(), Item(IDC_EDITFIRSTOP));
    // The hidden error line is no stop; after the last the first comes again.
    const std::vector<int> Order = {IDC_EDITSECONDOP, IDC_COMBOOPERATORS, IDC_BUTTON1,
                                    IDC_EDITRESULT,   IDC_BUTTON2,        IDC_EDITFIRSTOP};
    for (const int Id : Order) {
        test::PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), Item(Id)) << "Tab onto " << Id;
    }
    // The loop above ends on the first operand, the last entry of Order, so going backwards starts
    // one entry further in. Shift+Tab then leads from Button2 back to the second operand.
    for (auto Id = Order.rbegin() + 1; Id != Order.rend(); ++Id) {
        test::PressKey(VK_TAB, test::WithShift);
        EXPECT_EQ(GetFocus(), Item(*Id)) << "Shift+Tab onto " << *Id;
    }
}

TEST_F(CalculatorKeyboard, TypingAsTheWindowOpensReplacesTheFirstOperandsZero)
{
    ASSERT_EQ(GetFocus(), Item(IDC_EDITFIRSTOP));
    // The first key replaces the selected "0" and the second adds to it. With nothing selected,
    // the zero would remain beside the digits.
    test::PressKey('4');
    test::PressKey('2');
    EXPECT_EQ(View->FirstOperand(), u"42");
}

TEST_F(CalculatorKeyboard, ShowsTheDefaultButtonLookOnTheFocusedButtonOnly)
{
    // Three tabs lead from the first operand over the second and the operator list to Button1.
    for (int I = 0; I < 3; ++I) {
        test::PressKey(VK_TAB);
    }
    ASSERT_EQ(GetFocus(), Item(IDC_BUTTON1));
    EXPECT_TRUE(LooksDefault(IDC_BUTTON1));
    EXPECT_FALSE(LooksDefault(IDC_BUTTON2));
    test::PressKey(VK_TAB);
    EXPECT_FALSE(LooksDefault(IDC_BUTTON1)) << "with the focus in the result box";
    test::PressKey(VK_TAB);
    EXPECT_TRUE(LooksDefault(IDC_BUTTON2));
    EXPECT_FALSE(LooksDefault(IDC_BUTTON1));
    // A mouse click moves the focus without the dialog keyboard, so the look has to follow the
    // focus itself and not the Tab key.
    test::ClickOn(Item(IDC_EDITSECONDOP));
    ASSERT_EQ(GetFocus(), Item(IDC_EDITSECONDOP));
    EXPECT_FALSE(LooksDefault(IDC_BUTTON1)) << "Enter does nothing in a box";
    EXPECT_FALSE(LooksDefault(IDC_BUTTON2)) << "Enter does nothing in a box";
}

TEST_F(CalculatorKeyboard, SpaceAndEnterOnDoCalcCalculateAndEnterInABoxDoesNot)
{
    View->SetFirstOperand(u"2");
    View->SetSecondOperand(u"3");
    // The focus is still in the first operand here, with both operands ready to be calculated.
    test::PressKey(VK_RETURN);
    EXPECT_EQ(test::Text(Item(IDC_EDITRESULT)), u"");
    for (int I = 0; I < 3; ++I) {
        test::PressKey(VK_TAB);
    }
    ASSERT_EQ(GetFocus(), Item(IDC_BUTTON1));
    test::PressKey(VK_SPACE);
    EXPECT_EQ(test::Text(Item(IDC_EDITRESULT)), u"5");
    // Setting the text leaves the focus on Button1. The new operand makes the sum 6, so the 5 left
    // by the space bar cannot pass for the result of Enter.
    View->SetSecondOperand(u"4");
    test::PressKey(VK_RETURN);
    EXPECT_EQ(test::Text(Item(IDC_EDITRESULT)), u"6");
}

} // namespace
} // namespace quenby
