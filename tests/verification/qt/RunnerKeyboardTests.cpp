// The runner window for a keyboard-only user, over programs whose tests pass and whose tests fail:
// the focus starts on the tree, Enter and Enter on the keypad press the focused button as Space
// does, a key pressed again during the run changes nothing, and after the run the focus is back
// on the button unless the user has moved it meanwhile. The keys go where the focus is.
#include "tests/support/qt/Controls.h"
#include "tests/verification/RegisteredTests.h"
#include "verification/qt/GUITestRunner.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace quenby {
namespace {

constexpr int RunTimeoutMs = 120000;
const auto Registered = static_cast<int32_t>(test::RegisteredTestCount());

void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
}

class RunnerKeyboard : public ::testing::Test {
protected:
    void Show(TGUITestRunner& Runner)
    {
        Runner.show();
        Runner.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Runner));
    }

    static QWidget* Named(const TGUITestRunner& Runner, const char* Name)
    {
        return test::Control<QWidget>(Runner, Name);
    }

    // Waits for the run that is going on; answers whether it ended in time.
    static bool AwaitRunEnd(TGUITestRunner& Runner)
    {
        QSignalSpy Finished(&Runner, &TGUITestRunner::RunFinished);
        return !Runner.IsRunning() || Finished.wait(RunTimeoutMs);
    }

    // A run of every test, so that Run Failed has something to do when tests fail.
    static void RunAllFirst(TGUITestRunner& Runner)
    {
        QTest::mouseClick(test::Control<QPushButton>(Runner, "RunAll"), Qt::LeftButton);
        ASSERT_TRUE(AwaitRunEnd(Runner));
    }
};

TEST_F(RunnerKeyboard, StartsOnTheTree)
{
    TGUITestRunner Runner{QStringLiteral(QUENBY_TESTS)};
    Show(Runner);
    EXPECT_EQ(QApplication::focusWidget(), Named(Runner, "Tests"));
}

struct TPress {
    const char* Name;
    const char* Program;
    const char* Button;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    // A click of the mouse instead of the key.
    bool Click = false;
};

void PrintTo(const TPress& Case, std::ostream* Out) { *Out << Case.Name; }

class RunnerButtonKey : public RunnerKeyboard, public ::testing::WithParamInterface<TPress> {};

// Over the broken program a run of every test comes first, so that Run Failed is enabled and
// the button's run ends with tests failed again.
TEST_P(RunnerButtonKey, RunsAndTheFocusComesBackToTheButton)
{
    TGUITestRunner Runner{QString::fromUtf8(GetParam().Program)};
    Show(Runner);
    if (std::string(GetParam().Program) == BROKEN_QUENBY_TESTS) {
        RunAllFirst(Runner);
    }
    QWidget* Button = Named(Runner, GetParam().Button);
    Button->setFocus();
    if (GetParam().Click) {
        QTest::mouseClick(Button, Qt::LeftButton);
    } else {
        Press(GetParam().Key, GetParam().Modifiers);
    }
    ASSERT_TRUE(Runner.IsRunning()) << "the key started no run";
    ASSERT_TRUE(AwaitRunEnd(Runner));
    EXPECT_EQ(Runner.Totals().Run, std::string(GetParam().Button) == "RunFailed" ? 2 : Registered);
    EXPECT_TRUE(Button->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Button);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RunnerButtonKey,
    ::testing::Values(TPress{"ReturnOnRun", QUENBY_TESTS, "Run", Qt::Key_Return, Qt::NoModifier},
                      TPress{"KeypadEnterOnRunAll", QUENBY_TESTS, "RunAll", Qt::Key_Enter, Qt::KeypadModifier},
                      TPress{"SpaceOnRunAll", QUENBY_TESTS, "RunAll", Qt::Key_Space, Qt::NoModifier},
                      TPress{"SpaceOnRunAllThatFails", BROKEN_QUENBY_TESTS, "RunAll", Qt::Key_Space, Qt::NoModifier},
                      TPress{"ClickOnRunThatFails", BROKEN_QUENBY_TESTS, "Run", Qt::Key_unknown, Qt::NoModifier, true},
                      TPress{"SpaceOnRunFailedThatFailsAgain", BROKEN_QUENBY_TESTS, "RunFailed", Qt::Key_Space,
                             Qt::NoModifier}),
    [](const auto& Info) { return std::string(Info.param.Name); });

class RunnerProgramKeys : public RunnerKeyboard, public ::testing::WithParamInterface<const char*> {};

// The second Space reaches the control the run left the focus on: it neither stops the run nor
// toggles the check box of the tree's current item.
TEST_P(RunnerProgramKeys, ASecondSpaceDuringTheRunChangesNothing)
{
    TGUITestRunner Runner{QString::fromUtf8(GetParam())};
    Show(Runner);
    auto* Tests = test::Control<QTreeWidget>(Runner, "Tests");
    Tests->setCurrentItem(Tests->topLevelItem(1));
    QWidget* RunAll = Named(Runner, "RunAll");
    RunAll->setFocus();
    Press(Qt::Key_Space);
    ASSERT_TRUE(Runner.IsRunning());
    Press(Qt::Key_Space);
    EXPECT_TRUE(Runner.IsRunning()) << "the second Space stopped the run";
    ASSERT_TRUE(AwaitRunEnd(Runner));
    EXPECT_EQ(Runner.Totals().Run, Registered);
    for (int S = 0; S < Tests->topLevelItemCount(); ++S) {
        EXPECT_EQ(Qt::Checked, Tests->topLevelItem(S)->checkState(0)) << S;
    }
    EXPECT_EQ(QApplication::focusWidget(), RunAll);
}

TEST_P(RunnerProgramKeys, TheFocusTheUserMovesDuringTheRunStaysWhereTheUserPutIt)
{
    TGUITestRunner Runner{QString::fromUtf8(GetParam())};
    Show(Runner);
    Named(Runner, "RunAll")->setFocus();
    Press(Qt::Key_Space);
    ASSERT_TRUE(Runner.IsRunning());
    // From the tree, the first stop, back round to the report.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* Report = Named(Runner, "Report");
    ASSERT_EQ(QApplication::focusWidget(), Report);
    ASSERT_TRUE(AwaitRunEnd(Runner));
    EXPECT_EQ(QApplication::focusWidget(), Report);
}

INSTANTIATE_TEST_SUITE_P(Programs, RunnerProgramKeys, ::testing::Values(QUENBY_TESTS, BROKEN_QUENBY_TESTS),
                         [](const auto& Info) { return Info.index == 0 ? "Passing" : "Failing"; });

// The focus rests on the tree while the run lasts; from there the user tabs to Stop, and Stop
// disables itself as the run ends: the focus goes back to the button that started the run.
TEST_F(RunnerKeyboard, SpaceOnStopEndsTheRunAndTheFocusGoesBackToTheButtonThatStartedIt)
{
    TGUITestRunner Runner(QStringLiteral(HANGING_TEST_PROGRAM));
    Show(Runner);
    QWidget* RunAll = Named(Runner, "RunAll");
    RunAll->setFocus();
    Press(Qt::Key_Space);
    ASSERT_TRUE(Runner.IsRunning());
    ASSERT_EQ(QApplication::focusWidget(), Named(Runner, "Tests"));
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Named(Runner, "Stop"));
    Press(Qt::Key_Space);
    EXPECT_FALSE(Runner.IsRunning());
    EXPECT_EQ(QApplication::focusWidget(), RunAll);
}

} // namespace
} // namespace quenby
