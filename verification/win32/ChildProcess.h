// TChildProcess: a program started with CreateProcessW whose standard output comes back through
// a pipe, read without blocking while it runs; its standard error is the caller's. The runner
// window starts every run and every listing of a verification program so:
//
//     TChildProcess Child(Program, {"--child", "--gtest_list_tests"});   // fails with an Exception
//     Child.ReadAvailable(Output);          // whatever is there now, from a timer
//     if (Child.Ended()) { Child.ReadToEnd(Output); Child.ExitCode(); }
//
// A child still running when the object goes is ended.
#pragma once

#include "gui/win32/support/Handles.h"

#include <windows.h>

#include <string>
#include <vector>

namespace quenby {

class TChildProcess {
public:
    TChildProcess(const std::u16string& Program, const std::vector<std::string>& Arguments);
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    TChildProcess(TChildProcess&&) = delete;
    TChildProcess& operator=(TChildProcess&&) = delete;
    ~TChildProcess();

    // Appends to Output what the child has written and not yet been read, without waiting.
    void ReadAvailable(std::string& Output);
    // Appends everything until the child's end of output, waiting for it.
    void ReadToEnd(std::string& Output);
    [[nodiscard]] bool Ended() const;
    // Waits for the child to end, at most Milliseconds; answers whether it ended.
    [[nodiscard]] bool Wait(DWORD Milliseconds) const;
    // Valid once the child has ended.
    [[nodiscard]] DWORD ExitCode() const;
    // A process ended by an exception it did not handle ends with its exception code.
    [[nodiscard]] static bool IsCrashCode(DWORD Code) noexcept { return Code >= 0xC0000000U; }

    // "Program" arg1 arg2 ..., each quoted as the C run-time's command-line parser reads it back.
    [[nodiscard]] static std::wstring CommandLine(const std::u16string& Program,
                                                  const std::vector<std::string>& Arguments);

private:
    THandle FProcess;
    THandle FOutput;
};

} // namespace quenby
