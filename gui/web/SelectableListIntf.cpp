/*
 * Translates between the selected position of a select and the key/value pairs kept beside it. The
 * setters look up a position in the pairs and select it; the getters read the pair at the selected
 * position.
 */
#include "SelectableListIntf.h"

#include "gui/web/DomElement.h"
#include "runtime/Exception.h"

namespace quenby {

TGUISelectableList::TGUISelectableList(const TDomElement& ACustomList) : FCustomList(ACustomList) {}

void TGUISelectableList::SetText(const std::u16string& Text)
{
    FCustomList.SetSelectedIndex(FKeysValues.IndexOfValue(Text));
}

std::u16string TGUISelectableList::GetText() { return GetSelected()->GetValue(); }

void TGUISelectableList::SetValue(const std::u16string& Value)
{
    FCustomList.SetSelectedIndex(FKeysValues.IndexOfKey(Value));
}

// The names cross here: a pair's key is the list's value, and a pair's value is its text.
std::u16string TGUISelectableList::GetValue() { return GetSelected()->GetKey(); }

Ref<ISSKeyValue> TGUISelectableList::GetSelected() { return FKeysValues.At(FCustomList.SelectedIndex()); }

void TGUISelectableList::AddPair(const std::u16string& Key, const std::u16string& Value)
{
    FKeysValues.Add(Key, Value, [this](const std::u16string& Shown) {
        // A <select> selects its first entry when it gains one; adding never changes the selection.
        const int Selected = FCustomList.SelectedIndex();
        const int Before = FCustomList.OptionCount();
        FCustomList.AddOption(Shown);
        FCustomList.SetSelectedIndex(Selected);
        // With 2 entries before, the count must now be 3; otherwise the failure leaves through
        // Add, which called this function.
        if (FCustomList.OptionCount() != Before + 1) {
            throw Exception(u"The list cannot take another entry");
        }
    });
}

void TGUISelectableList::Clear()
{
    FCustomList.ClearOptions();
    FKeysValues.Clear();
}

} // namespace quenby
