// The message loops of every Win32 window of ours. Each message goes to its window through
// DispatchWithDialogKeyboard, so that Tab, the arrows and Enter move and press as on any dialog
// in every window; a window shown modally runs its own loop with RunMessagesUntil.
//
//     while (GetMessageW(&Message, nullptr, 0, 0) > 0) DispatchWithDialogKeyboard(Message);
//     RunMessagesUntil([this] { return FClosed; });      // a modal window's loop
#pragma once

#include <windows.h>

#include <functional>

namespace quenby {

// Hands one message to its window, with the dialog keyboard of the window it belongs to.
void DispatchWithDialogKeyboard(MSG& Message);
// Handles messages until Done answers true, which it is asked before each one. A WM_QUIT ends the
// loop too and is posted again, so that the loops outside end as well.
void RunMessagesUntil(const std::function<bool()>& Done);

} // namespace quenby
