// TWindowLayout: a window's layout stored as a DIALOGEX resource of the program and read back as
// data. Its numbers are pixels at 96 dpi, not dialog units, so the designed sizes hold exactly and
// scale with the screen's density; the window builds its controls from it itself, in the
// resource's order, which is also their tab order. TLayoutWindow makes a window from one.
//
//     const TWindowLayout Layout = TWindowLayout::Load(L"TFRMCALCULATORVIEW");
//     ... create the window of Layout.ClassName, Layout.Style, size Layout.FrameSize(Dpi)
//     Layout.CreateControls(Window, Dpi);
//     Layout.PlaceControls(Window, Dpi, Font.get());    // again whenever the density changes
#pragma once

#include "gui/win32/support/Handles.h"

#include <windows.h>

#include <string>
#include <vector>

namespace quenby {

class TWindowLayout {
public:
    struct TControl {
        std::wstring ClassName; // "Edit", "Button", ... as the system names its classes
        std::wstring Text;
        int Id = 0;
        DWORD Style = 0;
        DWORD ExStyle = 0;
        RECT Bounds{}; // in the parent's client area
    };

    // Reads the layout resource Name of the program; a missing or malformed one fails with an
    // Exception.
    [[nodiscard]] static TWindowLayout Load(const wchar_t* Name);

    // Pixels per inch of the screen, as the program sees it (it declares itself aware of it).
    [[nodiscard]] static int ScreenDpi();
    // Pixels per inch of the monitor Window is on; the screen's on systems with one density for
    // every monitor (before Windows 10 1607).
    [[nodiscard]] static int WindowDpi(HWND Window);
    // GetSystemMetrics(Index) at Dpi (an icon's size, say); at the screen's on older systems.
    [[nodiscard]] static int SystemMetric(int Index, int Dpi);
    [[nodiscard]] static int Scaled(int Pixels, int Dpi) { return MulDiv(Pixels, Dpi, 96); }
    [[nodiscard]] static SIZE Scaled(SIZE Size, int Dpi) { return {Scaled(Size.cx, Dpi), Scaled(Size.cy, Dpi)}; }

    // The size of the window whose client area is the layout's at Dpi.
    [[nodiscard]] SIZE FrameSize(int Dpi) const;
    // The layout's font at Dpi; Weight, when given, in place of the layout's own.
    [[nodiscard]] TFont MakeFont(int Dpi, int Weight = 0) const;
    // Creates the controls in order as children of Parent, at their places at Dpi; they show the
    // layout's font once PlaceControls has given it to them.
    void CreateControls(HWND Parent, int Dpi) const;
    // Moves and sizes each control of Parent made from the layout to its place at Dpi, showing Font.
    void PlaceControls(HWND Parent, int Dpi, HFONT Font) const;

    std::wstring ClassName;
    std::wstring Caption;
    DWORD Style = 0; // window styles only; the template's own flags are left out
    DWORD ExStyle = 0;
    SIZE ClientSize{};
    std::wstring FontName;
    int FontPoints = 0;
    int FontWeight = FW_NORMAL;
    bool FontItalic = false;
    BYTE FontCharSet = DEFAULT_CHARSET;
    std::vector<TControl> Controls;
};

} // namespace quenby
