// TLayoutWindow<TDerived>: a TBaseWindow made from a window layout resource (TWindowLayout): a
// window of the layout's class, styles and caption whose client area and controls are the
// layout's at the screen's density. TDerived places its controls and gives them their fonts in
// LayOut(Dpi), usually through Layout().PlaceControls.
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
//         ...                                                   // HandleMessage, HandleFailure
//         TFont FFont;
//         HWND FOk;
//     };
#pragma once

#include "gui/win32/BaseWindow.h"
#include "gui/win32/WindowLayout.h"
#include "runtime/Exception.h"

#include <windows.h>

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
        FDpi = TWindowLayout::ScreenDpi();
        this->Create(FLayout.ClassName.c_str(), FLayout.ExStyle, FLayout.Style, FLayout.Caption.c_str(), CW_USEDEFAULT,
                     CW_USEDEFAULT, FLayout.FrameSize(FDpi), Owner);
        if (this->Handle() == nullptr) {
            throw Exception(u"The window cannot be made");
        }
        FLayout.CreateControls(this->Handle());
        static_cast<TDerived*>(this)->LayOut(FDpi);
        return this->Handle();
    }

    [[nodiscard]] const TWindowLayout& Layout() const noexcept { return FLayout; }

private:
    TWindowLayout FLayout;
    int FDpi = USER_DEFAULT_SCREEN_DPI;
};

} // namespace quenby
