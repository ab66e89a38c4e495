/*
 * Formats one snapshot of the live objects as a heading and a line per class; an empty snapshot
 * gives no heading either.
 */
#include "LeakReportText.h"

#include "runtime/LiveObjects.h"

namespace quenby {

std::string LeakReportText(std::string_view LineEnd)
{
    const auto Live = TLiveObjects::Snapshot();
    if (Live.empty()) {
        return {};
    }
    std::string Report = "Quenby: objects still alive at exit:";
    Report += LineEnd;
    for (const auto& [ClassName, Count] : Live) {
        Report += "  " + ClassName + " x " + std::to_string(Count);
        Report += LineEnd;
    }
    return Report;
}

} // namespace quenby
