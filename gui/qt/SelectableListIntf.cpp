#include "SelectableListIntf.h"

#include "gui/qt/support/QtText.h"
#include "runtime/Exception.h"

#include <QComboBox>

namespace quenby {

TGUISelectableList::TGUISelectableList(QComboBox* ACustomList) : FCustomList(ACustomList) {}

void TGUISelectableList::SetText(const std::u16string& Text)
{
    FCustomList->setCurrentIndex(FKeysValues.IndexOfValue(Text));
}

std::u16string TGUISelectableList::GetText() { return GetSelected()->GetValue(); }

void TGUISelectableList::SetValue(const std::u16string& Value)
{
    FCustomList->setCurrentIndex(FKeysValues.IndexOfKey(Value));
}

std::u16string TGUISelectableList::GetValue() { return GetSelected()->GetKey(); }

Ref<ISSKeyValue> TGUISelectableList::GetSelected() { return FKeysValues.At(FCustomList->currentIndex()); }

void TGUISelectableList::AddPair(const std::u16string& Key, const std::u16string& Value)
{
    FKeysValues.Add(Key, Value, [this](const std::u16string& Shown) {
        // A combo box selects its first entry when it gains one; adding never changes the selection.
        const int Selected = FCustomList->currentIndex();
        const int Before = FCustomList->count();
        FCustomList->addItem(ToQString(Shown));
        FCustomList->setCurrentIndex(Selected);
        // The combo box's model may refuse the row without a word.
        if (FCustomList->count() != Before + 1) {
            throw Exception(u"The list cannot take another entry");
        }
    });
}

void TGUISelectableList::Clear()
{
    FCustomList->clear();
    FKeysValues.Clear();
}

} // namespace quenby
