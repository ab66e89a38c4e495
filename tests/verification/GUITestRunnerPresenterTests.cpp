// What every runner window shows, without a toolkit: the runner's presenter over a recording
// view, fed with a child's output as it would arrive - in pieces, with Windows line ends, with
// other output among the events, and cut off by a child that dies.
#include "verification/RunnerModel/GUITestRunnerPresenter.h"
#include "verification/RunnerModel/GUITestRunnerViewIntf.h"
#include "verification/RunnerModel/RunnerEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quenby {
namespace {

using TState = TTestTree::TState;
using TOutcome = TRunnerEvent::TOutcome;

using TBar = IGUITestRunnerView::TBar;
using TCheck = TTestTree::TCheck;
using TChoice = TGUITestRunnerPresenter::TChoice;
using TControl = IGUITestRunnerView::TControl;

// Stands in for the window: it keeps what the presenter shows in public fields, which the tests
// read back. The fixture lists three tests in two suites and then drives the presenter as a window
// would: StartRun answers the child's arguments, Read takes its output, and ChildExited,
// ChildCrashed, ChildNotStarted or StopRun ends the run. No child is started; the event lines are
// made with TRunnerEvent's own Format. Clicks, output and endings that come at the wrong moment
// are tried too, and must change nothing.
class TRecordingView final : public IGUITestRunnerView {
public:
    TRecordingView() = default;

    void ShowTree(const std::vector<TListedSuite>& ASuites) override
    {
        // A new tree drops the results and checks kept for the old one, since their indexes would
        // point at other tests. Until the presenter shows them again, Checks gives "?" and Result
        // gives "-".
        Suites = ASuites;
        Results.clear();
        SuiteChecks.clear();
        TestChecks.clear();
    }
    void ShowSuiteCheck(std::size_t Suite, TCheck Check) override { SuiteChecks[Suite] = Check; }
    void ShowTestCheck(TTestTree::TIndex Index, bool Checked) override
    {
        TestChecks[{Index.Suite, Index.Test}] = Checked;
    }
    void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TState State) override
    {
        // A later result for the same test replaces the earlier one, so only the latest text and
        // state can be read back, not the steps in between.
        Results[{Index.Suite, Index.Test}] = {std::u16string(Text), State};
    }
    void ShowProgress(int32_t AValue, int32_t AMaximum, TBar ABar) override
    {
        Value = AValue;
        Maximum = AMaximum;
        Bar = ABar;
    }
    void ShowCounts(std::u16string_view Text) override { Counts = Text; }
    void ShowReport(std::u16string_view Text) override { Report = Text; }
    void EnableButton(TControl Button, bool AEnabled) override
    {
        // A button disabled under the focus would leave it nowhere, or push it on to whatever follows.
        EXPECT_TRUE(AEnabled || Button != FocusedControl) << "a button disabled with the focus on it";
        Enabled[Button] = AEnabled;
    }
    [[nodiscard]] TControl Focused() const override { return FocusedControl; }
    void FocusOn(TControl Control) override
    {
        // The tree and the report take the focus at any time, a button only while enabled. So
        // after a run the presenter has to enable a button before it gives the focus back to it.
        EXPECT_TRUE(Control == TControl::Tests || Control == TControl::Report || Enabled[Control])
            << "the focus given to a disabled button";
        FocusedControl = Control;
    }

    // Run and Run All disabled, Stop enabled; and the reverse.
    [[nodiscard]] bool Running() const
    {
        // All three buttons are checked, so a half-made change is neither Running nor Idle. The
        // lookup by at needs an entry for each button, which Enabled has from the start.
        return !Enabled.at(TControl::Run) && !Enabled.at(TControl::RunAll) && Enabled.at(TControl::Stop);
    }
    [[nodiscard]] bool Idle() const
    {
        return Enabled.at(TControl::Run) && Enabled.at(TControl::RunAll) && !Enabled.at(TControl::Stop);
    }
    [[nodiscard]] bool RunFailed() const { return Enabled.at(TControl::RunFailed); }

    [[nodiscard]] std::u16string Result(std::size_t Suite, std::size_t Test) const
    {
        const auto Found = Results.find({Suite, Test});
        // "-" means the presenter never showed this test, while an empty text means it did show
        // it, with no result. ANewRunStartsAfresh relies on the difference.
        return Found == Results.end() ? u"-" : Found->second.first;
    }
    // The check boxes as shown: each suite's, then its tests' ("1" checked, "0" not).
    [[nodiscard]] std::string Checks() const
    {
        // Each suite gives its letter, its tests' digits and a space, the last suite too. With One
        // checked, Two unchecked and the second suite checked, the text is "P10 C1 ". A box never
        // shown gives "?", so a missing call cannot pass for an unchecked box.
        std::string Text;
        for (std::size_t S = 0; S < Suites.size(); ++S) {
            const auto Suite = SuiteChecks.find(S);
            Text += Suite == SuiteChecks.end()         ? "?"
                    : Suite->second == TCheck::Checked ? "C"
                    : Suite->second == TCheck::Partly  ? "P"
                                                       : "U";
            for (std::size_t T = 0; T < Suites[S].Tests.size(); ++T) {
                const auto Test = TestChecks.find({S, T});
                Text += Test == TestChecks.end() ? "?" : Test->second ? "1" : "0";
            }
            Text += ' ';
        }
        return Text;
    }

    std::vector<TListedSuite> Suites;
    std::map<std::size_t, TCheck> SuiteChecks;
    std::map<std::pair<std::size_t, std::size_t>, bool> TestChecks;
    std::map<std::pair<std::size_t, std::size_t>, std::pair<std::u16string, TState>> Results;
    // These starting values differ from what the first test expects after the listing (0, 3 and an
    // empty bar), so a presenter that never called ShowProgress would be noticed.
    int32_t Value = -1;
    int32_t Maximum = -1;
    TBar Bar = TBar::Failing;
    std::u16string Counts;
    std::u16string Report;
    // Enabled before the presenter says otherwise.
    std::map<TControl, bool> Enabled{
        {TControl::Run, true}, {TControl::RunAll, true}, {TControl::RunFailed, true}, {TControl::Stop, true}};
    // The user or the presenter moves it.
    TControl FocusedControl = TControl::Tests;
};

// The tests join such events with nothing between them and rely on Format to end each line.
std::string Start(const char* Suite, const char* Test)
{
    return TRunnerEvent{TRunnerEvent::TKind::Start, Suite, Test, {}, {}}.Format();
}
// The text may hold line breaks of its own: "expected: <3>\nbut was: <4>" has to come back as two
// lines in the report, though the events themselves are read line by line.
std::string Failure(const char* Text) { return TRunnerEvent{TRunnerEvent::TKind::Failure, {}, {}, Text, {}}.Format(); }
std::string End(const char* Suite, const char* Test, TOutcome Outcome)
{
    return TRunnerEvent{TRunnerEvent::TKind::End, Suite, Test, {}, Outcome}.Format();
}

// Puts a CR before every LF, so "a\nb" becomes "a\r\nb". The text must not hold CR LF already, or
// the CR would be doubled.
std::string WithWindowsLineEnds(const std::string& Text)
{
    std::string Result;
    for (const char C : Text) {
        Result += C == '\n' ? "\r\n" : std::string(1, C);
    }
    return Result;
}

class RunnerPresenter : public testing::Test {
protected:
    // The text has the form of GoogleTest's own test list: a suite ends in a dot and its tests are
    // indented below it. It fixes the indexes used throughout: A.One is {0, 0}, A.Two is {0, 1}
    // and B.Three is {1, 0}.
    RunnerPresenter() { Presenter.Listed("A.\n  One\n  Two\nB.\n  Three\n"); }

    [[nodiscard]] bool CountsSay(const std::u16string& Part) const
    {
        // Finds the part anywhere in the line. Callers close a number with a space, as in "Tests:
        // 2 ", so that 20 would not match.
        return View.Counts.find(Part) != std::u16string::npos;
    }

    // The view is declared before the presenter, which is built on it: members are made in this
    // order and destroyed in reverse, so the view is there for the presenter's whole life.
    TRecordingView View;
    TGUITestRunnerPresenter Presenter{View, u"QuenbyTests"};
};

TEST_F(RunnerPresenter, ListsTheTestsAllCheckedAndCountsThemBeforeTheFirstRun)
{
    ASSERT_EQ(2U, View.Suites.size());
    EXPECT_EQ(u"B", View.Suites[1].Name);
    EXPECT_EQ((std::vector<std::u16string>{u"One", u"Two"}), View.Suites[0].Tests);
    EXPECT_EQ("C11 C1 ", View.Checks());
    EXPECT_EQ(u"Tests: 3    Run: 0    Passed: 0    Failures: 0    Errors: 0    Time: 0.000 s", View.Counts);
    // No verdict yet, and the window says why.
    EXPECT_EQ(TBar::Empty, View.Bar);
    EXPECT_EQ(0, View.Value);
    // The maximum is the number of tests a run would have, so the bar has its full length before
    // anything starts.
    EXPECT_EQ(3, View.Maximum);
    EXPECT_EQ(u"No test has run yet.", View.Report);
    EXPECT_TRUE(View.Idle());
    EXPECT_FALSE(View.RunFailed());
    EXPECT_FALSE(Presenter.IsRunning());
}

TEST_F(RunnerPresenter, SaysSoWhenTheProgramCannotBeListed)
{
    // The fixture has listed three tests already, so the empty tree and the zero count show that a
    // failed listing also clears the one before.
    Presenter.Listed(std::nullopt);
    EXPECT_TRUE(View.Suites.empty());
    EXPECT_EQ(u"Could not list the tests of QuenbyTests.", View.Report);
    EXPECT_TRUE(CountsSay(u"Tests: 0 "));
    EXPECT_EQ(TBar::Empty, View.Bar);
    // With nothing to run the maximum is 1 instead of 0, and the value stays 0, so the bar has a
    // range and still shows empty.
    EXPECT_EQ(1, View.Maximum);
}

TEST_F(RunnerPresenter, RunAllAsksForEveryTestAndRunTheCheckedOnes)
{
    // A run of everything needs no filter. StartRun answers an optional list: the child's
    // arguments when a run begins, nothing when it is refused.
    EXPECT_EQ(std::vector<std::string>{"--child"}, Presenter.StartRun(TChoice::All));
    // Ends the first run. Without this the click below would be ignored and the second StartRun
    // refused.
    Presenter.ChildExited(0);
    Presenter.ToggleTest({0, 1});
    EXPECT_EQ((std::vector<std::string>{"--child", "--gtest_filter=A.One:B.Three"}),
              Presenter.StartRun(TChoice::Checked));
    EXPECT_EQ(2, View.Maximum);
    EXPECT_TRUE(CountsSay(u"Tests: 2 "));
}

// Clicks on check boxes, a test as {suite, test} and a suite as {suite, -1}, and the boxes shown
// after them: per suite "C" checked, "P" partly, "U" unchecked, then per test "1" or "0".
struct TToggleCase {
    const char* Name;
    // The test number is signed so that -1 can stand for a click on the suite itself; the loop
    // below turns it into an index only once it is known not to be negative.
    std::vector<std::pair<std::size_t, int>> Clicks;
    const char* Shown;
};

// Building on the fixture gives each row a fresh presenter with every box checked, "C11 C1 ",
// before its first click.
class RunnerPresenterToggle : public RunnerPresenter, public testing::WithParamInterface<TToggleCase> {};

TEST_P(RunnerPresenterToggle, ShowsTheChecksThePresenterDecides)
{
    for (const auto& [Suite, Item] : GetParam().Clicks) {
        if (Item < 0) {
            Presenter.ToggleSuite(Suite);
        } else {
            Presenter.ToggleTest({Suite, static_cast<std::size_t>(Item)});
        }
    }
    EXPECT_EQ(GetParam().Shown, View.Checks());
}

// The rows follow one rule for suites: a click unchecks a fully checked suite and checks any
// other. For {0, 0}, {0, 1}, {0, -1} the boxes of the first suite go from "C11" to "P01", "U00"
// and back to "C11". The names become part of the test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Clicks, RunnerPresenterToggle,
    testing::Values(TToggleCase{"ATestTurnsOverAndItsSuiteIsPartlyChecked", {{0, 1}}, "P10 C1 "},
                    TToggleCase{"ATestTurnsBack", {{0, 1}, {0, 1}}, "C11 C1 "},
                    TToggleCase{"ACheckedSuiteUnchecksAllItsTests", {{1, -1}}, "C11 U0 "},
                    TToggleCase{"AnUncheckedSuiteChecksAllItsTests", {{0, 0}, {0, 1}, {0, -1}}, "C11 C1 "},
                    TToggleCase{"APartlyCheckedSuiteChecksAllItsTests", {{0, 1}, {0, -1}}, "C11 C1 "},
                    TToggleCase{"TheLastTestUncheckedUnchecksItsSuite", {{0, 0}, {0, 1}}, "U00 C1 "}),
    [](const testing::TestParamInfo<TToggleCase>& Info) { return Info.param.Name; });

TEST_F(RunnerPresenter, NoCheckedTestMeansNoRunAndNoVerdict)
{
    // Both suites start checked, so one click on each leaves no test checked.
    Presenter.ToggleSuite(0);
    Presenter.ToggleSuite(1);
    EXPECT_FALSE(Presenter.StartRun(TChoice::Checked));
    EXPECT_FALSE(Presenter.IsRunning());
    EXPECT_EQ(u"No test is checked.", View.Report);
    EXPECT_EQ(TBar::Empty, View.Bar);
    EXPECT_EQ(0, View.Value);
    // The refused run still resets the progress: the bar is empty over a maximum of 1, and the
    // counts say 0 tests instead of the 3 listed.
    EXPECT_EQ(1, View.Maximum);
    EXPECT_TRUE(CountsSay(u"Tests: 0    Run: 0 "));
}

TEST_F(RunnerPresenter, TheBarIsGreenOnlyOnceTestsRanAndAllPassed)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    // Starting gives no verdict. The bar turns green with the first test that passes, and its
    // value counts finished tests, 1 of 3 after A.One.
    EXPECT_EQ(TBar::Empty, View.Bar);
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed));
    EXPECT_EQ(TBar::Passing, View.Bar);
    EXPECT_EQ(1, View.Value);
    Presenter.Read(Start("A", "Two") + End("A", "Two", TOutcome::Passed) + Start("B", "Three") +
                   End("B", "Three", TOutcome::Passed));
    Presenter.ChildExited(0);
    EXPECT_EQ(TBar::Passing, View.Bar);
    EXPECT_EQ(3, View.Value);
    EXPECT_EQ(3, View.Maximum);
    // Said in words too, with the count from the run.
    EXPECT_EQ(u"All 3 tests passed.", View.Report);
}

TEST_F(RunnerPresenter, NoSecondRunWhileOneGoesOn)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    EXPECT_TRUE(View.Running());
    EXPECT_FALSE(Presenter.StartRun(TChoice::All));
    // The run ends with its child even though no test reported anything, and the buttons go back,
    // so a new run can start.
    Presenter.ChildExited(0);
    EXPECT_TRUE(View.Idle());
    EXPECT_TRUE(Presenter.StartRun(TChoice::All));
}

TEST_F(RunnerPresenter, TheCheckBoxesStayAsTheyAreWhileARunGoesOn)
{
    Presenter.ToggleTest({0, 1});
    ASSERT_TRUE(Presenter.StartRun(TChoice::Checked));
    // These three clicks must be ignored. If they counted, the boxes would go from "P10 C1 " to
    // "C11 C1 ", "C11 U0 " and "P01 U0 ".
    Presenter.ToggleSuite(0);
    Presenter.ToggleSuite(1);
    Presenter.ToggleTest({0, 0});
    EXPECT_EQ("P10 C1 ", View.Checks());
    Presenter.ChildExited(1);
    // The same click on the second suite works again once the child has exited.
    Presenter.ToggleSuite(1);
    EXPECT_EQ("P10 U0 ", View.Checks());
}

// Where the focus is when a run begins, where the user moves it during the run (None: nowhere),
// whether A.One fails again, and where the focus is after the run. Before it, A.One failed.
struct TFocusCase {
    const char* Name;
    TChoice Choice;
    TControl Before;
    TControl During;
    bool FailsAgain;
    TControl After;
};

class RunnerPresenterFocus : public RunnerPresenter, public testing::WithParamInterface<TFocusCase> {
protected:
    // Leaves a finished run behind in which only A.One failed, so that Run Failed is enabled and
    // can hold the focus when a case begins. The base fixture has listed the tests by then.
    RunnerPresenterFocus()
    {
        EXPECT_TRUE(Presenter.StartRun(TChoice::All));
        Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Failed) + Start("A", "Two") +
                       End("A", "Two", TOutcome::Passed) + Start("B", "Three") + End("B", "Three", TOutcome::Passed));
        Presenter.ChildExited(1);
    }
};

TEST_P(RunnerPresenterFocus, RestsOnTheTreeDuringTheRunAndGoesBackToTheButtonUnlessTheUserMovedIt)
{
    const TFocusCase& Case = GetParam();
    ASSERT_TRUE(View.RunFailed());
    // Set directly, as a user's click would, without going through the check in FocusOn.
    View.FocusedControl = Case.Before;
    ASSERT_TRUE(Presenter.StartRun(Case.Choice));
    // The button that started the run is about to be disabled, so the focus moves to the tree
    // first; EnableButton reports it otherwise. Focus on the report is left where it is.
    EXPECT_EQ(Case.Before == TControl::Report ? TControl::Report : TControl::Tests, View.Focused());
    const TOutcome Outcome = Case.FailsAgain ? TOutcome::Failed : TOutcome::Passed;
    Presenter.Read(Start("A", "One") + End("A", "One", Outcome));
    // Run Failed starts A.One alone, so the other two tests send events only in the other kinds of
    // run.
    if (Case.Choice != TChoice::Failed) {
        Presenter.Read(Start("A", "Two") + End("A", "Two", TOutcome::Passed) + Start("B", "Three") +
                       End("B", "Three", TOutcome::Passed));
    }
    if (Case.During == TControl::None) {
        Presenter.ChildExited(Case.FailsAgain ? 1 : 0);
    } else {
        // Goes through FocusOn, so this also checks that Stop is enabled while the run goes on.
        View.FocusOn(Case.During);
        if (Case.During == TControl::Stop) {
            // Stopping ends the run by itself, so no ChildExited follows in this case.
            ASSERT_TRUE(Presenter.StopRun());
        } else {
            Presenter.ChildExited(Case.FailsAgain ? 1 : 0);
        }
    }
    EXPECT_TRUE(View.Idle());
    // A.One is the only test that can fail here, so Run Failed is enabled afterwards just when it
    // failed again.
    EXPECT_EQ(Case.FailsAgain, View.RunFailed());
    EXPECT_EQ(Case.After, View.Focused());
}

// In StoppedWithStop the focus goes from Run All to the tree at the start, to Stop by the user,
// and back to Run All at the end, because Stop is then disabled. In MovedToTheReport the user's
// choice is kept, since the report can hold the focus after the run as well.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunnerPresenterFocus,
    testing::Values(
        TFocusCase{"Run", TChoice::Checked, TControl::Run, TControl::None, false, TControl::Run},
        TFocusCase{"RunAllThatFails", TChoice::All, TControl::RunAll, TControl::None, true, TControl::RunAll},
        TFocusCase{"RunFailedThatFailsAgain", TChoice::Failed, TControl::RunFailed, TControl::None, true,
                   TControl::RunFailed},
        // Run Failed has nothing left to do: the focus stays where it rested.
        TFocusCase{"RunFailedThatPasses", TChoice::Failed, TControl::RunFailed, TControl::None, false, TControl::Tests},
        TFocusCase{"MovedToTheReport", TChoice::All, TControl::RunAll, TControl::Report, true, TControl::Report},
        TFocusCase{"StoppedWithStop", TChoice::All, TControl::RunAll, TControl::Stop, true, TControl::RunAll},
        // A click on Run All with the focus elsewhere (the mouse, on Windows) leaves the focus there.
        TFocusCase{"StartedFromTheReport", TChoice::All, TControl::Report, TControl::None, true, TControl::Report},
        TFocusCase{"StartedFromTheTreeAndStopped", TChoice::All, TControl::Tests, TControl::Stop, true,
                   TControl::Tests}),
    [](const testing::TestParamInfo<TFocusCase>& Info) { return Info.param.Name; });

TEST_F(RunnerPresenter, FollowsTheEventsInWhateverPiecesTheyArrive)
{
    // The first line is GoogleTest's own output, not an event, and must leave no trace in the
    // results or the report.
    const std::string Output = WithWindowsLineEnds(
        "[ RUN      ] A.One\n" + Start("A", "One") + Failure("expected: <3>\nbut was: <4>") +
        End("A", "One", TOutcome::Failed) + Start("A", "Two") + End("A", "Two", TOutcome::Passed) +
        Start("B", "Three") + Failure("quenby::EConvertError: broken") + End("B", "Three", TOutcome::Error));
    // A piece of 1 splits every event and every CR from its LF, 7 cuts lines at shifting places,
    // and the last size gives everything at once. The same presenter is used each time, so the
    // totals of 3 also show that each run starts from zero.
    for (const std::size_t Piece : {std::size_t{1}, std::size_t{7}, Output.size()}) {
        SCOPED_TRACE(Piece);
        ASSERT_TRUE(Presenter.StartRun(TChoice::All));
        // The last piece may be shorter than the others: substr stops at the end of the text.
        for (std::size_t At = 0; At < Output.size(); At += Piece) {
            Presenter.Read(std::string_view(Output).substr(At, Piece));
        }
        Presenter.ChildExited(1);
        EXPECT_EQ(1, Presenter.Totals().Passed);
        EXPECT_EQ(3, Presenter.Totals().Run);
        EXPECT_EQ(1, Presenter.Totals().Failures);
        EXPECT_EQ(1, Presenter.Totals().Errors);
        EXPECT_EQ(u"failed", View.Result(0, 0));
        // The extra parentheses are needed: the comma inside the braces would otherwise split the
        // macro's argument.
        EXPECT_EQ(TState::Failed, (View.Results[{0, 0}].second));
        EXPECT_EQ(u"passed", View.Result(0, 1));
        EXPECT_EQ(u"error", View.Result(1, 0));
        // Only tests that did not pass are reported, each under its name and outcome, with a blank
        // line between them. The CR of the Windows line ends must not show up here.
        EXPECT_EQ(u"A.One: failed\nexpected: <3>\nbut was: <4>\n\nB.Three: error\nquenby::EConvertError: broken\n",
                  View.Report);
        EXPECT_EQ(3, View.Value);
        EXPECT_EQ(TBar::Failing, View.Bar);
        // The text stops before the time itself, which differs from run to run.
        EXPECT_TRUE(CountsSay(u"Tests: 3    Run: 3    Passed: 1    Failures: 1    Errors: 1    Time: "));
    }
}

TEST_F(RunnerPresenter, TheBarTurnsRedAtTheFirstFailureAndStaysRed)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed));
    EXPECT_NE(TBar::Failing, View.Bar);
    Presenter.Read(Start("A", "Two"));
    EXPECT_EQ(u"running", View.Result(0, 1));
    Presenter.Read(End("A", "Two", TOutcome::Failed));
    EXPECT_EQ(TBar::Failing, View.Bar);
    // A later pass moves the value on but must not turn the bar green again.
    Presenter.Read(Start("B", "Three") + End("B", "Three", TOutcome::Passed));
    EXPECT_EQ(TBar::Failing, View.Bar);
    EXPECT_EQ(3, View.Value);
}

TEST_F(RunnerPresenter, ANewRunStartsAfresh)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Failed));
    Presenter.ChildExited(1);
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    // The old "failed" has to be replaced by an empty text as soon as the run starts, before any
    // output arrives.
    EXPECT_EQ(u"", View.Result(0, 0));
    EXPECT_EQ(u"", View.Report);
    EXPECT_NE(TBar::Failing, View.Bar);
    EXPECT_EQ(0, View.Value);
    EXPECT_EQ(0, Presenter.Totals().Run);
    EXPECT_EQ(0, Presenter.Totals().Failures);
}

TEST_F(RunnerPresenter, RunFailedRunsAgainWhatFailedOrErredWithTheChecksLeftAlone)
{
    // Unchecks B.Three. Run All runs it all the same and Run Failed picks it up later, which shows
    // that neither looks at the check boxes.
    Presenter.ToggleTest({1, 0});
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    EXPECT_FALSE(View.RunFailed());
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Failed) + Start("A", "Two") +
                   End("A", "Two", TOutcome::Passed) + Start("B", "Three") + End("B", "Three", TOutcome::Error));
    Presenter.ChildExited(1);
    EXPECT_TRUE(View.RunFailed());
    // The comparison itself starts the run, so the lines after it already see the second run. The
    // error of B.Three counts like the failure of A.One.
    EXPECT_EQ((std::vector<std::string>{"--child", "--gtest_filter=A.One:B.Three"}),
              Presenter.StartRun(TChoice::Failed));
    EXPECT_EQ("C11 U0 ", View.Checks());
    EXPECT_FALSE(View.RunFailed());
    EXPECT_EQ(u"", View.Result(0, 0));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed) + Start("B", "Three") +
                   End("B", "Three", TOutcome::Failed));
    Presenter.ChildExited(1);
    // Only what failed in the latest run is run again.
    EXPECT_EQ((std::vector<std::string>{"--child", "--gtest_filter=B.Three"}), Presenter.StartRun(TChoice::Failed));
    Presenter.Read(Start("B", "Three") + End("B", "Three", TOutcome::Passed));
    Presenter.ChildExited(0);
    EXPECT_EQ(TBar::Passing, View.Bar);
    EXPECT_EQ(u"The one chosen test passed.", View.Report);
    EXPECT_FALSE(View.RunFailed());
    // The latest run had no failure, so nothing starts, and the report gives the reason in place
    // of the verdict.
    EXPECT_FALSE(Presenter.StartRun(TChoice::Failed));
    EXPECT_EQ(u"No test failed in the last run.", View.Report);
}

TEST_F(RunnerPresenter, StopEndsTheRunKeepingWhatFinished)
{
    EXPECT_FALSE(Presenter.StopRun());
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    // A.One is finished, A.Two has only started, and the last event line is cut in the middle.
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed) + Start("A", "Two") + "##quenby\tfai");
    EXPECT_TRUE(Presenter.StopRun());
    EXPECT_FALSE(Presenter.IsRunning());
    EXPECT_TRUE(View.Idle());
    EXPECT_EQ(u"passed", View.Result(0, 0));
    // The test that was running goes back to no result and is not counted, so 1 of 3 ran.
    EXPECT_EQ(u"", View.Result(0, 1));
    EXPECT_EQ(TState::NotRun, (View.Results[{0, 1}].second));
    EXPECT_EQ(u"", View.Result(1, 0));
    EXPECT_EQ(u"The run was stopped: 1 of the 3 chosen tests ran.", View.Report);
    // One test passed, but the run was not completed, so the bar gives no verdict, neither green
    // nor red.
    EXPECT_EQ(TBar::Empty, View.Bar);
    EXPECT_TRUE(CountsSay(u"Run: 1    Passed: 1    Failures: 0    Errors: 0 "));
    // The ended child's last words and its end change nothing.
    Presenter.Read("l\n" + End("A", "Two", TOutcome::Failed));
    Presenter.ChildCrashed();
    EXPECT_EQ(0, Presenter.Totals().Errors);
    EXPECT_EQ(u"The run was stopped: 1 of the 3 chosen tests ran.", View.Report);
    EXPECT_FALSE(Presenter.StopRun());
    EXPECT_TRUE(Presenter.StartRun(TChoice::All));
}

TEST_F(RunnerPresenter, AStoppedRunKeepsItsFailures)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    Presenter.Read(Start("A", "One") + Failure("wrong") + End("A", "One", TOutcome::Failed) + Start("A", "Two"));
    ASSERT_TRUE(Presenter.StopRun());
    // A failure seen before the stop is a verdict already, unlike the passes of the test before,
    // so the bar is red.
    EXPECT_EQ(TBar::Failing, View.Bar);
    EXPECT_EQ(u"A.One: failed\nwrong\n\nThe run was stopped: 1 of the 3 chosen tests ran.", View.Report);
    EXPECT_TRUE(View.RunFailed());
    // A.Two was cut off while running and is no failure, so only A.One is run again.
    EXPECT_EQ((std::vector<std::string>{"--child", "--gtest_filter=A.One"}), Presenter.StartRun(TChoice::Failed));
}

struct TDeathCase {
    const char* Name;
    // Ends the run in the row's own way. The lambdas below capture nothing, so they fit in a plain
    // function pointer.
    void (*End)(TGUITestRunnerPresenter&);
    const char16_t* Report;
};

class RunnerPresenterChildEnd : public RunnerPresenter, public testing::WithParamInterface<TDeathCase> {};

TEST_P(RunnerPresenterChildEnd, TheTestThatWasRunningIsAnError)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    // The last line is cut short: it was never finished.
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed) + Start("A", "Two") + "##quenby\tfail");
    GetParam().End(Presenter);
    EXPECT_FALSE(Presenter.IsRunning());
    EXPECT_TRUE(View.Idle());
    // A.Two sent no end event but counts as run, and as an error: 2 run, 1 passed, 1 error.
    // B.Three never started and stays without a result.
    EXPECT_EQ(2, Presenter.Totals().Run);
    EXPECT_EQ(1, Presenter.Totals().Passed);
    EXPECT_EQ(1, Presenter.Totals().Errors);
    EXPECT_EQ(u"error", View.Result(0, 1));
    EXPECT_EQ(u"", View.Result(1, 0));
    EXPECT_EQ(GetParam().Report, View.Report);
    EXPECT_EQ(TBar::Failing, View.Bar);
}

// The report names the most telling cause: a crash, or an exit code such as 3. Code 0 says nothing
// about a test left unfinished, so the report then says that the program stopped during the test.
INSTANTIATE_TEST_SUITE_P(
    Deaths, RunnerPresenterChildEnd,
    testing::Values(TDeathCase{"Crashed", [](TGUITestRunnerPresenter& P) { P.ChildCrashed(); },
                               u"A.Two: error\nThe test program crashed."},
                    TDeathCase{"ExitedWithACodeOfItsOwn", [](TGUITestRunnerPresenter& P) { P.ChildExited(3); },
                               u"A.Two: error\nThe test program ended with exit code 3."},
                    TDeathCase{"ExitedPlainly", [](TGUITestRunnerPresenter& P) { P.ChildExited(0); },
                               u"A.Two: error\nThe test program stopped during this test."}),
    [](const testing::TestParamInfo<TDeathCase>& Info) { return Info.param.Name; });

TEST_F(RunnerPresenter, AProgramThatFailsBetweenTestsIsReported)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed));
    Presenter.ChildExited(-1073741819);
    // No test was running when the child ended, so there is none to blame: the errors stay at 0,
    // but the bar is red and the report gives the code with its sign.
    EXPECT_EQ(0, Presenter.Totals().Errors);
    EXPECT_EQ(u"The test program ended with exit code -1073741819.", View.Report);
    EXPECT_EQ(TBar::Failing, View.Bar);

    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    // A child that cannot be started ends the run as well; otherwise the presenter would wait for
    // it and refuse every later run.
    Presenter.ChildNotStarted();
    EXPECT_EQ(u"Could not start QuenbyTests.", View.Report);
    EXPECT_FALSE(Presenter.IsRunning());
}

TEST_F(RunnerPresenter, ATestThatNeverRanMakesTheRunNoSuccess)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed));
    // The exit code reports success, yet only 1 of the 3 chosen tests ran. The presenter compares
    // the counts and shows red, where a run stopped by the user shows an empty bar.
    Presenter.ChildExited(0);
    EXPECT_EQ(1, Presenter.Totals().Passed);
    EXPECT_EQ(u"1 of the 3 chosen tests ran.", View.Report);
    EXPECT_EQ(TBar::Failing, View.Bar);
}

TEST_F(RunnerPresenter, OutputAfterTheRunIsIgnored)
{
    ASSERT_TRUE(Presenter.StartRun(TChoice::All));
    Presenter.ChildExited(0);
    // Copied before the late output arrives, so the comparison below shows that it changed
    // nothing.
    const std::u16string Report = View.Report;
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Failed));
    EXPECT_EQ(0, Presenter.Totals().Run);
    EXPECT_EQ(Report, View.Report);
}

} // namespace
} // namespace quenby
