// TWorkerChild: a child run of a verification program from its runner page, the web's
// IChildProcess. The program's script is started in a Web Worker with the given arguments; what
// it writes on its standard output arrives in pieces as the worker posts it, then its end: the
// exit code its main answered, or a crash when it trapped, aborted or could not be loaded.
//
//     auto Child = std::make_unique<TWorkerChild>(Program, Arguments, [this] { Follow(); });
//     // ... the page's event loop hands over the worker's messages; Arrived says so ...
//     FollowChild(*Child, Presenter);                        // from Arrived
//
// A page cannot wait: the worker's messages arrive only between the page's events, so Wait
// answers at once, and once the end has arrived everything the child wrote is there. A worker
// still running when the object goes is ended at once, and nothing more is heard of it. The
// worker side is ChildWorker.pre.js; the page side WorkerChild.js.
#pragma once

#include "verification/RunnerModel/ChildProcessIntf.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quenby {

class TWorkerChild final : public IChildProcess {
public:
    // Starts Program (the address of its script) at once. Arrived is called from the page's event
    // loop whenever the worker has posted output or its end; it must not destroy this child.
    TWorkerChild(const std::string& Program, const std::vector<std::string>& Arguments, std::function<void()> Arrived);
    TWorkerChild(const TWorkerChild&) = delete;
    TWorkerChild& operator=(const TWorkerChild&) = delete;
    TWorkerChild(TWorkerChild&&) = delete;
    TWorkerChild& operator=(TWorkerChild&&) = delete;
    ~TWorkerChild() override;

    void ReadAvailable(std::string& Output) override;
    void ReadToEnd(std::string& Output) override;
    [[nodiscard]] bool Wait(int Milliseconds) override;
    [[nodiscard]] TEnd End() const override;

    // From the page's handlers of the worker's messages; the last two end the worker first.
    void Output(std::string_view Bytes);
    void Exited(int Code);
    void Crashed();

private:
    void EndWorker() noexcept;

    // The page's number for the worker; 0 once it has ended.
    int FWorker = 0;
    std::function<void()> FArrived;
    std::string FOutput;
    std::optional<TEnd> FEnd;
};

} // namespace quenby
