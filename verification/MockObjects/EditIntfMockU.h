// TGUIEditMock: stands in for the adapter over an edit box. Every operation is recorded under its
// own name; setters record their argument, getters answer with the scripted value.
#pragma once

#include "common/GUIControlsIntf.h"
#include "runtime/NoRefCountObject.h"
#include "verification/MockPack/Mock.h"

namespace quenby {

class TGUIEditMock final : public TMock, public TNoRefCount<IGUIEdit> {
public:
    void SetText(const std::u16string& Text) override;
    std::u16string GetText() override;
    int32_t GetAsInteger() override;
    long double GetAsFloat() override;
    void SetReadOnly(bool ReadOnly) override;
    void SetVisible(bool Visible) override;
    int32_t GetTextAsInteger() override;
    // Recorded as "SetTextAsinteger", with the small i of the operation's name.
    void SetTextAsinteger(int32_t Value) override;
    long double GetTextAsFloat() override;
};

} // namespace quenby
