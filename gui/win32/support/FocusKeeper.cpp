/*
 * Deactivation records the focused child in FFocus, MoveFocus may replace it, and the next
 * activation reads it.
 */
#include "FocusKeeper.h"

#include <windowsx.h>

namespace quenby {

void TFocusKeeper::Activated(HWND Window, UINT State)
{
    if (State == WA_INACTIVE) {
        const HWND Focus = GetFocus();
        // Focus outside Window, or nowhere, clears what was kept.
        FFocus = Focus != nullptr && IsChild(Window, Focus) != FALSE ? Focus : nullptr;
        return;
    }
    // A kept control that was disabled or destroyed meanwhile fails this test.
    if (FFocus != nullptr && IsWindowEnabled(FFocus) != FALSE) {
        SetFocus(FFocus);
        return;
    }
    const HWND First = GetNextDlgTabItem(Window, nullptr, FALSE);
    SetFocus(First);
    if ((SendMessageW(First, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        Edit_SetSel(First, 0, -1);
    }
}

void TFocusKeeper::MoveFocus(HWND Window, HWND Control)
{
    if (GetActiveWindow() == Window) {
        SetFocus(Control);
    } else {
        FFocus = Control;
    }
}

} // namespace quenby
