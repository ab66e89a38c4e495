// TDensity: pixels per inch, of the screen and of the monitor a window is on, and what the
// windows' sizes become at a density. The program declares itself aware of each monitor's density
// (its manifest); what came with per-monitor densities (Windows 10 1607) is looked up, so that
// the program still starts on older systems, which have one density for every monitor.
//
//     const int Dpi = TDensity::WindowDpi(Window);
//     SetWindowPos(Control, nullptr, TDensity::Scaled(16, Dpi), TDensity::Scaled(56, Dpi), ...);
#pragma once

#include <windows.h>

namespace quenby {

class TDensity {
public:
    // Pixels per inch of the screen, as the program sees it.
    [[nodiscard]] static int ScreenDpi();
    // Pixels per inch of the monitor Window is on; the screen's on older systems.
    [[nodiscard]] static int WindowDpi(HWND Window);
    // GetSystemMetrics(Index) at Dpi (an icon's size, say); at the screen's on older systems.
    [[nodiscard]] static int SystemMetric(int Index, int Dpi);
    // Pixels at 96 dpi, at Dpi.
    [[nodiscard]] static int Scaled(int Pixels, int Dpi) { return MulDiv(Pixels, Dpi, USER_DEFAULT_SCREEN_DPI); }
    [[nodiscard]] static SIZE Scaled(SIZE Size, int Dpi) { return {Scaled(Size.cx, Dpi), Scaled(Size.cy, Dpi)}; }
    // The size of a window of Style and ExStyle, without a menu, whose client area is Client at Dpi.
    [[nodiscard]] static SIZE FrameSize(SIZE Client, DWORD Style, DWORD ExStyle, int Dpi);
};

} // namespace quenby
