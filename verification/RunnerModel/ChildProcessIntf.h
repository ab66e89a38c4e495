// IChildProcess: a child run of the verification program as the runner model sees it, whichever
// toolkit starts it (verification/win32/ChildProcess.h, verification/qt/QtChildProcess.h). What
// the child writes on standard output comes back in pieces of any size; its end is an exit code
// or a crash. A child still running when the object goes is ended.
//
//     std::unique_ptr<IChildProcess> Child = Start({"--child", "--gtest_list_tests"});
//     Child->ReadAvailable(Output);         // whatever is there now
//     if (Child->Wait(0)) { Child->ReadToEnd(Output); Child->End(); }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quenby {

class IChildProcess {
public:
    struct TEnd {
        // Ended by a failure it did not handle (a crash, a signal), or never started.
        bool Crashed = false;
        int ExitCode = 0;
    };

    IChildProcess(const IChildProcess&) = delete;
    IChildProcess& operator=(const IChildProcess&) = delete;
    IChildProcess(IChildProcess&&) = delete;
    IChildProcess& operator=(IChildProcess&&) = delete;
    virtual ~IChildProcess() = default;

    // Appends to Output what the child has written and not yet been read, without waiting.
    virtual void ReadAvailable(std::string& Output) = 0;
    // Appends everything until the child's end of output, waiting for it.
    virtual void ReadToEnd(std::string& Output) = 0;
    // Waits for the child to end, at most Milliseconds; answers whether it has ended.
    [[nodiscard]] virtual bool Wait(int Milliseconds) = 0;
    // Valid once the child has ended.
    [[nodiscard]] virtual TEnd End() const = 0;

protected:
    IChildProcess() = default;
};

// Starts a child run of the verification program with Arguments; fails with an Exception when it
// cannot be started.
using TStartChild = std::function<std::unique_ptr<IChildProcess>(const std::vector<std::string>& Arguments)>;

} // namespace quenby
