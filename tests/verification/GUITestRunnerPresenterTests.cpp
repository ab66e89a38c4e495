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

class TRecordingView final : public IGUITestRunnerView {
public:
    TRecordingView() = default;

    void ShowTree(const TTestTree& Tree) override
    {
        Suites = Tree.Suites().size();
        Results.clear();
    }
    void ShowChecks(const TTestTree&, std::size_t Suite) override { ChecksShown.push_back(Suite); }
    void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TState State) override
    {
        Results[{Index.Suite, Index.Test}] = {std::u16string(Text), State};
    }
    void ShowProgress(int32_t AValue, int32_t AMaximum, bool AFailed) override
    {
        Value = AValue;
        Maximum = AMaximum;
        Failed = AFailed;
    }
    void ShowCounts(std::u16string_view Text) override { Counts = Text; }
    void ShowReport(std::u16string_view Text) override { Report = Text; }
    void ShowRunning(bool ARunning) override { Running = ARunning; }

    [[nodiscard]] std::u16string Result(std::size_t Suite, std::size_t Test) const
    {
        const auto Found = Results.find({Suite, Test});
        return Found == Results.end() ? u"-" : Found->second.first;
    }

    std::size_t Suites = 0;
    std::vector<std::size_t> ChecksShown;
    std::map<std::pair<std::size_t, std::size_t>, std::pair<std::u16string, TState>> Results;
    int32_t Value = -1;
    int32_t Maximum = -1;
    bool Failed = false;
    std::u16string Counts;
    std::u16string Report;
    bool Running = false;
};

std::string Start(const char* Suite, const char* Test)
{
    return TRunnerEvent{TRunnerEvent::TKind::Start, Suite, Test, {}, {}}.Format();
}
std::string Failure(const char* Text) { return TRunnerEvent{TRunnerEvent::TKind::Failure, {}, {}, Text, {}}.Format(); }
std::string End(const char* Suite, const char* Test, TOutcome Outcome)
{
    return TRunnerEvent{TRunnerEvent::TKind::End, Suite, Test, {}, Outcome}.Format();
}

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
    RunnerPresenter() { Presenter.Listed("A.\n  One\n  Two\nB.\n  Three\n"); }

    [[nodiscard]] bool CountsSay(const std::u16string& Part) const
    {
        return View.Counts.find(Part) != std::u16string::npos;
    }

    TRecordingView View;
    TGUITestRunnerPresenter Presenter{View, u"QuenbyTests"};
};

TEST_F(RunnerPresenter, ListsTheTestsAndCountsThemBeforeTheFirstRun)
{
    EXPECT_EQ(2U, View.Suites);
    EXPECT_EQ(u"Tests: 3    Run: 0    Passed: 0    Failures: 0    Errors: 0    Time: 0.000 s", View.Counts);
    EXPECT_EQ(0, View.Value);
    EXPECT_EQ(3, View.Maximum);
    EXPECT_EQ(u"", View.Report);
    EXPECT_FALSE(Presenter.IsRunning());
}

TEST_F(RunnerPresenter, SaysSoWhenTheProgramCannotBeListed)
{
    Presenter.Listed(std::nullopt);
    EXPECT_EQ(0U, View.Suites);
    EXPECT_EQ(u"Could not list the tests of QuenbyTests.", View.Report);
    EXPECT_TRUE(CountsSay(u"Tests: 0 "));
}

TEST_F(RunnerPresenter, RunAllAsksForEveryTestAndRunTheCheckedOnes)
{
    EXPECT_EQ(std::vector<std::string>{"--child"}, Presenter.StartRun(false));
    Presenter.ChildExited(0);
    Presenter.CheckTest({0, 1}, false);
    EXPECT_EQ((std::vector<std::string>{"--child", "--gtest_filter=A.One:B.Three"}), Presenter.StartRun(true));
    EXPECT_EQ(2, View.Maximum);
    EXPECT_TRUE(CountsSay(u"Tests: 2 "));
}

TEST_F(RunnerPresenter, ChecksAreShownForTheSuiteThatChanged)
{
    Presenter.CheckSuite(1, false);
    Presenter.CheckTest({0, 0}, false);
    EXPECT_EQ((std::vector<std::size_t>{1, 0}), View.ChecksShown);
    EXPECT_EQ(TTestTree::TCheck::Unchecked, Presenter.Tree().SuiteCheck(1));
    EXPECT_EQ(TTestTree::TCheck::Partly, Presenter.Tree().SuiteCheck(0));
}

TEST_F(RunnerPresenter, NoCheckedTestMeansNoRun)
{
    Presenter.CheckSuite(0, false);
    Presenter.CheckSuite(1, false);
    EXPECT_FALSE(Presenter.StartRun(true));
    EXPECT_FALSE(Presenter.IsRunning());
    EXPECT_EQ(u"No test is checked.", View.Report);
    EXPECT_EQ(0, View.Maximum);
}

TEST_F(RunnerPresenter, NoSecondRunWhileOneGoesOn)
{
    ASSERT_TRUE(Presenter.StartRun(false));
    EXPECT_TRUE(View.Running);
    EXPECT_FALSE(Presenter.StartRun(false));
    Presenter.ChildExited(0);
    EXPECT_FALSE(View.Running);
    EXPECT_TRUE(Presenter.StartRun(false));
}

TEST_F(RunnerPresenter, FollowsTheEventsInWhateverPiecesTheyArrive)
{
    const std::string Output = WithWindowsLineEnds(
        "[ RUN      ] A.One\n" + Start("A", "One") + Failure("expected: <3>\nbut was: <4>") +
        End("A", "One", TOutcome::Failed) + Start("A", "Two") + End("A", "Two", TOutcome::Passed) +
        Start("B", "Three") + Failure("quenby::EConvertError: broken") + End("B", "Three", TOutcome::Error));
    for (const std::size_t Piece : {std::size_t{1}, std::size_t{7}, Output.size()}) {
        SCOPED_TRACE(Piece);
        ASSERT_TRUE(Presenter.StartRun(false));
        for (std::size_t At = 0; At < Output.size(); At += Piece) {
            Presenter.Read(std::string_view(Output).substr(At, Piece));
        }
        Presenter.ChildExited(1);
        EXPECT_EQ(1, Presenter.Totals().Passed);
        EXPECT_EQ(3, Presenter.Totals().Run);
        EXPECT_EQ(1, Presenter.Totals().Failures);
        EXPECT_EQ(1, Presenter.Totals().Errors);
        EXPECT_EQ(u"failed", View.Result(0, 0));
        EXPECT_EQ(TState::Failed, (View.Results[{0, 0}].second));
        EXPECT_EQ(u"passed", View.Result(0, 1));
        EXPECT_EQ(u"error", View.Result(1, 0));
        EXPECT_EQ(u"A.One: failed\nexpected: <3>\nbut was: <4>\n\nB.Three: error\nquenby::EConvertError: broken\n",
                  View.Report);
        EXPECT_EQ(3, View.Value);
        EXPECT_TRUE(View.Failed);
        EXPECT_TRUE(CountsSay(u"Tests: 3    Run: 3    Passed: 1    Failures: 1    Errors: 1    Time: "));
    }
}

TEST_F(RunnerPresenter, TheBarTurnsRedAtTheFirstFailureAndStaysRed)
{
    ASSERT_TRUE(Presenter.StartRun(false));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed));
    EXPECT_FALSE(View.Failed);
    Presenter.Read(Start("A", "Two"));
    EXPECT_EQ(u"running", View.Result(0, 1));
    Presenter.Read(End("A", "Two", TOutcome::Failed));
    EXPECT_TRUE(View.Failed);
    Presenter.Read(Start("B", "Three") + End("B", "Three", TOutcome::Passed));
    EXPECT_TRUE(View.Failed);
    EXPECT_EQ(3, View.Value);
}

TEST_F(RunnerPresenter, ANewRunStartsAfresh)
{
    ASSERT_TRUE(Presenter.StartRun(false));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Failed));
    Presenter.ChildExited(1);
    ASSERT_TRUE(Presenter.StartRun(false));
    EXPECT_EQ(u"", View.Result(0, 0));
    EXPECT_EQ(u"", View.Report);
    EXPECT_FALSE(View.Failed);
    EXPECT_EQ(0, View.Value);
    EXPECT_EQ(0, Presenter.Totals().Run);
    EXPECT_EQ(0, Presenter.Totals().Failures);
}

struct TDeathCase {
    const char* Name;
    void (*End)(TGUITestRunnerPresenter&);
    const char16_t* Report;
};

class RunnerPresenterChildEnd : public RunnerPresenter, public testing::WithParamInterface<TDeathCase> {};

TEST_P(RunnerPresenterChildEnd, TheTestThatWasRunningIsAnError)
{
    ASSERT_TRUE(Presenter.StartRun(false));
    // The last line is cut short: it was never finished.
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed) + Start("A", "Two") + "##quenby\tfail");
    GetParam().End(Presenter);
    EXPECT_FALSE(Presenter.IsRunning());
    EXPECT_FALSE(View.Running);
    EXPECT_EQ(2, Presenter.Totals().Run);
    EXPECT_EQ(1, Presenter.Totals().Passed);
    EXPECT_EQ(1, Presenter.Totals().Errors);
    EXPECT_EQ(u"error", View.Result(0, 1));
    EXPECT_EQ(u"", View.Result(1, 0));
    EXPECT_EQ(GetParam().Report, View.Report);
    EXPECT_TRUE(View.Failed);
}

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
    ASSERT_TRUE(Presenter.StartRun(false));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed));
    Presenter.ChildExited(-1073741819);
    EXPECT_EQ(0, Presenter.Totals().Errors);
    EXPECT_EQ(u"The test program ended with exit code -1073741819.", View.Report);
    EXPECT_TRUE(View.Failed);

    ASSERT_TRUE(Presenter.StartRun(false));
    Presenter.ChildNotStarted();
    EXPECT_EQ(u"Could not start QuenbyTests.", View.Report);
    EXPECT_FALSE(Presenter.IsRunning());
}

TEST_F(RunnerPresenter, ATestThatNeverRanMakesTheRunNoSuccess)
{
    ASSERT_TRUE(Presenter.StartRun(false));
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Passed));
    Presenter.ChildExited(0);
    EXPECT_EQ(1, Presenter.Totals().Passed);
    EXPECT_EQ(u"1 of the 3 chosen tests ran.", View.Report);
    EXPECT_TRUE(View.Failed);
}

TEST_F(RunnerPresenter, OutputAfterTheRunIsIgnored)
{
    ASSERT_TRUE(Presenter.StartRun(false));
    Presenter.ChildExited(0);
    const std::u16string Report = View.Report;
    Presenter.Read(Start("A", "One") + End("A", "One", TOutcome::Failed));
    EXPECT_EQ(0, Presenter.Totals().Run);
    EXPECT_EQ(Report, View.Report);
}

} // namespace
} // namespace quenby
