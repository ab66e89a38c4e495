// IGUITestRunnerView: what the runner's presenter asks of a runner window, whichever toolkit
// draws it. Every operation only shows the plain values it is given, or says where the focus is;
// what a click toggles, how each item and the bar look, which command may be used and where the
// focus goes are the presenter's decisions. The window reports the user's clicks and its child
// process back to TGUITestRunnerPresenter.
#pragma once

#include "verification/RunnerModel/TestTree.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenby {

class IGUITestRunnerView {
public:
    struct TListedSuite {
        std::u16string Name;
        std::vector<std::u16string> Tests;
    };
    // Empty says that no verdict stands: no run yet, or nothing ran.
    enum class TBar { Empty, Passing, Failing };
    // The controls that take the focus. None: no control of the window has it.
    enum class TControl { None, Tests, Run, RunAll, RunFailed, Stop, Report };

    IGUITestRunnerView(const IGUITestRunnerView&) = delete;
    IGUITestRunnerView& operator=(const IGUITestRunnerView&) = delete;
    IGUITestRunnerView(IGUITestRunnerView&&) = delete;
    IGUITestRunnerView& operator=(IGUITestRunnerView&&) = delete;

    // Lists the suites and tests afresh; their check boxes follow.
    virtual void ShowTree(const std::vector<TListedSuite>& Suites) = 0;
    virtual void ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check) = 0;
    virtual void ShowTestCheck(TTestTree::TIndex Index, bool Checked) = 0;
    // One test's result: its text ("passed", ...) and the state it stands for, which picks its colour.
    virtual void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State) = 0;
    // Maximum is at least 1.
    virtual void ShowProgress(int32_t Value, int32_t Maximum, TBar Bar) = 0;
    virtual void ShowCounts(std::u16string_view Text) = 0;
    // The whole report so far: each failure or error with its messages.
    virtual void ShowReport(std::u16string_view Text) = 0;
    // Button is Run, RunAll, RunFailed or Stop.
    virtual void EnableButton(TControl Button, bool Enabled) = 0;
    // The control that has the focus, or that gets it back when the window is next activated.
    [[nodiscard]] virtual TControl Focused() const = 0;
    // Control takes the focus now when the window is active, else when it is next activated.
    virtual void FocusOn(TControl Control) = 0;

protected:
    IGUITestRunnerView() = default;
    ~IGUITestRunnerView() = default;
};

} // namespace quenby
