// Presses "Run All" in the window of a QuenbyTests that is running and waits until that run is
// over, so that scripts/screenshot-windows-runner.sh takes its picture after a run. Ends with 1
// when no runner window shows up.
#include "verification/win32/GUITestRunnerIds.h"

#include <windows.h>

namespace {

constexpr int Attempts = 600;
constexpr DWORD PollMs = 50;

// Waits until the Run button is enabled or not, as asked; answers whether it came to be so.
bool WaitForRunEnabled(HWND Run, bool Enabled)
{
    for (int I = 0; I < Attempts; ++I) {
        if ((IsWindowEnabled(Run) != FALSE) == Enabled) {
            return true;
        }
        Sleep(PollMs);
    }
    return false;
}

} // namespace

int main()
{
    HWND Window = nullptr;
    for (int I = 0; I < Attempts && Window == nullptr; ++I) {
        Window = FindWindowW(L"TGUITestRunner", nullptr);
        Sleep(PollMs);
    }
    if (Window == nullptr) {
        return 1;
    }
    const HWND Run = GetDlgItem(Window, IDC_RUN);
    PostMessageW(GetDlgItem(Window, IDC_RUNALL), BM_CLICK, 0, 0);
    // The run disables Run until it is over.
    if (!WaitForRunEnabled(Run, false) || !WaitForRunEnabled(Run, true)) {
        return 1;
    }
    Sleep(10 * PollMs);
    return 0;
}
