// The default-button look of a window's push buttons, as the dialog manager keeps it on a dialog
// without a default button: the push button with the focus looks like the default, since Enter
// presses it; while any other control has the focus, none does.
//
//     case EN_SETFOCUS: ShowDefaultButtonLook(Handle(), Control);   // from each focus notification
//     case DM_GETDEFID: return DefaultButtonId(Handle());              // the dialog keyboard asks
#pragma once

#include <windows.h>

namespace quenby {

// Gives the push button Focus the default-button look and takes it from every other one of Window.
void ShowDefaultButtonLook(HWND Window, HWND Focus);
// The answer to DM_GETDEFID: the focused push button of Window as the default, else none. The
// dialog keyboard then keeps the look on it and presses it on Enter.
[[nodiscard]] LRESULT DefaultButtonId(HWND Window);

} // namespace quenby
