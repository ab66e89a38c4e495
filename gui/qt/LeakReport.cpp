#include "LeakReport.h"

#include "runtime/LiveObjects.h"

#include <ostream>

namespace quenby {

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
