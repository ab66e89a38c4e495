// TFakeSelectableList: an IGUISelectableList over a plain vector of pairs that logs every call.
// Like the real adapter, it fails GetSelected with "Argument out of range" when nothing is selected.
#pragma once

#include "common/CommonTypes.h"
#include "common/GUIControlsIntf.h"
#include "runtime/FailureKinds.h"
#include "runtime/NoRefCountObject.h"
#include "tests/support/CallLog.h"

#include <vector>

namespace quenby {

// The selection is an index into FPairs: the setters find it by linear search and the getters read
// it back through Selected. A pair's value serves as the text and its key as the value, so SetText
// searches values and SetValue searches keys. Each interface call is logged before it touches the
// list, so one that then throws is still in the log.
class TFakeSelectableList final : public TNoRefCount<IGUISelectableList> {
public:
    explicit TFakeSelectableList(TCallLog& Log) : FLog(Log) {}

    void SetText(const std::u16string& Text) override
    {
        FLog.Add("List.SetText", Text);
        FSelected = Find(&ISSKeyValue::GetValue, Text);
    }
    std::u16string GetText() override
    {
        FLog.Add("List.GetText");
        return Selected()->GetValue();
    }
    void SetValue(const std::u16string& Value) override
    {
        FLog.Add("List.SetValue", Value);
        FSelected = Find(&ISSKeyValue::GetKey, Value);
    }
    std::u16string GetValue() override
    {
        FLog.Add("List.GetValue");
        return Selected()->GetKey();
    }
    Ref<ISSKeyValue> GetSelected() override
    {
        FLog.Add("List.GetSelected");
        return Selected();
    }
    void AddPair(const std::u16string& Key, const std::u16string& Value) override
    {
        FLog.Add("List.AddPair", Key, Value);
        FPairs.push_back(TSSKeyValue::CreateNew(Key, Value));
    }
    void Clear() override
    {
        FLog.Add("List.Clear");
        FPairs.clear();
        // An index left from before would point past the end of the emptied vector.
        FSelected = -1;
    }

    std::vector<Ref<ISSKeyValue>> FPairs;
    // -1: nothing selected.
    int FSelected = -1;

private:
    [[nodiscard]] Ref<ISSKeyValue> Selected() const
    {
        // GetText and GetValue come through here too; -1 cast to size_t would index far outside
        // the vector.
        if (FSelected < 0) {
            throw EArgumentOutOfRangeException(u"Argument out of range");
        }
        return FPairs[static_cast<std::size_t>(FSelected)];
    }

    // The first match wins: over the values a, b, a, the text a gives 0 and c gives -1, which
    // drops the earlier selection.
    [[nodiscard]] int Find(std::u16string (ISSKeyValue::*Field)(), const std::u16string& Text) const
    {
        for (std::size_t I = 0; I < FPairs.size(); ++I) {
            if ((FPairs[I].Get()->*Field)() == Text) {
                return static_cast<int>(I);
            }
        }
        return -1;
    }

    TCallLog& FLog;
};

} // namespace quenby
