#include "WholeTextTip.h"

#include "gui/TipLines.h"
#include "gui/win32/support/Win32Text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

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

// Text in lines no wider than half the screen in Tip's font. The widths of all its characters come
// from one measurement of the whole text, which a long one needs.
std::u16string LinesOf(HWND Tip, const std::u16string& Text)
{
    if (Text.empty()) {
        return Text;
    }
    std::vector<int> Extents(Text.size());
    const HDC Context = GetDC(Tip);
    if (Context == nullptr) {
        return Text;
    }
    const HGDIOBJ Before = SelectObject(Context, reinterpret_cast<HGDIOBJ>(SendMessageW(Tip, WM_GETFONT, 0, 0)));
    SIZE Whole{};
    const std::wstring Wide = WideText(Text);
    const BOOL Measured =
        GetTextExtentExPointW(Context, Wide.data(), static_cast<int>(Wide.size()), 0, nullptr, Extents.data(), &Whole);
    SelectObject(Context, Before);
    ReleaseDC(Tip, Context);
    if (Measured == FALSE) {
        return Text;
    }
    const std::u16string_view All(Text);
    return TipLines(All, GetSystemMetrics(SM_CXSCREEN) / 2, u"\r\n", [&](std::u16string_view Character) {
        const auto Last = static_cast<std::size_t>(Character.data() - All.data()) + Character.size() - 1;
        const auto First = static_cast<std::size_t>(Character.data() - All.data());
        return Extents[Last] - (First == 0 ? 0 : Extents[First - 1]);
    });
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

TWholeTextTip::TWholeTextTip(HWND Window, std::initializer_list<HWND> Boxes) : FWindow(Window), FBoxes(Boxes) {}

void TWholeTextTip::Pointed(HWND Control, UINT MouseMessage)
{
    if (MouseMessage < WM_MOUSEFIRST || MouseMessage > WM_MOUSELAST) {
        return;
    }
    if (FTip == nullptr) {
        if (std::find(FBoxes.begin(), FBoxes.end(), Control) == FBoxes.end()) {
            return;
        }
        FTip = MakeTip(FWindow);
        if (FTip == nullptr) {
            return;
        }
        // Several lines, so that the line breaks of LinesOf show; none is wider than the screen.
        SendMessageW(FTip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN));
        for (const HWND Box : FBoxes) {
            TTTOOLINFOW Tool{};
            Tool.cbSize = sizeof Tool;
            Tool.uFlags = TTF_IDISHWND;
            Tool.hwnd = FWindow;
            Tool.uId = reinterpret_cast<UINT_PTR>(Box);
            Tool.lpszText = LPSTR_TEXTCALLBACKW;
            SendMessageW(FTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
        }
    }
    // The message as the control will get it, which the tooltip takes for a relayed one.
    MSG Relayed{};
    Relayed.hwnd = Control;
    Relayed.message = MouseMessage;
    GetCursorPos(&Relayed.pt);
    POINT Inside = Relayed.pt;
    ScreenToClient(Control, &Inside);
    Relayed.lParam = MAKELPARAM(Inside.x, Inside.y);
    Relayed.time = static_cast<DWORD>(GetMessageTime());
    SendMessageW(FTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&Relayed));
}

bool TWholeTextTip::Answer(NMHDR& Notification)
{
    if (FTip == nullptr || Notification.hwndFrom != FTip || Notification.code != TTN_GETDISPINFOW) {
        return false;
    }
    auto& Request = reinterpret_cast<NMTTDISPINFOW&>(Notification);
    const auto Box = reinterpret_cast<HWND>(Notification.idFrom);
    const std::u16string Text = ReadWindowText(Box);
    FText = IsCut(Box, WideText(Text)) ? WideText(LinesOf(FTip, Text)) : std::wstring();
    Request.lpszText = FText.data();
    return true;
}

} // namespace quenby
