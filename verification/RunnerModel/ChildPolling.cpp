/*
 * Runs child processes through IChildProcess and turns what they write and how they end into a
 * test listing or into calls on the presenter. ListTests blocks until its child ends or the time
 * is up, while a run is only started by StartRun and then followed by repeated calls of
 * FollowChild. Output is handed over before the end, because the presenter ignores whatever
 * reaches it after its run is over.
 */
#include "ChildPolling.h"

#include "runtime/Exception.h"

#include <chrono>
#include <utility>

namespace quenby {

std::optional<std::string> ListTests(const TStartChild& Start, int TimeoutMs)
{
    try {
        const std::unique_ptr<IChildProcess> Lister = Start(TGUITestRunnerPresenter::ListArguments());
        std::string Output;
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
        bool Ended = false;
        // Each round waits up to ChildPollMs and then drains the pipe, since a child blocked on a
        // full pipe would not end before the deadline.
        while (!(Ended = Lister->Wait(ChildPollMs)) && std::chrono::steady_clock::now() < Deadline) {
            Lister->ReadAvailable(Output);
        }
        if (!Ended) {
            return std::nullopt;
        }
        Lister->ReadToEnd(Output);
        const IChildProcess::TEnd End = Lister->End();
        if (End.Crashed || End.ExitCode != 0) {
            return std::nullopt;
        }
        return Output;
    } catch (const Exception&) {
        // The presenter says that the program could not be listed.
        return std::nullopt;
    }
}

std::unique_ptr<IChildProcess> StartRun(TGUITestRunnerPresenter& Presenter, TGUITestRunnerPresenter::TChoice Choice,
                                        const TStartChild& Start)
{
    const std::optional<std::vector<std::string>> Args = Presenter.StartRun(Choice);
    if (!Args) {
        return nullptr;
    }
    try {
        return Start(*Args);
    } catch (const Exception&) {
        // The presenter already counts the run as going on, so without this call it would refuse
        // every later start.
        Presenter.ChildNotStarted();
        return nullptr;
    }
}

bool FollowChild(IChildProcess& Child, TGUITestRunnerPresenter& Presenter)
{
    std::string Output;
    // The end is looked up before reading, so output written between the two steps is left for the
    // next call rather than lost.
    const bool Ended = Child.Wait(0);
    if (Ended) {
        Child.ReadToEnd(Output);
    } else {
        Child.ReadAvailable(Output);
    }
    Presenter.Read(Output);
    if (!Ended) {
        return false;
    }
    const IChildProcess::TEnd End = Child.End();
    if (End.Crashed) {
        Presenter.ChildCrashed();
    } else {
        Presenter.ChildExited(End.ExitCode);
    }
    return true;
}

} // namespace quenby
