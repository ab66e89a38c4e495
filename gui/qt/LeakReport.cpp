#include "LeakReport.h"

#include "runtime/LiveObjects.h"

#include <fstream>
#include <ostream>
#include <string>

namespace quenby {

bool TLeakReport::DebuggerPresent()
{
    std::ifstream Status("/proc/self/status");
    const std::string Field = "TracerPid:";
    for (std::string Line; std::getline(Status, Line);) {
        if (Line.compare(0, Field.size(), Field) == 0) {
            const std::size_t Digit = Line.find_first_not_of(" \t", Field.size());
            return Digit != std::string::npos && Line.compare(Digit, std::string::npos, "0") != 0;
        }
    }
    return false;
}

bool TLeakReport::Run(std::ostream& Out) const
{
    if (!FArmed) {
        return false;
    }
    const auto Live = TLiveObjects::Snapshot();
    if (Live.empty()) {
        return false;
    }
    Out << "Quenby: objects still alive at exit:\n";
    for (const auto& [ClassName, Count] : Live) {
        Out << "  " << ClassName << " x " << Count << '\n';
    }
    Out.flush();
    return true;
}

} // namespace quenby
