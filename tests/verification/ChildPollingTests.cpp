// How every runner window lists, starts and follows its children, without a toolkit: the runner
// model's policy over a scripted child that writes in pieces, ends, fails, crashes, hangs or
// cannot be started.
#include "runtime/Exception.h"
#include "verification/RunnerModel/ChildPolling.h"
#include "verification/RunnerModel/GUITestRunnerPresenter.h"
#include "verification/RunnerModel/GUITestRunnerViewIntf.h"
#include "verification/RunnerModel/RunnerEvent.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quenby {
namespace {

using TEnd = IChildProcess::TEnd;

// What a child writes, a piece for each look at it, and how it ends once everything is written;
// one that never ends has no end.
struct TScript {
    std::vector<std::string> Pieces;
    std::optional<TEnd> Ending;
};

class TScriptedChild final : public IChildProcess {
public:
    TScriptedChild(const TScript& Script, bool& Gone)
        : FPieces(Script.Pieces.begin(), Script.Pieces.end()), FEnding(Script.Ending), FGone(Gone)
    {}
    TScriptedChild(const TScriptedChild&) = delete;
    TScriptedChild& operator=(const TScriptedChild&) = delete;
    TScriptedChild(TScriptedChild&&) = delete;
    TScriptedChild& operator=(TScriptedChild&&) = delete;
    ~TScriptedChild() override { FGone = true; }

    void ReadAvailable(std::string& Output) override
    {
        if (!FPieces.empty()) {
            Output += FPieces.front();
            FPieces.pop_front();
        }
    }
    void ReadToEnd(std::string& Output) override
    {
        for (; !FPieces.empty(); FPieces.pop_front()) {
            Output += FPieces.front();
        }
    }
    // Ends once all but the last two pieces have been read: what is left must be read to its end.
    bool Wait(int /*Milliseconds*/) override { return FEnding.has_value() && FPieces.size() <= 2; }
    [[nodiscard]] TEnd End() const override { return *FEnding; }

private:
    std::deque<std::string> FPieces;
    std::optional<TEnd> FEnding;
    bool& FGone;
};

// Starts the scripted child and keeps the arguments it was started with.
struct TStarter {
    explicit TStarter(TScript AScript = {}, bool ACannotStart = false)
        : Script(std::move(AScript)), CannotStart(ACannotStart)
    {}

    TScript Script;
    bool CannotStart;
    std::vector<std::string> Arguments;
    bool Gone = false;

    [[nodiscard]] TStartChild Start()
    {
        return [this](const std::vector<std::string>& Args) -> std::unique_ptr<IChildProcess> {
            Arguments = Args;
            if (CannotStart) {
                throw Exception(u"Could not start the program");
            }
            return std::make_unique<TScriptedChild>(Script, Gone);
        };
    }
};

struct TListingCase {
    const char* Name;
    TScript Script;
    bool CannotStart;
    std::optional<std::string> Listed;
};

void PrintTo(const TListingCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ChildListing : public ::testing::TestWithParam<TListingCase> {};

TEST_P(ChildListing, ListsOnlyWhatAChildThatEndedWellWrote)
{
    TStarter Starter(GetParam().Script, GetParam().CannotStart);
    // A short time allowed: the child that never ends is given up.
    EXPECT_EQ(GetParam().Listed, ListTests(Starter.Start(), 50));
    EXPECT_EQ(TGUITestRunnerPresenter::ListArguments(), Starter.Arguments);
    EXPECT_EQ(!GetParam().CannotStart, Starter.Gone) << "the listing child was not let go";
}

INSTANTIATE_TEST_SUITE_P(Children, ChildListing,
                         ::testing::Values(TListingCase{"InPieces",
                                                        {{"Suite.\n", "  First\n", "  Sec", "ond\n"}, TEnd{false, 0}},
                                                        false,
                                                        "Suite.\n  First\n  Second\n"},
                                           TListingCase{"Silent", {{}, TEnd{false, 0}}, false, ""},
                                           TListingCase{"Failed", {{"Suite.\n"}, TEnd{false, 1}}, false, std::nullopt},
                                           TListingCase{"Crashed", {{"Suite.\n"}, TEnd{true, 0}}, false, std::nullopt},
                                           TListingCase{"NeverEnds", {{"Suite.\n"}, std::nullopt}, false, std::nullopt},
                                           TListingCase{"CannotStart", {}, true, std::nullopt}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Only the report and whether a run goes on are looked at.
class TReportView final : public IGUITestRunnerView {
public:
    TReportView() = default;
    void ShowTree(const std::vector<TListedSuite>& /*Suites*/) override {}
    void ShowSuiteCheck(std::size_t /*Suite*/, TTestTree::TCheck /*Check*/) override {}
    void ShowTestCheck(TTestTree::TIndex /*Index*/, bool /*Checked*/) override {}
    void ShowResult(TTestTree::TIndex /*Index*/, std::u16string_view /*Text*/, TTestTree::TState /*State*/) override {}
    void ShowProgress(int32_t /*Value*/, int32_t /*Maximum*/, TBar /*Bar*/) override {}
    void ShowCounts(std::u16string_view /*Text*/) override {}
    void ShowReport(std::u16string_view Text) override { Report = Text; }
    void EnableButton(TControl /*Button*/, bool /*Enabled*/) override {}
    [[nodiscard]] TControl Focused() const override { return TControl::None; }
    void FocusOn(TControl /*Control*/) override {}

    std::u16string Report;
};

std::string Event(TRunnerEvent::TKind Kind, TRunnerEvent::TOutcome Outcome = TRunnerEvent::TOutcome::Passed)
{
    return TRunnerEvent{Kind, "Suite", "Test", {}, Outcome}.Format();
}

class ChildRun : public ::testing::Test {
protected:
    ChildRun() { Presenter.Listed("Suite.\n  Test\n"); }

    // Starts a run of the scripted child and follows it until it ends; answers how often it was looked at.
    int RunToEnd(TStarter& Starter)
    {
        std::unique_ptr<IChildProcess> Child =
            StartRun(Presenter, TGUITestRunnerPresenter::TChoice::All, Starter.Start());
        if (!Child) {
            return 0;
        }
        int Looks = 1;
        while (!FollowChild(*Child, Presenter)) {
            ++Looks;
        }
        return Looks;
    }

    TReportView View;
    TGUITestRunnerPresenter Presenter{View, u"QuenbyTests"};
};

TEST_F(ChildRun, HandsOverTheOutputInPiecesAndTheEnd)
{
    const std::string Start = Event(TRunnerEvent::TKind::Start);
    TStarter Starter{{{Start.substr(0, 5), Start.substr(5), Event(TRunnerEvent::TKind::End)}, TEnd{false, 0}}};
    EXPECT_EQ(2, RunToEnd(Starter));
    EXPECT_FALSE(Presenter.IsRunning());
    EXPECT_EQ(1, Presenter.Totals().Passed);
    EXPECT_EQ("--child", Starter.Arguments.at(0));
}

TEST_F(ChildRun, TheEndIsACrashOrAnExit)
{
    const std::string Start = Event(TRunnerEvent::TKind::Start);
    for (const bool Crashed : {false, true}) {
        TStarter Starter{{{Start}, TEnd{Crashed, 1}}};
        RunToEnd(Starter);
        EXPECT_FALSE(Presenter.IsRunning());
        EXPECT_EQ(Crashed, View.Report.find(u"The test program crashed.") != std::u16string::npos) << Crashed;
    }
}

TEST_F(ChildRun, AChildThatCannotBeStartedEndsTheRun)
{
    TStarter Starter({}, true);
    EXPECT_EQ(0, RunToEnd(Starter));
    EXPECT_FALSE(Presenter.IsRunning());
    EXPECT_NE(std::u16string::npos, View.Report.find(u"Could not start QuenbyTests."));
}

} // namespace
} // namespace quenby
