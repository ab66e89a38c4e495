// TFakeEdit: an IGUIEdit that keeps its text and flags in public fields and logs every call.
#pragma once

#include "common/GUIControlsIntf.h"
#include "runtime/NoRefCountObject.h"
#include "tests/support/CallLog.h"

namespace quenby {

class TFakeEdit final : public TNoRefCount<IGUIEdit> {
public:
    explicit TFakeEdit(TCallLog& Log) : FLog(Log) {}

    void SetText(const std::u16string& Text) override
    {
        FLog.Add("Edit.SetText", Text);
        FText = Text;
    }
    std::u16string GetText() override
    {
        FLog.Add("Edit.GetText");
        return FText;
    }
    void SetReadOnly(bool ReadOnly) override
    {
        FLog.Add("Edit.SetReadOnly", ReadOnly);
        FReadOnly = ReadOnly;
    }
    void SetVisible(bool Visible) override
    {
        FLog.Add("Edit.SetVisible", Visible);
        FVisible = Visible;
    }
    // The presenter has no business with the number readers and writer: a call shows in the log.
    int32_t GetAsInteger() override { return Unexpected<int32_t>("Edit.GetAsInteger"); }
    long double GetAsFloat() override { return Unexpected<long double>("Edit.GetAsFloat"); }
    int32_t GetTextAsInteger() override { return Unexpected<int32_t>("Edit.GetTextAsInteger"); }
    void SetTextAsinteger(int32_t Value) override { FLog.Add("Edit.SetTextAsinteger", Value); }
    long double GetTextAsFloat() override { return Unexpected<long double>("Edit.GetTextAsFloat"); }

    std::u16string FText;
    bool FReadOnly = false;
    bool FVisible = true;

private:
    template <class T>
    T Unexpected(std::string_view Call)
    {
        FLog.Add(Call);
        return T{};
    }

    TCallLog& FLog;
};

} // namespace quenby
