#include "DefaultButtonLook.h"

namespace quenby {

namespace {

bool IsPushButton(HWND Control)
{
    wchar_t ClassName[8]{};
    GetClassNameW(Control, ClassName, 8);
    const DWORD Kind = static_cast<DWORD>(GetWindowLongW(Control, GWL_STYLE)) & BS_TYPEMASK;
    return CompareStringOrdinal(ClassName, -1, L"Button", -1, TRUE) == CSTR_EQUAL &&
           (Kind == BS_PUSHBUTTON || Kind == BS_DEFPUSHBUTTON);
}

BOOL CALLBACK FollowFocus(HWND Control, LPARAM Focus)
{
    if (!IsPushButton(Control)) {
        return TRUE;
    }
    const auto Style = static_cast<DWORD>(GetWindowLongW(Control, GWL_STYLE));
    const DWORD Kind = Style & BS_TYPEMASK;
    const DWORD Wanted = Control == reinterpret_cast<HWND>(Focus) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (Kind != Wanted) {
        // The button's own style word but its kind; the rest (BS_NOTIFY, ...) stays.
        SendMessageW(Control, BM_SETSTYLE, (LOWORD(Style) & ~static_cast<DWORD>(BS_TYPEMASK)) | Wanted, TRUE);
    }
    return TRUE;
}

} // namespace

LRESULT DefaultButtonId(HWND Window)
{
    const HWND Focus = GetFocus();
    if (Focus == nullptr || GetParent(Focus) != Window || !IsPushButton(Focus)) {
        return 0;
    }
    return MAKELRESULT(GetDlgCtrlID(Focus), DC_HASDEFID);
}

void ShowDefaultButtonLook(HWND Window, HWND Focus)
{
    EnumChildWindows(Window, &FollowFocus, reinterpret_cast<LPARAM>(Focus));
}

} // namespace quenby
