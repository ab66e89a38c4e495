// TLeakReport: the report of objects still alive when Quenby ends. In the page it is always
// armed, and writes to the browser's console, where a developer looks; it lists, by class, every
// counted object and window that was not freed. After a normal run it says nothing.
#pragma once

namespace quenby {

class TLeakReport {
public:
    explicit TLeakReport(bool Armed) noexcept : FArmed(Armed) {}

    // When armed, writes the live objects by class and count to the standard error, which is the
    // console; answers whether any were left. Writes nothing when none are.
    [[nodiscard]] bool Run() const;

private:
    const bool FArmed;
};

} // namespace quenby
