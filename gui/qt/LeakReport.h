// TLeakReport: the report of objects still alive when Quenby ends. It is armed exactly when a
// debugger is attached and lists, by class, every counted object and window that was not
// freed. After a normal run it says nothing.
#pragma once

#include <iosfwd>

namespace quenby {

class TLeakReport {
public:
    explicit TLeakReport(bool Armed) noexcept : FArmed(Armed) {}

    // When armed, writes the live objects by class and count to Out; answers whether any were
    // left. Writes nothing when none are.
    bool Run(std::ostream& Out) const;

private:
    const bool FArmed;
};

} // namespace quenby
