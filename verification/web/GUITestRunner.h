// TGUITestRunner: the runner window as a web page. It shows the page's controls (QuenbyTests.html)
// as TGUITestRunnerPresenter decides - the tree of suites and tests with their check boxes and
// results, the bar, the counts and the report - and forwards the page's clicks and keys to it.
// The tests are listed, and each run is made, by the program's own script in a Web Worker
// (TWorkerChild), as the desktop windows start a child process; the runner model's
// ChildPolling.h hands each run's output and end to the presenter as the worker posts them.
#pragma once

#include "verification/RunnerModel/ChildProcessIntf.h"
#include "verification/RunnerModel/GUITestRunnerPresenter.h"
#include "verification/RunnerModel/GUITestRunnerViewIntf.h"

#include <memory>
#include <string>

namespace quenby {

class TGUITestRunner final : private IGUITestRunnerView {
public:
    // Takes over the page's controls and lists Program's tests; Program (the address of the
    // program's script) is started again for every run.
    explicit TGUITestRunner(std::string Program);
    TGUITestRunner(const TGUITestRunner&) = delete;
    TGUITestRunner& operator=(const TGUITestRunner&) = delete;
    TGUITestRunner(TGUITestRunner&&) = delete;
    TGUITestRunner& operator=(TGUITestRunner&&) = delete;
    ~TGUITestRunner() = default;

    // The page's commands (GUITestRunner.js).
    void StartRun(TGUITestRunnerPresenter::TChoice Choice);
    void StopRun();
    // Test is the test's place in its suite, or negative for the suite itself.
    void Toggle(std::size_t Suite, int Test);

private:
    void ShowTree(const std::vector<TListedSuite>& Suites) override;
    void ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check) override;
    void ShowTestCheck(TTestTree::TIndex Index, bool Checked) override;
    void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State) override;
    void ShowProgress(int32_t Value, int32_t Maximum, TBar Bar) override;
    void ShowCounts(std::u16string_view Text) override;
    void ShowReport(std::u16string_view Text) override;
    void EnableButton(TControl Button, bool Enabled) override;
    [[nodiscard]] TControl Focused() const override;
    void FocusOn(TControl Control) override;

    void ListTests();
    void FollowListing();

    std::string FProgram;
    TGUITestRunnerPresenter FPresenter;
    // The listing, then the latest run.
    std::unique_ptr<IChildProcess> FChild;
};

} // namespace quenby
