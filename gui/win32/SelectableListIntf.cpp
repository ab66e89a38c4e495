#include "SelectableListIntf.h"

#include "gui/win32/Win32Text.h"
#include "runtime/FailureKinds.h"

namespace quenby {

TGUISelectableList::TGUISelectableList(HWND ACustomList) : FCustomList(ACustomList) {}

void TGUISelectableList::SetText(const std::u16string& Text) { Select(IndexOf(&ISSKeyValue::GetValue, Text)); }

std::u16string TGUISelectableList::GetText() { return GetSelected()->GetValue(); }

void TGUISelectableList::SetValue(const std::u16string& Value) { Select(IndexOf(&ISSKeyValue::GetKey, Value)); }

std::u16string TGUISelectableList::GetValue() { return GetSelected()->GetKey(); }

Ref<ISSKeyValue> TGUISelectableList::GetSelected()
{
    const LRESULT Index = SendMessageW(FCustomList, CB_GETCURSEL, 0, 0);
    if (Index < 0 || static_cast<std::size_t>(Index) >= FKeysValues.size()) {
        throw EArgumentOutOfRangeException(u"Argument out of range");
    }
    return FKeysValues[static_cast<std::size_t>(Index)];
}

void TGUISelectableList::AddPair(const std::u16string& Key, const std::u16string& Value)
{
    Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(Key, Value);
    const std::wstring Shown = WideText(Pair->GetValue());
    FKeysValues.push_back(std::move(Pair));
    // Appended at the end (the list does not sort); the selection stays as it is.
    const LRESULT Added = SendMessageW(FCustomList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Shown.c_str()));
    if (Added == CB_ERR || Added == CB_ERRSPACE) {
        throw Exception(u"The list cannot take another entry");
    }
}

void TGUISelectableList::Clear()
{
    SendMessageW(FCustomList, CB_RESETCONTENT, 0, 0);
    FKeysValues.clear();
}

int TGUISelectableList::IndexOf(std::u16string (ISSKeyValue::*Field)(), const std::u16string& Text) const
{
    for (std::size_t I = 0; I < FKeysValues.size(); ++I) {
        if ((FKeysValues[I].Get()->*Field)() == Text) {
            return static_cast<int>(I);
        }
    }
    return -1;
}

// -1 leaves nothing selected.
void TGUISelectableList::Select(int Index) const
{
    SendMessageW(FCustomList, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
}

} // namespace quenby
