/*
 * Records each edit-box operation through AddCall; setters attach their argument for Verify to
 * compare, and getters convert the scripted value, raising EMockException when none was set.
 */
#include "EditIntfMockU.h"

namespace quenby {

void TGUIEditMock::SetText(const std::u16string& Text) { AddCall(u"SetText").WithParams({Text}); }

std::u16string TGUIEditMock::GetText() { return AddCall(u"GetText").ReturnValue().AsText(); }

// The script may hold another kind: an extended 2.5 arrives as 2, and a text goes through
// StrToInt.
int32_t TGUIEditMock::GetAsInteger() { return AddCall(u"GetAsInteger").ReturnValue().AsInteger(); }

long double TGUIEditMock::GetAsFloat() { return AddCall(u"GetAsFloat").ReturnValue().AsExtended(); }

void TGUIEditMock::SetReadOnly(bool ReadOnly) { AddCall(u"SetReadOnly").WithParams({ReadOnly}); }

void TGUIEditMock::SetVisible(bool Visible) { AddCall(u"SetVisible").WithParams({Visible}); }

int32_t TGUIEditMock::GetTextAsInteger() { return AddCall(u"GetTextAsInteger").ReturnValue().AsInteger(); }

void TGUIEditMock::SetTextAsinteger(int32_t Value) { AddCall(u"SetTextAsinteger").WithParams({Value}); }

long double TGUIEditMock::GetTextAsFloat() { return AddCall(u"GetTextAsFloat").ReturnValue().AsExtended(); }

} // namespace quenby
