// TChildProcess: the Win32 child run of the runner window (IChildProcess): a program started with
// CreateProcessW whose standard output comes back through a pipe, read without blocking while it
// runs; its standard error is the caller's.
//
//     TChildProcess Child(Program, {"--child", "--gtest_list_tests"});   // fails with an Exception
//     Child.ReadAvailable(Output);          // whatever is there now, from a timer
//     if (Child.Wait(0)) { Child.ReadToEnd(Output); Child.End(); }
//
// A child still running when the object goes is ended.
#pragma once

#include "gui/win32/support/Handles.h"
#include "verification/RunnerModel/ChildProcessIntf.h"

#include <windows.h>

#include <string>
#include <vector>

namespace quenby {

class TChildProcess final : public IChildProcess {
public:
    TChildProcess(const std::u16string& Program, const std::vector<std::string>& Arguments);
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    TChildProcess(TChildProcess&&) = delete;
    TChildProcess& operator=(TChildProcess&&) = delete;
    ~TChildProcess() override;

    void ReadAvailable(std::string& Output) override;
    void ReadToEnd(std::string& Output) override;
    // INFINITE (-1) waits for as long as it takes.
    [[nodiscard]] bool Wait(int Milliseconds) override;
    // A process ended by an exception it did not handle ends with its exception code: a crash.
    [[nodiscard]] TEnd End() const override;

    // "Program" arg1 arg2 ..., each quoted as the C run-time's command-line parser reads it back.
    [[nodiscard]] static std::wstring CommandLine(const std::u16string& Program,
                                                  const std::vector<std::string>& Arguments);

private:
    THandle FProcess;
    THandle FOutput;
};

} // namespace quenby
