/*
 * Setting looks a string up among the pairs and selects the entry at the position found; reading
 * takes the control's selected position back to its pair.
 */
#include "SelectableListIntf.h"

#include "gui/win32/support/Win32Text.h"
#include "runtime/FailureKinds.h"

namespace quenby {

TGUISelectableList::TGUISelectableList(HWND ACustomList) : FCustomList(ACustomList) {}

void TGUISelectableList::SetText(const std::u16string& Text) { Select(FKeysValues.IndexOfValue(Text)); }

std::u16string TGUISelectableList::GetText() { return GetSelected()->GetValue(); }

// What the interface calls the value is the pair's key: with key "a" shown as "b", SetValue("a")
// selects the entry reading "b".
void TGUISelectableList::SetValue(const std::u16string& Value) { Select(FKeysValues.IndexOfKey(Value)); }

std::u16string TGUISelectableList::GetValue() { return GetSelected()->GetKey(); }

Ref<ISSKeyValue> TGUISelectableList::GetSelected()
{
    // Without a selection CB_GETCURSEL answers CB_ERR, so At receives -1.
    return FKeysValues.At(SendMessageW(FCustomList, CB_GETCURSEL, 0, 0));
}

void TGUISelectableList::AddPair(const std::u16string& Key, const std::u16string& Value)
{
    FKeysValues.Add(Key, Value, [this](const std::u16string& Shown) {
        const std::wstring Entry = WideText(Shown);
        // Appended at the end (the list does not sort); the selection stays as it is.
        const LRESULT Added = SendMessageW(FCustomList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Entry.c_str()));
        if (Added == CB_ERR || Added == CB_ERRSPACE) {
            throw Exception(u"The list cannot take another entry");
        }
    });
}

void TGUISelectableList::Clear()
{
    // This drops the control's selection too, so no selected position outlives the pairs.
    SendMessageW(FCustomList, CB_RESETCONTENT, 0, 0);
    FKeysValues.Clear();
}

// -1 leaves nothing selected.
void TGUISelectableList::Select(int Index) const
{
    SendMessageW(FCustomList, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
}

} // namespace quenby
