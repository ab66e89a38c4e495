/*
 * Records the list operations through AddCall and converts scripted answers for the getters, which
 * raise EMockException without one.
 */
#include "SelectableListIntfMockU.h"

namespace quenby {

void TGUISelectableListMock::SetText(const std::u16string& Text) { AddCall(u"SetText").WithParams({Text}); }

std::u16string TGUISelectableListMock::GetText() { return AddCall(u"GetText").ReturnValue().AsText(); }

void TGUISelectableListMock::SetValue(const std::u16string& Value) { AddCall(u"SetValue").WithParams({Value}); }

std::u16string TGUISelectableListMock::GetValue() { return AddCall(u"GetValue").ReturnValue().AsText(); }

Ref<ISSKeyValue> TGUISelectableListMock::GetSelected()
{
    // The scripted value must be of the interface kind; a text or number raises EConvertError
    // before Query is reached.
    return Query<ISSKeyValue>(AddCall(u"GetSelected").ReturnValueAsInterface());
}

void TGUISelectableListMock::AddPair(const std::u16string&, const std::u16string&) { AddCall(u"AddPair"); }

void TGUISelectableListMock::Clear() { AddCall(u"Clear"); }

} // namespace quenby
