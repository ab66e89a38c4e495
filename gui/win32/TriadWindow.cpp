// Further triads in the Win32 view get a calculator window of their own, owned by no other window.
// An owned window would stay above its opener and share its taskbar button, but under Wine a
// window manager does not activate an owned window as it opens (Wine makes it a transient of its
// opener), and its Alt+F4 then goes to the disabled opener. Unowned, the window is the active,
// foreground window on Windows and under Wine with a window manager alike; each calculator window
// has its own taskbar button, and its opener, disabled meanwhile, can be brought over it from there.
// It opens down and right of its opener.
#include "calculator/TriadWindow.h"

#include "calculator/ViewLibrary.h"
#include "gui/win32/Application.h"
#include "gui/win32/CalculatorViewU.h"

#include <windows.h>

#include <algorithm>
#include <memory>

namespace quenby {

// The checklist of a view library, held against this one.
static_assert(ViewLibrary<TApplication, TfrmCalculatorView>);

namespace {

// Opened at its opener's place, a window of the same title and size looks like the opener
// reset, and the stack of windows cannot be seen. So each one opens down and right of its
// opener by the height of the opener's title bar (with the frame above the client area), kept
// in the work area of the opener's monitor.
void PlaceBelowAndRightOf(HWND Window, HWND Opener)
{
    RECT OpenerFrame{};
    RECT Frame{};
    POINT Client{0, 0};
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    if (GetWindowRect(Opener, &OpenerFrame) == FALSE || GetWindowRect(Window, &Frame) == FALSE ||
        ClientToScreen(Opener, &Client) == FALSE ||
        GetMonitorInfoW(MonitorFromWindow(Opener, MONITOR_DEFAULTTONEAREST), &Monitor) == FALSE) {
        return;
    }
    const LONG Step = Client.y - OpenerFrame.top;
    const RECT& Free = Monitor.rcWork;
    const LONG X =
        std::clamp(OpenerFrame.left + Step, Free.left, std::max(Free.left, Free.right - (Frame.right - Frame.left)));
    const LONG Y =
        std::clamp(OpenerFrame.top + Step, Free.top, std::max(Free.top, Free.bottom - (Frame.bottom - Frame.top)));
    SetWindowPos(Window, nullptr, static_cast<int>(X), static_cast<int>(Y), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

TTriadWindow CreateTriadWindow(ICalculatorView& Opener)
{
    const auto* OpenerWindow = dynamic_cast<const TfrmCalculatorView*>(&Opener);
    const HWND OpenerHandle = OpenerWindow != nullptr ? OpenerWindow->Handle() : nullptr;
    auto Window = std::make_unique<TfrmCalculatorView>(nullptr);
    if (OpenerHandle != nullptr) {
        PlaceBelowAndRightOf(Window->Handle(), OpenerHandle);
    }
    return TTriadWindow(std::move(Window));
}

} // namespace quenby
