// TGUIEditNumbers: the half of every toolkit's TGUIEdit that names no control: the number readers
// and writer over the text the toolkit's half reads and writes, and the readers' failure messages.
#pragma once

#include "common/GUIControlsIntf.h"
#include "runtime/InterfacedObject.h"

#include <string_view>

namespace quenby {

class TGUIEditNumbers : public TInterfaced<IGUIEdit> {
protected:
    TGUIEditNumbers() = default;
    ~TGUIEditNumbers() override = default;

private:
    int32_t GetAsInteger() override;
    long double GetAsFloat() override;
    int32_t GetTextAsInteger() override;
    void SetTextAsinteger(int32_t Value) override;
    long double GetTextAsFloat() override;

    long double ReadFloat(std::u16string_view Complaint);
};

} // namespace quenby
