// The colours of the runner window's verdicts: a passed test and a passing run's bar in green, a
// failed or erred test and a failing run's bar in red.
#pragma once

#include <windows.h>

namespace quenby {

inline constexpr COLORREF PassedColour = RGB(0, 128, 0);
inline constexpr COLORREF FailedColour = RGB(255, 0, 0);

} // namespace quenby
