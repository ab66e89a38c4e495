#include "SelectableListIntf.h"

#include "gui/qt/QtText.h"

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
    const QString Shown = ToQString(FKeysValues.Add(Key, Value)->GetValue());
    // A combo box selects its first entry when it gains one; adding never changes the selection.
    const int Selected = FCustomList->currentIndex();
    FCustomList->addItem(Shown);
    FCustomList->setCurrentIndex(Selected);
}

void TGUISelectableList::Clear()
{
    FCustomList->clear();
    FKeysValues.Clear();
}

} // namespace quenby
