// The calculator window for a keyboard-only user: Enter, Enter on the keypad and Space press the
// focused button; Tab walks the tab order from the first operand, whose "0" typing replaces.
#include "tests/support/qt/Controls.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/CalculatorViewU.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quenby {
namespace {

// A triad as Quenby makes it, its window shown and active.
class CalculatorKeyboard : public ::testing::Test {
protected:
    // The body runs once all members exist, so the presenter is already attached when the window
    // appears. Waiting for activation matters because QApplication::focusWidget() is null until a
    // window of the application is active.
    CalculatorKeyboard()
    {
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    QWidget* Named(const char* Name) { return test::Control<QWidget>(Window, Name); }

    // The order of these members matters: the view is queried from the window and the presenter is
    // built on the view. Destruction runs backwards, so the presenter's reference goes before the
    // window.
    TfrmCalculatorView Window;
    Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);
    Ref<ICalculatorPresenter> Presenter = Make<TCalculatorPresenter>(View, Make<TCalculatorService>());
};

struct TPress {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TPress& Case, std::ostream* Out) { *Out << Case.Name; }

class ButtonKey : public CalculatorKeyboard, public ::testing::WithParamInterface<TPress> {};

TEST_P(ButtonKey, OnTheFocusedDoCalcCalculates)
{
    View->SetFirstOperand(u"2");
    View->SetSecondOperand(u"3");
    Named("Button1")->setFocus();
    QTest::keyClick(Named("Button1"), GetParam().Key, GetParam().Modifiers);
    // No operator is chosen, so 2 and 3 giving 5 relies on addition being preselected.
    EXPECT_EQ(test::Control<QLineEdit>(Window, "EditResult")->text(), QStringLiteral("5"));
}

// Qt has separate key codes for the main Return key and the keypad's Enter, so each needs its own
// row.
INSTANTIATE_TEST_SUITE_P(Keys, ButtonKey,
                         ::testing::Values(TPress{"Return", Qt::Key_Return, Qt::NoModifier},
                                           TPress{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                           TPress{"Space", Qt::Key_Space, Qt::NoModifier}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CalculatorKeyboard, EnterHeldDownOrWithAModifierPressesNothing)
{
    View->SetFirstOperand(u"2");
    View->SetSecondOperand(u"3");
    Named("Button1")->setFocus();
    QTest::keyClick(Named("Button1"), Qt::Key_Return, Qt::ControlModifier);
    // The final true marks the press as an auto-repeat, as a held key produces; keyClick would
    // send a fresh press instead.
    QKeyEvent Repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Named("Button1"), &Repeated);
    EXPECT_TRUE(test::Control<QLineEdit>(Window, "EditResult")->text().isEmpty());
}

TEST_F(CalculatorKeyboard, StartsOnTheFirstOperandAndTabWalksTheTabOrder)
{
    EXPECT_EQ(QApplication::focusWidget(), Named("EditFirstOp"));
    // Each Tab goes to whichever widget has the focus now, so one wrong step shifts those after
    // it. The last name closes the ring.
    for (const char* Name : {"EditSecondOp", "ComboOperators", "Button1", "EditResult", "Button2", "EditFirstOp"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Named(Name)) << "Tab onto " << Name;
    }
}

TEST_F(CalculatorKeyboard, TypingAsTheWindowOpensReplacesTheFirstOperandsZero)
{
    // Nothing is selected or cleared first, so "42" rather than "042" or "420" shows that the
    // initial zero was already selected.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    EXPECT_EQ(View->FirstOperand(), u"42");
}

} // namespace
} // namespace quenby
