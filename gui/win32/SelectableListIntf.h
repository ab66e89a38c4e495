// TGUISelectableList: the IGUISelectableList adapter over a drop-down list (a COMBOBOX). It keeps
// one key/value pair per entry, linked by position; the control shows each pair's value and
// holds the selection.
#pragma once

#include "common/GUIControlsIntf.h"
#include "runtime/InterfacedObject.h"

#include <windows.h>

#include <vector>

namespace quenby {

class TGUISelectableList final : public TInterfaced<IGUISelectableList> {
public:
    // Does not own the control, and leaves the entries it already holds alone: those have no pairs.
    explicit TGUISelectableList(HWND ACustomList);

private:
    void SetText(const std::u16string& Text) override;
    std::u16string GetText() override;
    void SetValue(const std::u16string& Value) override;
    std::u16string GetValue() override;
    Ref<ISSKeyValue> GetSelected() override;
    void AddPair(const std::u16string& Key, const std::u16string& Value) override;
    void Clear() override;

    // The first position whose pair's current key or value (Field) equals Text exactly, or -1.
    [[nodiscard]] int IndexOf(std::u16string (ISSKeyValue::*Field)(), const std::u16string& Text) const;
    void Select(int Index) const;

    // Entry i of the control and pair i belong together; the two change only together.
    std::vector<Ref<ISSKeyValue>> FKeysValues;
    const HWND FCustomList;
};

} // namespace quenby
