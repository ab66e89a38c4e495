// TGUITestRunnerPresenter: everything a runner window does that no toolkit is needed for. It
// keeps the tree of tests, decides what a click on a check box toggles, chooses the tests of a
// run and the child's arguments, reads the child's event lines (TRunnerEvent) and keeps the
// counts, the run time, the bar's verdict and the report. The window only starts and ends the
// child and hands over its output and its end:
//
//     Presenter.Listed(ListingOfProgram);                                      // at start-up
//     if (auto Args = Presenter.StartRun(TChoice::Checked)) Start(*Args);      // on "Run"
//     Presenter.Read(Bytes);                                                   // as the child writes
//     Presenter.ChildExited(Code);                                             // or ChildCrashed, ChildNotStarted
//     if (Presenter.StopRun()) EndTheChild();                                  // on "Stop"
#pragma once

#include "verification/RunnerModel/GUITestRunnerViewIntf.h"
#include "verification/RunnerModel/RunnerEvent.h"
#include "verification/RunnerModel/TestTree.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenby {

class TGUITestRunnerPresenter {
public:
    struct TTotals {
        // The tests listed before the first run, then the tests chosen for the latest run.
        int32_t Tests = 0;
        int32_t Run = 0;
        int32_t Passed = 0;
        int32_t Failures = 0;
        int32_t Errors = 0;
    };
    // Run All, Run, Run Failed: the tests that failed or ended in an error in the latest run.
    enum class TChoice { All, Checked, Failed };

    // Program names the verification program in messages.
    TGUITestRunnerPresenter(IGUITestRunnerView& View, std::u16string Program);

    // What "<Program> --child --gtest_list_tests" wrote, or nothing when it could not be listed.
    void Listed(const std::optional<std::string>& Listing);

    // A click or the space bar on a check box. A test turns over; a suite becomes checked with
    // all its tests unless it was fully checked, then it and its tests become unchecked. While a
    // run goes on nothing changes: a key pressed again where the run left the focus must not
    // change what the user chose.
    void ToggleSuite(std::size_t Suite);
    void ToggleTest(TTestTree::TIndex Index);

    // Begins a run. Answers the child's arguments, or nothing when a run is going on already or
    // no test is chosen. A button that had the focus hands it to the tree while the run lasts,
    // and gets it back at the end unless the user has moved it meanwhile.
    [[nodiscard]] std::optional<std::vector<std::string>> StartRun(TChoice Choice);
    // The child's standard output, in pieces of any size.
    void Read(std::string_view Output);
    // The child's end. A test that had started and not ended is an error.
    void ChildExited(int ExitCode);
    void ChildCrashed();
    void ChildNotStarted();
    // The user ends the run: the tests that ended keep their results, the rest are not run, and
    // whatever the child does afterwards is ignored. Answers whether a run was going on, whose
    // child the window must now end.
    [[nodiscard]] bool StopRun();

    [[nodiscard]] const TTotals& Totals() const noexcept { return FTotals; }
    [[nodiscard]] bool IsRunning() const noexcept { return FRunning; }

    // The arguments of the listing child.
    [[nodiscard]] static std::vector<std::string> ListArguments();

private:
    using TControl = IGUITestRunnerView::TControl;

    void Handle(const TRunnerEvent& Event);
    void EndTest(TRunnerEvent::TOutcome Outcome);
    void EndRun(const std::u16string& Problem);
    void Finish();
    void AddToReport(const std::u16string& Entry);
    void ShowChecks(std::size_t Suite);
    // A button that has the focus is never disabled under it: the focus goes to the tree first.
    void DisableButton(TControl Button);
    // A test's state, kept in the tree and shown.
    void ShowState(TTestTree::TIndex Index, TTestTree::TState State);
    [[nodiscard]] std::u16string RanOfChosen() const;
    void ShowBar();
    void ShowTotals();
    [[nodiscard]] bool AnyFailed() const;

    IGUITestRunnerView& FView;
    std::u16string FProgram;
    TTestTree FTree;
    TTotals FTotals;
    bool FRunning = false;
    bool FFailed = false;
    // The button that had the focus when the latest run began, or None.
    TControl FFocusBeforeRun = TControl::None;
    std::optional<std::chrono::steady_clock::time_point> FStarted;
    std::chrono::steady_clock::duration FElapsed{};
    // What the child wrote after its last complete line.
    std::string FPending;
    // The test whose start has been read and whose end has not, and its failures so far.
    std::optional<TTestTree::TIndex> FCurrent;
    std::u16string FCurrentName;
    std::u16string FCurrentReport;
    std::u16string FReport;
};

} // namespace quenby
