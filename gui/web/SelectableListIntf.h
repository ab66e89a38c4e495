// TGUISelectableList: the IGUISelectableList adapter over one <select> of the page. It keeps one
// key/value pair per entry, linked by position; the control shows each pair's value and holds the
// selection.
#pragma once

#include "common/GUIControlsIntf.h"
#include "gui/KeyValueList.h"
#include "runtime/InterfacedObject.h"

namespace quenby {

class TDomElement;

class TGUISelectableList final : public TInterfaced<IGUISelectableList> {
public:
    // Does not own the control, and leaves the entries it already holds alone: those have no pairs.
    explicit TGUISelectableList(const TDomElement& ACustomList);

private:
    void SetText(const std::u16string& Text) override;
    std::u16string GetText() override;
    void SetValue(const std::u16string& Value) override;
    std::u16string GetValue() override;
    Ref<ISSKeyValue> GetSelected() override;
    void AddPair(const std::u16string& Key, const std::u16string& Value) override;
    void Clear() override;

    // Entry i of the control and pair i belong together; the two change only together.
    TKeyValueList FKeysValues;
    const TDomElement& FCustomList;
};

} // namespace quenby
