// TGUISelectableListMock: stands in for the adapter over a drop-down list. Every operation is
// recorded under its own name; AddPair records neither key nor value.
#pragma once

#include "common/GUIControlsIntf.h"
#include "runtime/NoRefCountObject.h"
#include "verification/MockPack/Mock.h"

namespace quenby {

class TGUISelectableListMock final : public TMock, public TNoRefCount<IGUISelectableList> {
public:
    void SetText(const std::u16string& Text) override;
    std::u16string GetText() override;
    void SetValue(const std::u16string& Value) override;
    std::u16string GetValue() override;
    // The scripted object, asked for ISSKeyValue.
    Ref<ISSKeyValue> GetSelected() override;
    void AddPair(const std::u16string& Key, const std::u16string& Value) override;
    void Clear() override;
};

} // namespace quenby
