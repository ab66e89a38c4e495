/*
 * Writes and flushes the leak text; false means either unarmed, when no snapshot is taken, or
 * nothing left alive.
 */
#include "LeakReport.h"

#include "gui/LeakReportText.h"

#include <ostream>
#include <string>

namespace quenby {

bool TLeakReport::Run(std::ostream& Out) const
{
    if (!FArmed) {
        return false;
    }
    const std::string Report = LeakReportText("\n");
    if (Report.empty()) {
        return false;
    }
    Out << Report;
    Out.flush();
    return true;
}

} // namespace quenby
