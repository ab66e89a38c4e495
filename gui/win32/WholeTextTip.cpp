#include "WholeTextTip.h"

#include "gui/win32/support/Win32Text.h"

#include <commctrl.h>

namespace quenby {

namespace {

// Whether Box shows less than its whole text: the text, in the box's font, is wider than the
// box's formatting rectangle.
bool IsCut(HWND Box, const std::wstring& Text)
{
    RECT Room{};
    SendMessageW(Box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&Room));
    const HDC Context = GetDC(Box);
    if (Context == nullptr) {
        return false;
    }
    const HGDIOBJ Before = SelectObject(Context, reinterpret_cast<HGDIOBJ>(SendMessageW(Box, WM_GETFONT, 0, 0)));
    SIZE Extent{};
    const BOOL Measured = GetTextExtentPoint32W(Context, Text.data(), static_cast<int>(Text.size()), &Extent);
    SelectObject(Context, Before);
    ReleaseDC(Box, Context);
    return Measured != FALSE && Extent.cx > Room.right - Room.left;
}

// A tooltip control owned by Window, or none when the system cannot make one.
HWND MakeTip(HWND Window)
{
    INITCOMMONCONTROLSEX Classes{};
    Classes.dwSize = sizeof Classes;
    Classes.dwICC = ICC_TAB_CLASSES;
    InitCommonControlsEx(&Classes);
    return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

TWholeTextTip::TWholeTextTip(HWND Window, std::initializer_list<HWND> Boxes) : FTip(MakeTip(Window))
{
    if (FTip == nullptr) {
        return;
    }
    // A text wider than the screen is broken into lines where it has blanks.
    SendMessageW(FTip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
    for (const HWND Box : Boxes) {
        TTTOOLINFOW Tool{};
        Tool.cbSize = sizeof Tool;
        Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        Tool.hwnd = Window;
        Tool.uId = reinterpret_cast<UINT_PTR>(Box);
        Tool.lpszText = LPSTR_TEXTCALLBACKW;
        SendMessageW(FTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
    }
}

bool TWholeTextTip::Answer(NMHDR& Notification)
{
    if (FTip == nullptr || Notification.hwndFrom != FTip || Notification.code != TTN_GETDISPINFOW) {
        return false;
    }
    auto& Request = reinterpret_cast<NMTTDISPINFOW&>(Notification);
    const auto Box = reinterpret_cast<HWND>(Notification.idFrom);
    FText = WideText(ReadWindowText(Box));
    if (!IsCut(Box, FText)) {
        FText.clear();
    }
    Request.lpszText = FText.data();
    return true;
}

} // namespace quenby
