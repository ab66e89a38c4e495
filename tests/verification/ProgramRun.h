// RunProgram: runs a verification program as a whole and answers what it wrote on standard output
// and its exit code, so the text runner's tests read the same on every platform. One definition
// per platform: qt/ProgramRun.cpp (QProcess) and win32/ProgramRun.cpp (CreateProcessW, where
// lines end in CR LF on the way and come back ending in LF).
#pragma once

#include <string>
#include <vector>

namespace quenby {

struct TProgramRun {
    std::string Output;
    // -1 when the program did not end normally within the time allowed.
    int ExitCode = -1;
};

// Environment holds NAME=value entries added to the caller's for this run.
[[nodiscard]] TProgramRun RunProgram(const char* Program, const std::vector<std::string>& Args = {},
                                     const std::vector<std::string>& Environment = {});

} // namespace quenby
