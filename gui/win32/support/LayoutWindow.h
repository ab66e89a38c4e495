// TLayoutWindow<TDerived>: a TBaseWindow made from a window layout resource (TWindowLayout): a
// window of the layout's class, styles and caption whose client area and controls are the
// layout's at the density of its monitor, with the program's icon in the sizes of that density.
// When the density changes (the window moved to another monitor, the user chose another scale)
// it is laid out again from the same resource, so it shows what it would have shown had it
// started there. TDerived places its controls and gives them their fonts in LayOut(Dpi), usually
// through Layout().PlaceControls, and ends its HandleMessage with DefaultProc, which serves the
// density messages and answers the icons the window shows.
//
//     class TProbeWindow final : public TLayoutWindow<TProbeWindow> {
//     public:
//         TProbeWindow() : TLayoutWindow(L"TPROBEWINDOW") { FOk = GetDlgItem(CreateFromLayout(nullptr), IDOK); }
//         ~TProbeWindow() { Destroy(); }
//     private:
//         friend TBaseWindow;
//         friend TLayoutWindow;
//         void LayOut(int Dpi)
//         {
//             TFont Font = Layout().MakeFont(Dpi);              // the old one goes once none shows it
//             Layout().PlaceControls(Handle(), Dpi, Font.get());
//             FFont = std::move(Font);
//         }
//         ...                                                   // HandleMessage
//         TFont FFont;
//         HWND FOk;
//     };
#pragma once

#include "gui/win32/support/BaseWindow.h"
#include "gui/win32/support/Density.h"
#include "gui/win32/support/Handles.h"
#include "gui/win32/support/Win32Text.h"
#include "gui/win32/support/WindowLayout.h"
#include "runtime/Exception.h"

#include <windows.h>

#include <utility>

namespace quenby {

template <class TDerived>
class TLayoutWindow : public TBaseWindow<TDerived> {
protected:
    // Reads the layout resource LayoutName; a missing or malformed one fails with an Exception.
    explicit TLayoutWindow(const wchar_t* LayoutName) : FLayout(TWindowLayout::Load(LayoutName)) {}

    // Makes the window, hidden, and its controls, and lays them out at the screen's density;
    // Owner, when given, owns the window in the system's sense. Answers the window.
    HWND CreateFromLayout(HWND Owner)
    {
        FDpi = TDensity::ScreenDpi();
        this->Create(WideText(FLayout.ClassName).c_str(), FLayout.ExStyle, FLayout.Style,
                     WideText(FLayout.Caption).c_str(), CW_USEDEFAULT, CW_USEDEFAULT, FLayout.FrameSize(FDpi), Owner);
        if (this->Handle() == nullptr) {
            throw Exception(u"The window cannot be made");
        }
        const HWND Window = this->Handle();
        FLayout.CreateControls(Window, FDpi);
        // Made on another monitor than the screen's first one, the window takes that one's density.
        if (const int Dpi = TDensity::WindowDpi(Window); Dpi != FDpi) {
            FDpi = Dpi;
            const SIZE Frame = FLayout.FrameSize(FDpi);
            SetWindowPos(Window, nullptr, 0, 0, Frame.cx, Frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        static_cast<TDerived*>(this)->LayOut(FDpi);
        ShowIcons();
        return Window;
    }

    [[nodiscard]] const TWindowLayout& Layout() const noexcept { return FLayout; }

    // The system's own handling of Message, but for the density messages: the window asked for
    // its size at a new density answers the layout's when the user cannot resize it, and at a
    // new density it is laid out again and takes the rectangle the system offers.
    LRESULT DefaultProc(UINT Message, WPARAM WParam, LPARAM LParam)
    {
        switch (Message) {
        case WM_GETDPISCALEDSIZE:
            if ((FLayout.Style & WS_THICKFRAME) == 0) {
                *reinterpret_cast<SIZE*>(LParam) = FLayout.FrameSize(static_cast<int>(WParam));
                return TRUE;
            }
            break;
        case WM_DPICHANGED:
            ChangeDensity(HIWORD(WParam), *reinterpret_cast<const RECT*>(LParam));
            return 0;
        case WM_GETICON:
            if (const LRESULT Own = TBaseWindow<TDerived>::DefaultProc(Message, WParam, LParam); Own != 0) {
                return Own;
            }
            // Without icons of its own, as at the system's density, the window shows its class's.
            return static_cast<LRESULT>(
                GetClassLongPtrW(this->Handle(), WParam == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
        default:
            break;
        }
        return TBaseWindow<TDerived>::DefaultProc(Message, WParam, LParam);
    }

private:
    void ChangeDensity(int Dpi, const RECT& Offered)
    {
        FDpi = Dpi;
        const HWND Window = this->Handle();
        static_cast<TDerived*>(this)->LayOut(FDpi);
        ShowIcons();
        SetWindowPos(Window, nullptr, Offered.left, Offered.top, Offered.right - Offered.left,
                     Offered.bottom - Offered.top, SWP_NOZORDER | SWP_NOACTIVATE);
        RedrawWindow(Window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }

    // The title bar's small icon and the switcher's big one, each in its size at the density. At
    // the system's own density those are the class's icons, loaded once for the program, which a
    // window without icons of its own shows: loading them again cost every start about half a
    // millisecond under Wine, and giving them to the window once more each cost Wine's X11 driver
    // a conversion of both icons for the X server.
    void ShowIcons()
    {
        const HWND Window = this->Handle();
        if (AtSystemSize(SM_CXSMICON) && AtSystemSize(SM_CYSMICON) && AtSystemSize(SM_CXICON) &&
            AtSystemSize(SM_CYICON) && GetClassLongPtrW(Window, GCLP_HICONSM) != 0 &&
            GetClassLongPtrW(Window, GCLP_HICON) != 0) {
            if (FSmallIcon || FBigIcon) {
                // Back from another density: the window gives up the icons of that one.
                SendMessageW(Window, WM_SETICON, ICON_SMALL, 0);
                SendMessageW(Window, WM_SETICON, ICON_BIG, 0);
                FSmallIcon.reset();
                FBigIcon.reset();
            }
            return;
        }
        TIcon Small = ProgramIcon(SM_CXSMICON, SM_CYSMICON);
        TIcon Big = ProgramIcon(SM_CXICON, SM_CYICON);
        if (!Small || !Big) {
            return;
        }
        SendMessageW(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Small.get()));
        SendMessageW(Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Big.get()));
        // The window no longer shows the ones before.
        FSmallIcon = std::move(Small);
        FBigIcon = std::move(Big);
    }

    [[nodiscard]] bool AtSystemSize(int Metric) const
    {
        return TDensity::SystemMetric(Metric, FDpi) == GetSystemMetrics(Metric);
    }

    [[nodiscard]] TIcon ProgramIcon(int Width, int Height) const
    {
        return TIcon(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                                   TDensity::SystemMetric(Width, FDpi),
                                                   TDensity::SystemMetric(Height, FDpi), 0)));
    }

    TWindowLayout FLayout;
    int FDpi = USER_DEFAULT_SCREEN_DPI;
    TIcon FSmallIcon;
    TIcon FBigIcon;
};

} // namespace quenby
