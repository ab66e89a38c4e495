// How a runner window deals with its children, whichever toolkit starts them (IChildProcess): the
// listing of the program's tests, the start of a run, and what the child writes and its end handed
// to the presenter, as often as the window looks (every ChildPollMs, or when the toolkit says so).
//
//     Presenter.Listed(ListTests(Start));                                    // at start-up
//     if (auto Child = StartRun(Presenter, TChoice::All, Start)) FChild = std::move(Child);
//     if (FollowChild(*FChild, Presenter)) FChild.reset();                   // from a timer
#pragma once

#include "verification/RunnerModel/ChildProcessIntf.h"
#include "verification/RunnerModel/GUITestRunnerPresenter.h"

#include <memory>
#include <optional>
#include <string>

namespace quenby {

// How often a running child's output is read where the toolkit does not say when it comes.
inline constexpr int ChildPollMs = 20;
// How long the listing of a program's tests may take before it is given up.
inline constexpr int ListTimeoutMs = 60000;

// What "<Program> --child --gtest_list_tests" wrote, read as it comes so that a long listing never
// fills the pipe; nothing when the child could not be started, failed, crashed, or did not end
// within TimeoutMs (it is ended then).
[[nodiscard]] std::optional<std::string> ListTests(const TStartChild& Start, int TimeoutMs = ListTimeoutMs);
// Begins a run of the tests Choice names and starts its child; answers the child, or nothing when
// the presenter begins no run or the child could not be started (the presenter has heard of it).
[[nodiscard]] std::unique_ptr<IChildProcess>
StartRun(TGUITestRunnerPresenter& Presenter, TGUITestRunnerPresenter::TChoice Choice, const TStartChild& Start);
// Hands Presenter what Child has written and, once it has ended, the rest and its end. Answers
// whether it has ended; the window may then let it go.
bool FollowChild(IChildProcess& Child, TGUITestRunnerPresenter& Presenter);

} // namespace quenby
