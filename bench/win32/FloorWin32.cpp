// The floor Quenby.exe's start-up is measured against (scripts/time-to-window-win32.sh): one bare
// Win32 window titled "Floor-Win32" with the calculator's controls at their designed places, in
// the designed fonts, the operators listed, and nothing behind them: no presenter, no layout
// resource, no icon. It carries Quenby.exe's own manifest (FloorWin32.rc), so that both pay for
// version 6 of the common controls and the density awareness it asks for.
#include <windows.h>

#include <commctrl.h>

#include <initializer_list>

namespace {

LRESULT CALLBACK FloorProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam)
{
    if (Message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

struct TFloorControl {
    const wchar_t* Class;
    const wchar_t* Text;
    DWORD Style;
    DWORD ExStyle;
    int Left;
    int Top;
    int Width;
    int Height;
    bool Bold;
};

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, LPSTR /*lpCmdLine*/, int nShowCmd)
{
    INITCOMMONCONTROLSEX Classes{};
    Classes.dwSize = sizeof Classes;
    Classes.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&Classes);

    WNDCLASSW Class{};
    Class.lpfnWndProc = FloorProcedure;
    Class.hInstance = hInstance;
    Class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = L"FloorWin32";
    RegisterClassW(&Class);
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT Frame{0, 0, 342, 122};
    AdjustWindowRect(&Frame, Style, FALSE);
    const HWND Window =
        CreateWindowExW(0, Class.lpszClassName, L"Floor-Win32", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                        Frame.right - Frame.left, Frame.bottom - Frame.top, nullptr, nullptr, hInstance, nullptr);

    // 8 points of Tahoma at 96 dpi, as the calculator's layout asks; the error line's is bold.
    const HFONT Normal = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    const HFONT Bold = CreateFontW(-11, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    constexpr DWORD Box = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
    constexpr DWORD Button = BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP;
    const TFloorControl Controls[] = {
        {L"Static", L"=", SS_LEFT, 0, 247, 19, 8, 13, false},
        {L"Edit", L"0", Box, WS_EX_CLIENTEDGE, 16, 16, 65, 21, false},
        {L"Edit", L"0", Box, WS_EX_CLIENTEDGE, 176, 16, 65, 21, false},
        {L"ComboBox", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 96, 16, 65, 200, false},
        {L"Button", L"Do Calc", Button, 0, 16, 56, 65, 25, false},
        {L"Edit", L"", Box | ES_READONLY, WS_EX_CLIENTEDGE, 261, 16, 65, 21, false},
        {L"Edit", L"", Box | ES_READONLY | WS_BORDER, 0, 96, 58, 230, 19, true},
        {L"Button", L"Open Another MVP Triad", Button, 0, 16, 87, 310, 25, false},
    };
    HWND Operators = nullptr;
    for (const TFloorControl& Control : Controls) {
        const HWND Made = CreateWindowExW(Control.ExStyle, Control.Class, Control.Text,
                                          WS_CHILD | WS_VISIBLE | Control.Style, Control.Left, Control.Top,
                                          Control.Width, Control.Height, Window, nullptr, hInstance, nullptr);
        SendMessageW(Made, WM_SETFONT, reinterpret_cast<WPARAM>(Control.Bold ? Bold : Normal), FALSE);
        if ((Control.Style & CBS_DROPDOWNLIST) != 0) {
            Operators = Made;
        }
    }
    for (const wchar_t* Operator : {L"Add", L"Sub", L"Mul", L"Div"}) {
        SendMessageW(Operators, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Operator));
    }
    SendMessageW(Operators, CB_SETCURSEL, 0, 0);

    ShowWindow(Window, nShowCmd);
    MSG Message{};
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(Window, &Message) == FALSE) {
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
    }
    DeleteObject(Normal);
    DeleteObject(Bold);
    return static_cast<int>(Message.wParam);
}
