// LeakReportText: what the leak report at Quenby's end says, the same in every toolkit; each
// toolkit's TLeakReport decides only whether to make it and where to write it.
#pragma once

#include <string>
#include <string_view>

namespace quenby {

// The counted objects and windows still alive, by class and count, each line ended with
// LineEnd, in UTF-8; empty when none are.
[[nodiscard]] std::string LeakReportText(std::string_view LineEnd);

} // namespace quenby
