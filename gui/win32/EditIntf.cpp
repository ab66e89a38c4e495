#include "EditIntf.h"

#include "gui/win32/support/Win32Text.h"

namespace quenby {

TGUIEdit::TGUIEdit(HWND AEdit) : FEdit(AEdit) {}

// A screen reader hears of the new text, and reads it out as an alert while the box is shown: the
// error line says what went wrong. Not every system raises these events for a text the program
// sets (Wine raises none, nor a show or a hide), so the adapter raises them itself.
void TGUIEdit::SetText(const std::u16string& Text)
{
    WriteWindowText(FEdit, Text);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, FEdit, OBJID_CLIENT, CHILDID_SELF);
    if (IsWindowVisible(FEdit) != FALSE) {
        NotifyWinEvent(EVENT_SYSTEM_ALERT, FEdit, OBJID_CLIENT, CHILDID_SELF);
    }
}

std::u16string TGUIEdit::GetText() { return ReadWindowText(FEdit); }

void TGUIEdit::SetReadOnly(bool ReadOnly) { SendMessageW(FEdit, EM_SETREADONLY, ReadOnly ? TRUE : FALSE, 0); }

void TGUIEdit::SetVisible(bool Visible)
{
    ShowWindow(FEdit, Visible ? SW_SHOW : SW_HIDE);
    NotifyWinEvent(Visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, FEdit, OBJID_WINDOW, CHILDID_SELF);
}

} // namespace quenby
