// The runner window for keyboard and screen-reader users, with real key input, over programs
// whose tests pass and whose tests fail: where the focus starts, Tab and Shift+Tab through every
// stop and out of the report box, a run started by Space or a click that gives the focus back
// unless the user has moved it, a key pressed again during the run that changes nothing, Esc in
// the report box, and what an accessibility client reads of each control.
#include "gui/win32/support/MessageLoop.h"
#include "runtime/Utf.h"
#include "tests/support/win32/AccessibleClient.h"
#include "tests/support/win32/Controls.h"
#include "tests/support/win32/UserInput.h"
#include "tests/verification/RegisteredTests.h"
#include "verification/win32/GUITestRunner.h"
#include "verification/win32/GUITestRunnerIds.h"

#include <commctrl.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace quenby {
namespace {

constexpr ULONGLONG RunTimeoutMs = 120000;

const auto Registered = static_cast<int32_t>(test::RegisteredTestCount());

// The runner over Program, shown and in front, as a user starts it.
class RunnerWindow : public ::testing::Test {
protected:
    explicit RunnerWindow(const char* Program) : Runner{FromUtf8(Program)} { test::ShowInFront(Runner.Handle()); }

    HWND Item(int Id) const { return test::Control(Runner.Handle(), Id); }
    bool LooksDefault(int Id) const { return test::LooksDefault(Item(Id)); }
    void TabTo(int Id)
    {
        for (int I = 0; I < 8 && GetFocus() != Item(Id); ++I) {
            test::PressKey(VK_TAB);
        }
        ASSERT_EQ(GetFocus(), Item(Id));
    }
    // Pumps until the run is over; answers whether the focus was somewhere all along.
    bool AwaitRunEnd()
    {
        bool FocusSomewhere = true;
        const ULONGLONG Deadline = GetTickCount64() + RunTimeoutMs;
        while (Runner.IsRunning() && GetTickCount64() < Deadline) {
            FocusSomewhere = FocusSomewhere && GetFocus() != nullptr;
            test::PumpMessages(20);
        }
        EXPECT_FALSE(Runner.IsRunning());
        return FocusSomewhere;
    }

    // 1 unchecked, 2 checked, 3 partly checked: every item of the tree, each suite before its tests.
    std::vector<UINT> Checks() const
    {
        const HWND Tests = Item(IDC_TESTS);
        std::vector<UINT> Found;
        for (auto Suite = TreeView_GetRoot(Tests); Suite != nullptr; Suite = TreeView_GetNextSibling(Tests, Suite)) {
            Found.push_back(TreeView_GetItemState(Tests, Suite, TVIS_STATEIMAGEMASK) >> 12U);
            for (auto Child = TreeView_GetChild(Tests, Suite); Child != nullptr;
                 Child = TreeView_GetNextSibling(Tests, Child)) {
                Found.push_back(TreeView_GetItemState(Tests, Child, TVIS_STATEIMAGEMASK) >> 12U);
            }
        }
        return Found;
    }

    TGUITestRunner Runner;
};

// Over a program with failing tests.
class RunnerKeyboard : public RunnerWindow {
protected:
    RunnerKeyboard() : RunnerWindow(BROKEN_QUENBY_TESTS) {}
};

TEST_F(RunnerKeyboard, StartsOnTheTreeAndTabVisitsEveryStopAndLeavesTheReportBothWays)
{
    ASSERT_EQ(GetForegroundWindow(), Runner.Handle()) << "the keys would go elsewhere";
    EXPECT_EQ(GetFocus(), Item(IDC_TESTS));
    for (const int Id : {IDC_RUN, IDC_RUNALL, IDC_REPORT, IDC_TESTS}) {
        test::PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), Item(Id)) << "Tab onto " << Id;
    }
    for (const int Id : {IDC_REPORT, IDC_RUNALL, IDC_RUN, IDC_TESTS}) {
        test::PressKey(VK_TAB, test::WithShift);
        EXPECT_EQ(GetFocus(), Item(Id)) << "Shift+Tab onto " << Id;
    }
}

TEST_F(RunnerKeyboard, ShowsTheDefaultButtonLookOnTheFocusedButtonOnly)
{
    TabTo(IDC_RUNALL);
    EXPECT_TRUE(LooksDefault(IDC_RUNALL));
    EXPECT_FALSE(LooksDefault(IDC_RUN));
    test::PressKey(VK_TAB);
    EXPECT_FALSE(LooksDefault(IDC_RUNALL)) << "with the focus in the report box";
    test::ClickOn(Item(IDC_RUN));
    // The run the click starts gives the focus back to Run as it ends; the user then clicks the tree.
    AwaitRunEnd();
    EXPECT_TRUE(LooksDefault(IDC_RUN));
    // Given the focus otherwise than by Tab (a mouse button held down on it), the run's own
    // buttons take the look too; Run Failed has something to do now.
    SetFocus(Item(IDC_RUNFAILED));
    test::PumpMessages();
    EXPECT_TRUE(LooksDefault(IDC_RUNFAILED));
    EXPECT_FALSE(LooksDefault(IDC_RUN));
    test::ClickOn(Item(IDC_TESTS));
    EXPECT_FALSE(LooksDefault(IDC_RUNFAILED)) << "with the focus in the tree";
}

TEST_F(RunnerKeyboard, SpaceOnRunAllRunsAndTheFocusIsNeverNowhereAndComesBack)
{
    TabTo(IDC_RUNALL);
    test::PressKey(VK_SPACE);
    EXPECT_TRUE(AwaitRunEnd()) << "the focus was on no control during the run";
    EXPECT_EQ(Runner.Totals().Run, static_cast<int32_t>(test::RegisteredTestCount()));
    EXPECT_EQ(GetFocus(), Item(IDC_RUNALL));
    test::PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), Item(IDC_RUNFAILED))
        << "Tab goes on from where the focus came back, to Run Failed: tests failed";
}

struct TButtonCase {
    const char* Name;
    int Id;
    // A click of the mouse instead of Space.
    bool Click;
    int32_t Ran;
};

void PrintTo(const TButtonCase& Case, std::ostream* Out) { *Out << Case.Name; }

class RunnerButtonAfterFailures : public RunnerKeyboard, public ::testing::WithParamInterface<TButtonCase> {};

// After a run in which tests failed, Run Failed too has something to do; the button's own run
// fails again, and the focus comes back to the button, enabled.
TEST_P(RunnerButtonAfterFailures, RunsAndTheFocusComesBackToTheButton)
{
    test::Click(Item(IDC_RUNALL));
    AwaitRunEnd();
    ASSERT_NE(IsWindowEnabled(Item(IDC_RUNFAILED)), FALSE);
    if (GetParam().Click) {
        test::ClickOn(Item(GetParam().Id));
    } else {
        TabTo(GetParam().Id);
        test::PressKey(VK_SPACE);
    }
    EXPECT_TRUE(AwaitRunEnd()) << "the focus was on no control during the run";
    EXPECT_EQ(Runner.Totals().Run, GetParam().Ran);
    EXPECT_NE(IsWindowEnabled(Item(GetParam().Id)), FALSE);
    EXPECT_EQ(GetFocus(), Item(GetParam().Id));
}

INSTANTIATE_TEST_SUITE_P(Buttons, RunnerButtonAfterFailures,
                         ::testing::Values(TButtonCase{"SpaceOnRunAll", IDC_RUNALL, false, Registered},
                                           TButtonCase{"SpaceOnRunFailed", IDC_RUNFAILED, false, 2},
                                           TButtonCase{"ClickOnRun", IDC_RUN, true, Registered}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class RunnerProgramKeys : public RunnerWindow, public ::testing::WithParamInterface<const char*> {
protected:
    RunnerProgramKeys() : RunnerWindow(GetParam()) {}
};

// The second Space reaches the control the run left the focus on: it neither stops the run nor
// toggles the check box of the tree's selected item.
TEST_P(RunnerProgramKeys, ASecondSpaceDuringTheRunChangesNothing)
{
    const HWND Tests = Item(IDC_TESTS);
    TreeView_SelectItem(Tests, TreeView_GetNextSibling(Tests, TreeView_GetRoot(Tests)));
    const std::vector<UINT> Before = Checks();
    TabTo(IDC_RUNALL);
    test::PressKey(VK_SPACE);
    ASSERT_TRUE(Runner.IsRunning());
    test::PressKey(VK_SPACE);
    EXPECT_TRUE(AwaitRunEnd());
    EXPECT_EQ(Runner.Totals().Run, Registered) << "the second Space stopped the run";
    EXPECT_EQ(Checks(), Before);
    EXPECT_EQ(GetFocus(), Item(IDC_RUNALL));
}

INSTANTIATE_TEST_SUITE_P(Programs, RunnerProgramKeys, ::testing::Values(QUENBY_TESTS, BROKEN_QUENBY_TESTS),
                         [](const auto& Info) { return Info.index == 0 ? "Passing" : "Failing"; });

// A run that lasts until the user has moved the focus: its second test takes a second and a half.
class RunnerSlowRun : public RunnerWindow {
protected:
    RunnerSlowRun() : RunnerWindow(HANGING_TEST_PROGRAM) {}
    void SetUp() override { SetEnvironmentVariableW(L"QUENBY_TEST_WAKES_AFTER_MS", L"1500"); }
    void TearDown() override { SetEnvironmentVariableW(L"QUENBY_TEST_WAKES_AFTER_MS", nullptr); }
};

TEST_F(RunnerSlowRun, TheFocusTheUserMovesDuringTheRunStaysWhereTheUserPutIt)
{
    TabTo(IDC_RUNALL);
    test::PressKey(VK_SPACE);
    ASSERT_TRUE(Runner.IsRunning());
    // From the tree, the first stop, back round to the report.
    test::PressKey(VK_TAB, test::WithShift);
    ASSERT_EQ(GetFocus(), Item(IDC_REPORT));
    ASSERT_TRUE(Runner.IsRunning());
    AwaitRunEnd();
    EXPECT_EQ(Runner.Totals().Passed, 3);
    EXPECT_EQ(GetFocus(), Item(IDC_REPORT));
}

// Stop disables itself as the run ends: the focus it had goes back to the button that started
// the run, never to nothing.
TEST(RunnerKeyboardStop, SpaceOnStopEndsTheRunAndTheFocusGoesBackToTheButtonThatStartedIt)
{
    TGUITestRunner Runner(FromUtf8(HANGING_TEST_PROGRAM));
    test::ShowInFront(Runner.Handle());
    const auto Item = [&Runner](int Id) { return test::Control(Runner.Handle(), Id); };
    for (int I = 0; I < 8 && GetFocus() != Item(IDC_RUNALL); ++I) {
        test::PressKey(VK_TAB);
    }
    ASSERT_EQ(GetFocus(), Item(IDC_RUNALL));
    test::PressKey(VK_SPACE);
    ASSERT_TRUE(Runner.IsRunning());
    for (int I = 0; I < 8 && GetFocus() != Item(IDC_STOP); ++I) {
        test::PressKey(VK_TAB);
    }
    ASSERT_EQ(GetFocus(), Item(IDC_STOP));
    test::PressKey(VK_SPACE);
    EXPECT_FALSE(Runner.IsRunning());
    EXPECT_EQ(GetFocus(), Item(IDC_RUNALL));
}

LRESULT CALLBACK CountCloses(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR /*Id*/, DWORD_PTR Count)
{
    if (Message == WM_CLOSE) {
        ++*reinterpret_cast<int*>(Count);
    }
    return DefSubclassProc(Window, Message, WParam, LParam);
}

TEST_F(RunnerKeyboard, EscapeInTheReportBoxClosesNothing)
{
    int Closes = 0;
    SetWindowSubclass(Runner.Handle(), &CountCloses, 1, reinterpret_cast<DWORD_PTR>(&Closes));
    TabTo(IDC_REPORT);
    test::PressKey(VK_ESCAPE);
    EXPECT_EQ(Closes, 0);
    EXPECT_EQ(GetFocus(), Item(IDC_REPORT));
    RemoveWindowSubclass(Runner.Handle(), &CountCloses, 1);
}

struct TSpokenCase {
    const char* Control;
    int Id;
    const wchar_t* Name;
    LONG Role;
    // Before any run, Run Failed and Stop have nothing to do.
    bool Available = true;
};

void PrintTo(const TSpokenCase& Case, std::ostream* Out) { *Out << Case.Control; }

class SpokenRunnerControl : public RunnerKeyboard, public ::testing::WithParamInterface<TSpokenCase> {};

TEST_P(SpokenRunnerControl, TellsWhatItIs)
{
    const test::TSpoken Spoken = test::Speak(Item(GetParam().Id));
    EXPECT_EQ(Spoken.Name, GetParam().Name);
    EXPECT_EQ(Spoken.Role, GetParam().Role);
    EXPECT_EQ(Spoken.State & STATE_SYSTEM_INVISIBLE, 0);
    EXPECT_EQ((Spoken.State & STATE_SYSTEM_UNAVAILABLE) == 0, GetParam().Available);
}

INSTANTIATE_TEST_SUITE_P(Runner, SpokenRunnerControl,
                         ::testing::Values(TSpokenCase{"Tests", IDC_TESTS, L"Tests", ROLE_SYSTEM_OUTLINE},
                                           TSpokenCase{"Run", IDC_RUN, L"Run", ROLE_SYSTEM_PUSHBUTTON},
                                           TSpokenCase{"RunAll", IDC_RUNALL, L"Run All", ROLE_SYSTEM_PUSHBUTTON},
                                           TSpokenCase{"RunFailed", IDC_RUNFAILED, L"Run Failed",
                                                       ROLE_SYSTEM_PUSHBUTTON, false},
                                           TSpokenCase{"Stop", IDC_STOP, L"Stop", ROLE_SYSTEM_PUSHBUTTON, false},
                                           TSpokenCase{"Progress", IDC_PROGRESS, L"Progress", ROLE_SYSTEM_PROGRESSBAR},
                                           TSpokenCase{"Counts", IDC_COUNTS, L"Counts", ROLE_SYSTEM_STATICTEXT},
                                           TSpokenCase{"Report", IDC_REPORT, L"Failures", ROLE_SYSTEM_TEXT}),
                         [](const auto& Info) { return std::string(Info.param.Control); });

TEST_F(RunnerKeyboard, SaysAButtonsCaptionAsItsName)
{
    for (const int Id : {IDC_RUN, IDC_RUNALL, IDC_RUNFAILED, IDC_STOP}) {
        SetWindowTextW(Item(Id), L"Renamed");
        EXPECT_EQ(test::Speak(Item(Id)).Name, L"Renamed") << "button " << Id;
    }
}

TEST_F(RunnerKeyboard, ReadsTheCountsAndTheReportAfterARunAndTheDisabledButtonsDuringIt)
{
    test::Click(Item(IDC_RUNALL));
    ASSERT_TRUE(Runner.IsRunning());
    EXPECT_NE(test::Speak(Item(IDC_RUN)).State & STATE_SYSTEM_UNAVAILABLE, 0);
    AwaitRunEnd();
    EXPECT_EQ(test::Speak(Item(IDC_RUN)).State & STATE_SYSTEM_UNAVAILABLE, 0);
    EXPECT_EQ(test::Speak(Item(IDC_COUNTS)).Value, WideText(ReadWindowText(Item(IDC_COUNTS))));
    const std::wstring Report = test::Speak(Item(IDC_REPORT)).Value;
    EXPECT_FALSE(Report.empty());
    EXPECT_EQ(Report, WideText(ReadWindowText(Item(IDC_REPORT))));
}

} // namespace
} // namespace quenby
