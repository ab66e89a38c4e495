#include "EditIntf.h"

#include "gui/win32/Win32Text.h"

namespace quenby {

TGUIEdit::TGUIEdit(HWND AEdit) : FEdit(AEdit) {}

void TGUIEdit::SetText(const std::u16string& Text) { WriteWindowText(FEdit, Text); }

std::u16string TGUIEdit::GetText() { return ReadWindowText(FEdit); }

void TGUIEdit::SetReadOnly(bool ReadOnly) { SendMessageW(FEdit, EM_SETREADONLY, ReadOnly ? TRUE : FALSE, 0); }

void TGUIEdit::SetVisible(bool Visible) { ShowWindow(FEdit, Visible ? SW_SHOW : SW_HIDE); }

} // namespace quenby
