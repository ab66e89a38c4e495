/*
 * Runs a program to its end and hands back what it printed and its exit code. RunProgram first
 * puts the given variables into this process's own environment for the child to inherit, and a
 * scope object puts the old values back on return. The output is read to its end before the exit
 * is waited for. After a crash or a wait that runs out, the exit code keeps its default.
 */
#include "tests/verification/ProgramRun.h"

#include "runtime/Utf.h"
#include "verification/win32/ChildProcess.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace quenby {

namespace {

constexpr int RunTimeoutMs = 120000;

// Sets variables for the children started while it lives, and puts the old values back.
class TScopedVariables {
public:
    explicit TScopedVariables(const std::vector<std::string>& Entries)
    {
        for (const std::string& Entry : Entries) {
            const std::string Name = Entry.substr(0, Entry.find('='));
            const char* Old = std::getenv(Name.c_str());
            // Copied before the new value is set, which may invalidate the pointer from getenv.
            FOld.emplace_back(Name, Old != nullptr ? std::optional<std::string>(Old) : std::nullopt);
            (void)_putenv_s(Name.c_str(), Entry.substr(Name.size() + 1).c_str());
        }
    }
    TScopedVariables(const TScopedVariables&) = delete;
    TScopedVariables& operator=(const TScopedVariables&) = delete;
    TScopedVariables(TScopedVariables&&) = delete;
    TScopedVariables& operator=(TScopedVariables&&) = delete;
    ~TScopedVariables()
    {
        // An empty value removes the variable, so one that was unset before is unset again.
        for (const auto& [Name, Old] : FOld) {
            (void)_putenv_s(Name.c_str(), Old ? Old->c_str() : "");
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FOld;
};

} // namespace

TProgramRun RunProgram(const char* Program, const std::vector<std::string>& Args,
                       const std::vector<std::string>& Environment)
{
    const TScopedVariables Variables(Environment);
    TChildProcess Child(FromUtf8(Program), Args);
    std::string Output;
    Child.ReadToEnd(Output);
    TProgramRun Result;
    if (Child.Wait(RunTimeoutMs) && !Child.End().Crashed) {
        Result.ExitCode = Child.End().ExitCode;
    }
    // Turns "a\r\n" into "a\n"; a \r without a \n behind it stays.
    for (const char C : Output) {
        if (C == '\n' && !Result.Output.empty() && Result.Output.back() == '\r') {
            Result.Output.back() = '\n';
        } else {
            Result.Output += C;
        }
    }
    return Result;
}

} // namespace quenby
