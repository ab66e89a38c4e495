// Calculations the way a user makes them: typing into the real operand boxes, choosing the
// operator in the list and clicking Button1, over the real presenter and service; the longest
// texts they show, reachable whole.
#include "tests/support/CalculationsByHand.h"
#include "tests/support/qt/Controls.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/support/QtText.h"
#include "runtime/FormatSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quenby {
namespace {

using test::Control;

// The window on screen with its presenter and service, as the user meets it. Members are built in
// declaration order and destroyed in reverse, so the presenter is made for a finished window and
// its reference goes before the window does.
class CalculationByHand : public ::testing::Test {
protected:
    // The body runs after every member is built, so the presenter has filled the boxes before the
    // window shows. An ASSERT cannot be used in a constructor, hence EXPECT.
    CalculationByHand()
    {
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }
    // FormatSettings() hands out shared settings that outlive the test, so a separator changed in
    // one test would otherwise reach the next.
    ~CalculationByHand() override { FormatSettings() = SavedSettings; }

    void Type(const char* Box, const QString& Text)
    {
        auto* Edit = Control<QLineEdit>(Window, Box);
        // Clearing first matters most for an empty Text: keyClicks then sends nothing, and the
        // starting "0" would stay in the box.
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, Text);
    }

    // Chooses the entry showing Shown with the keyboard, as a user without a mouse would.
    void Choose(const QString& Shown)
    {
        auto* Combo = Control<QComboBox>(Window, "ComboOperators");
        // Home makes the search start at the first entry whatever was chosen before. The loop
        // stops at the last entry, so a text missing from the list ends in the assertion instead
        // of looping forever.
        QTest::keyClick(Combo, Qt::Key_Home);
        while (Combo->currentText() != Shown && Combo->currentIndex() + 1 < Combo->count()) {
            QTest::keyClick(Combo, Qt::Key_Down);
        }
        // A failure here leaves only this helper; Calculate still goes on to type and click.
        ASSERT_EQ(Combo->currentText(), Shown);
    }

    // Nothing is reset beforehand, so after a refused calculation the result box still holds the
    // previous answer.
    void Calculate(const QString& First, const QString& Operator, const QString& Second)
    {
        Type("EditFirstOp", First);
        Choose(Operator);
        Type("EditSecondOp", Second);
        QTest::mouseClick(Control<QPushButton>(Window, "Button1"), Qt::LeftButton);
    }

    QString Result() { return Control<QLineEdit>(Window, "EditResult")->text(); }
    QLineEdit* ErrorLine() { return Control<QLineEdit>(Window, "EditError"); }

    // A copy, not a reference, taken before a test can change the settings.
    const TFormatSettings SavedSettings = FormatSettings();
    TfrmCalculatorView Window;
    const Ref<ICalculatorPresenter> Presenter =
        Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>());
};

TEST_F(CalculationByHand, StartsWithZerosAddAndNoErrorLine)
{
    EXPECT_EQ(Control<QLineEdit>(Window, "EditFirstOp")->text(), QStringLiteral("0"));
    EXPECT_EQ(Control<QLineEdit>(Window, "EditSecondOp")->text(), QStringLiteral("0"));
    EXPECT_EQ(Control<QComboBox>(Window, "ComboOperators")->currentText(), QStringLiteral("Add"));
    // isHidden tells whether the line itself was hidden, whatever the state of the window around
    // it.
    EXPECT_TRUE(ErrorLine()->isHidden());
    EXPECT_TRUE(Control<QLineEdit>(Window, "EditResult")->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(Window, "EditFirstOp"));
}

class CalculationsByHand : public CalculationByHand, public ::testing::WithParamInterface<test::TCalculationByHand> {};

// Each row runs after 1 Add 1, so the result box holds a known "2". A row with an empty Result
// expects that "2" to survive, and a row with an empty Error expects the error line to be hidden.
TEST_P(CalculationsByHand, ShowThePresentersResultOrError)
{
    const test::TCalculationByHand& Case = GetParam();
    Calculate(QStringLiteral("1"), QStringLiteral("Add"), QStringLiteral("1"));
    ASSERT_EQ(Result(), QStringLiteral("2"));
    Calculate(ToQString(Case.First), ToQString(Case.Operator), ToQString(Case.Second));
    EXPECT_EQ(Result(), Case.Result.empty() ? QStringLiteral("2") : ToQString(Case.Result));
    EXPECT_EQ(ErrorLine()->isHidden(), Case.Error.empty());
    if (!Case.Error.empty()) {
        EXPECT_EQ(ErrorLine()->text(), ToQString(Case.Error));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CalculationsByHand, ::testing::ValuesIn(test::CalculationsByHand()),
                         [](const auto& Info) { return Info.param.Name; });

// The separator changes after the presenter was made, so it has to be read at each calculation: 10
// Div 4 gives 2.5, shown with two decimals as "2,50".
TEST_F(CalculationByHand, QuotientUsesTheDecimalSeparator)
{
    FormatSettings().DecimalSeparator = u',';
    Calculate(QStringLiteral("10"), QStringLiteral("Div"), QStringLiteral("4"));
    EXPECT_EQ(Result(), QStringLiteral("2,50"));
}

// 1 Div 0 brings up the error line, then 6 Div 3 succeeds. Hiding the line does not clear it, so
// its old text can still be read.
TEST_F(CalculationByHand, SuccessAfterFailureHidesTheErrorLineAndKeepsItsText)
{
    Calculate(QStringLiteral("1"), QStringLiteral("Div"), QStringLiteral("0"));
    ASSERT_FALSE(ErrorLine()->isHidden());
    Calculate(QStringLiteral("6"), QStringLiteral("Div"), QStringLiteral("3"));
    EXPECT_EQ(Result(), QStringLiteral("2.00"));
    EXPECT_TRUE(ErrorLine()->isHidden());
    EXPECT_EQ(ErrorLine()->text(), QStringLiteral("Error: Div by 0"));
}

// The longest texts a calculation shows, in the boxes' designed sizes: a text cut at the box's
// edge shows whole in the box's tooltip, character for character and in lines that fit on the
// screen, one that fits shows none, and a screen reader reads the box's whole text either way.
struct TShownText {
    const char* Name;
    QString First;
    QString Operator;
    QString Second;
    // Object name of the box the text is expected in: EditResult for a result, EditError for a
    // refusal.
    const char* Box;
    QString Shown;
    // True when the text is wider than the room inside the box, so that a tooltip is due.
    bool Cut;
};

void PrintTo(const TShownText& Case, std::ostream* Out) { *Out << Case.Name; }

class ShownTexts : public CalculationByHand, public ::testing::WithParamInterface<TShownText> {
protected:
    // The tooltip's window, when one shows.
    static QWidget* TipWindow()
    {
        for (QWidget* Candidate : QApplication::topLevelWidgets()) {
            if (Candidate->windowType() == Qt::ToolTip && Candidate->isVisible()) {
                return Candidate;
            }
        }
        return nullptr;
    }
};

TEST_P(ShownTexts, AreReachableWhole)
{
    const TShownText& Case = GetParam();
    Calculate(Case.First, Case.Operator, Case.Second);
    auto* Box = Control<QLineEdit>(Window, Case.Box);
    ASSERT_EQ(Box->text(), Case.Shown);
    QToolTip::hideText();
    // Sending the help event directly stands for resting the mouse on the box, without waiting for
    // the hover delay.
    QHelpEvent Hover(QEvent::ToolTip, Box->rect().center(), Box->mapToGlobal(Box->rect().center()));
    QApplication::sendEvent(Box, &Hover);
    EXPECT_EQ(QToolTip::isVisible(), Case.Cut);
    if (Case.Cut) {
        // The tooltip is read as HTML, and its line breaks are removed before comparing. The row
        // with "<b>" and three blanks passes only if markup is shown literally and blanks do not
        // collapse.
        EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().remove(u'\n'), Case.Shown);
        const QWidget* Tip = TipWindow();
        ASSERT_NE(Tip, nullptr);
        EXPECT_LE(Tip->width(), Box->screen()->availableGeometry().width());
    } else {
        EXPECT_EQ(QToolTip::text(), QString());
    }
    QAccessibleInterface* Spoken = QAccessible::queryAccessibleInterface(Box);
    ASSERT_NE(Spoken, nullptr);
    EXPECT_EQ(Spoken->text(QAccessible::Value), Case.Shown);
    QToolTip::hideText();
}

QString NotANumber(const QString& Operand)
{
    return QStringLiteral("Error: ''%1'' is not a valid integer value").arg(Operand);
}

// Whole numbers wrap at 32 bits: 2147483647 Add 1 gives -2147483648. Division does not, as
// -2147483648 Div -1 gives 2147483648.00. The operand -2147483649 is one below the smallest value
// accepted, so it is refused.
INSTANTIATE_TEST_SUITE_P(
    Longest, ShownTexts,
    ::testing::Values(
        TShownText{"SmallestWholeNumber", "2147483647", "Add", "1", "EditResult", "-2147483648", true},
        // Narrower than the box, but not than the room its frame and margins leave.
        TShownText{"LargestWholeNumber", "2147483647", "Add", "0", "EditResult", "2147483647", true},
        TShownText{"SmallestQuotient", "-2147483648", "Div", "1", "EditResult", "-2147483648.00", true},
        TShownText{"LargestQuotient", "-2147483648", "Div", "-1", "EditResult", "2147483648.00", true},
        TShownText{"ShortResult", "2", "Add", "3", "EditResult", "5", false},
        TShownText{"OperandOutOfRange", "-2147483649", "Add", "1", "EditError", NotANumber("-2147483649"), true},
        // Fits, with a few pixels to spare.
        TShownText{"Letters", "abc", "Add", "1", "EditError", NotANumber("abc"), false},
        TShownText{"LongOperand", QString(300, u'7'), "Add", "1", "EditError", NotANumber(QString(300, u'7')), true},
        TShownText{"MarkupAndBlanks", "<b>a   b</b>", "Add", "1", "EditError", NotANumber("<b>a   b</b>"), true},
        TShownText{"DivisionByZero", "1", "Div", "0", "EditError", "Error: Div by 0", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
