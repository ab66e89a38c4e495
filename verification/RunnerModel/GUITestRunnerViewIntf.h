// IGUITestRunnerView: what the runner's presenter asks of a runner window, whichever toolkit
// draws it. Every operation only shows what it is given; the window reports the user's clicks
// and its child process back to TGUITestRunnerPresenter.
#pragma once

#include "verification/RunnerModel/TestTree.h"

#include <cstdint>
#include <string_view>

namespace quenby {

class IGUITestRunnerView {
public:
    IGUITestRunnerView(const IGUITestRunnerView&) = delete;
    IGUITestRunnerView& operator=(const IGUITestRunnerView&) = delete;
    IGUITestRunnerView(IGUITestRunnerView&&) = delete;
    IGUITestRunnerView& operator=(IGUITestRunnerView&&) = delete;

    // Lists the suites and tests afresh, with their check boxes.
    virtual void ShowTree(const TTestTree& Tree) = 0;
    // The check boxes of one suite and of its tests.
    virtual void ShowChecks(const TTestTree& Tree, std::size_t Suite) = 0;
    // One test's result: its text ("passed", ...) and the state it stands for, which picks its colour.
    virtual void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State) = 0;
    // Failed turns the bar red; otherwise it is green.
    virtual void ShowProgress(int32_t Value, int32_t Maximum, bool Failed) = 0;
    virtual void ShowCounts(std::u16string_view Text) = 0;
    // The whole report so far: each failure or error with its messages.
    virtual void ShowReport(std::u16string_view Text) = 0;
    // While a run goes on, Run and Run All are disabled.
    virtual void ShowRunning(bool Running) = 0;

protected:
    IGUITestRunnerView() = default;
    ~IGUITestRunnerView() = default;
};

} // namespace quenby
