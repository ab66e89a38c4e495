#include "Density.h"

#include "gui/win32/support/SystemFunction.h"

namespace quenby {

namespace {

// A function of user32 that came with per-monitor densities; empty on older systems.
template <class TFunction>
TFunction* PerMonitorFunction(const char* Name)
{
    return SystemFunction<TFunction>(GetModuleHandleW(L"user32.dll"), Name);
}

} // namespace

int TDensity::ScreenDpi()
{
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi > 0 ? Dpi : USER_DEFAULT_SCREEN_DPI;
}

int TDensity::WindowDpi(HWND Window)
{
    static auto* const GetDpi = PerMonitorFunction<UINT WINAPI(HWND)>("GetDpiForWindow");
    const int Dpi = GetDpi != nullptr ? static_cast<int>(GetDpi(Window)) : 0;
    return Dpi > 0 ? Dpi : ScreenDpi();
}

int TDensity::SystemMetric(int Index, int Dpi)
{
    static auto* const GetMetric = PerMonitorFunction<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    return GetMetric != nullptr ? GetMetric(Index, static_cast<UINT>(Dpi)) : GetSystemMetrics(Index);
}

SIZE TDensity::FrameSize(SIZE Client, DWORD Style, DWORD ExStyle, int Dpi)
{
    static auto* const AdjustForDpi =
        PerMonitorFunction<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT Frame{0, 0, Scaled(Client.cx, Dpi), Scaled(Client.cy, Dpi)};
    if (AdjustForDpi != nullptr) {
        AdjustForDpi(&Frame, Style, FALSE, ExStyle, static_cast<UINT>(Dpi));
    } else {
        AdjustWindowRectEx(&Frame, Style, FALSE, ExStyle);
    }
    return {Frame.right - Frame.left, Frame.bottom - Frame.top};
}

} // namespace quenby
