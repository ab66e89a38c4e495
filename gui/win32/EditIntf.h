// TGUIEdit: the IGUIEdit adapter over one single-line EDIT control. A thin pass-through with no
// state of its own; it adds the number readers and writer and their failure messages.
#pragma once

#include "common/GUIControlsIntf.h"
#include "runtime/InterfacedObject.h"

#include <windows.h>

namespace quenby {

class TGUIEdit final : public TInterfaced<IGUIEdit> {
public:
    // Does not own the control and changes nothing on it.
    explicit TGUIEdit(HWND AEdit);

private:
    void SetText(const std::u16string& Text) override;
    std::u16string GetText() override;
    int32_t GetAsInteger() override;
    long double GetAsFloat() override;
    void SetReadOnly(bool ReadOnly) override;
    void SetVisible(bool Visible) override;
    int32_t GetTextAsInteger() override;
    void SetTextAsinteger(int32_t Value) override;
    long double GetTextAsFloat() override;

    long double ReadFloat(std::u16string_view Complaint);

    const HWND FEdit;
};

} // namespace quenby
