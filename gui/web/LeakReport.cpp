#include "LeakReport.h"

#include "gui/LeakReportText.h"

#include <cstdio>
#include <string>

namespace quenby {

// The C library's stream, not std::cerr: iostreams would make the page's program a third larger.
bool TLeakReport::Run() const
{
    if (!FArmed) {
        return false;
    }
    const std::string Report = LeakReportText("\n");
    if (Report.empty()) {
        return false;
    }
    std::fputs(Report.c_str(), stderr);
    std::fflush(stderr);
    return true;
}

} // namespace quenby
