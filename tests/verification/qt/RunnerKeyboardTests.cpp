// The runner window for a keyboard-only user: the focus starts on the tree, Enter and Enter on
// the keypad press the focused button as Space does, and after the run the focus is back on it.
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

class RunnerKeyboard : public ::testing::Test {
protected:
    RunnerKeyboard()
    {
        Runner.show();
        Runner.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Runner));
    }

    QWidget* Named(const char* Name) { return test::Control<QWidget>(Runner, Name); }

    TGUITestRunner Runner{QStringLiteral(QUENBY_TESTS)};
};

TEST_F(RunnerKeyboard, StartsOnTheTree) { EXPECT_EQ(QApplication::focusWidget(), Named("Tests")); }

struct TPress {
    const char* Name;
    const char* Button;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};

void PrintTo(const TPress& Case, std::ostream* Out) { *Out << Case.Name; }

class RunnerButtonKey : public RunnerKeyboard, public ::testing::WithParamInterface<TPress> {};

TEST_P(RunnerButtonKey, RunsAndTheFocusComesBackToTheButton)
{
    QWidget* Button = Named(GetParam().Button);
    Button->setFocus();
    QSignalSpy Finished(&Runner, &TGUITestRunner::RunFinished);
    QTest::keyClick(Button, GetParam().Key, GetParam().Modifiers);
    ASSERT_TRUE(Runner.IsRunning()) << "the key started no run";
    ASSERT_TRUE(Finished.wait(RunTimeoutMs));
    EXPECT_EQ(Runner.Totals().Run, static_cast<int32_t>(test::RegisteredTestCount()));
    EXPECT_EQ(QApplication::focusWidget(), Button);
}

INSTANTIATE_TEST_SUITE_P(Keys, RunnerButtonKey,
                         ::testing::Values(TPress{"ReturnOnRun", "Run", Qt::Key_Return, Qt::NoModifier},
                                           TPress{"KeypadEnterOnRunAll", "RunAll", Qt::Key_Enter, Qt::KeypadModifier},
                                           TPress{"SpaceOnRunAll", "RunAll", Qt::Key_Space, Qt::NoModifier}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The focus leaves Run All for Stop while the run lasts, and Stop disables itself as the run ends:
// the focus goes back to the button that started the run.
TEST(RunnerKeyboardStop, SpaceOnStopEndsTheRunAndTheFocusGoesBackToTheButtonThatStartedIt)
{
    TGUITestRunner Runner(QStringLiteral(HANGING_TEST_PROGRAM));
    Runner.show();
    Runner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Runner));
    auto* RunAll = test::Control<QWidget>(Runner, "RunAll");
    RunAll->setFocus();
    QTest::keyClick(RunAll, Qt::Key_Space);
    ASSERT_TRUE(Runner.IsRunning());
    auto* Stop = test::Control<QWidget>(Runner, "Stop");
    ASSERT_EQ(QApplication::focusWidget(), Stop);
    QTest::keyClick(Stop, Qt::Key_Space);
    EXPECT_FALSE(Runner.IsRunning());
    EXPECT_EQ(QApplication::focusWidget(), RunAll);
}

} // namespace
} // namespace quenby
