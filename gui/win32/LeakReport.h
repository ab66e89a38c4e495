// TLeakReport: the report of objects still alive when Quenby ends. It is armed exactly when a
// debugger is attached (DebuggerPresent of runtime/Platform.h), lists by class every counted
// object and window that was not freed, and is written where a Windows developer sees it: the
// debugger's output and a message box. After a normal run it says nothing.
#pragma once

#include <string>

namespace quenby {

class TLeakReport {
public:
    explicit TLeakReport(bool Armed) noexcept : FArmed(Armed) {}

    // The live objects by class and count; empty when disarmed or when none are left.
    [[nodiscard]] std::u16string Text() const;
    // When there is a report, writes it to the debugger and shows it; answers whether there was.
    bool Run() const;

private:
    const bool FArmed;
};

} // namespace quenby
