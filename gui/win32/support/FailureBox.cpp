#include "FailureBox.h"

#include "gui/FailureMessage.h"
#include "gui/win32/support/Win32Text.h"

#include <windows.h>

namespace quenby {

void ShowFailure(const std::exception& Failure) noexcept
{
    try {
        MessageBoxW(GetActiveWindow(), WideText(FailureMessage(Failure)).c_str(), L"Quenby", MB_OK | MB_ICONERROR);
    } catch (...) {
        // Not even the message could be made: there is nothing left to show it with.
        MessageBeep(MB_ICONERROR);
    }
}

} // namespace quenby
