#include "SelectableListIntf.h"

#include "gui/qt/QtText.h"
#include "runtime/FailureKinds.h"

#include <QComboBox>

namespace quenby {

TGUISelectableList::TGUISelectableList(QComboBox* ACustomList) : FCustomList(ACustomList) {}

void TGUISelectableList::SetText(const std::u16string& Text)
{
    FCustomList->setCurrentIndex(IndexOf(&ISSKeyValue::GetValue, Text));
}

std::u16string TGUISelectableList::GetText() { return GetSelected()->GetValue(); }

void TGUISelectableList::SetValue(const std::u16string& Value)
{
    FCustomList->setCurrentIndex(IndexOf(&ISSKeyValue::GetKey, Value));
}

std::u16string TGUISelectableList::GetValue() { return GetSelected()->GetKey(); }

Ref<ISSKeyValue> TGUISelectableList::GetSelected()
{
    const int Index = FCustomList->currentIndex();
    if (Index < 0 || static_cast<std::size_t>(Index) >= FKeysValues.size()) {
        throw EArgumentOutOfRangeException(u"Argument out of range");
    }
    return FKeysValues[static_cast<std::size_t>(Index)];
}

void TGUISelectableList::AddPair(const std::u16string& Key, const std::u16string& Value)
{
    Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(Key, Value);
    const QString Shown = ToQString(Pair->GetValue());
    FKeysValues.push_back(std::move(Pair));
    // A combo box selects its first entry when it gains one; adding never changes the selection.
    const int Selected = FCustomList->currentIndex();
    FCustomList->addItem(Shown);
    FCustomList->setCurrentIndex(Selected);
}

void TGUISelectableList::Clear()
{
    FCustomList->clear();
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

} // namespace quenby
