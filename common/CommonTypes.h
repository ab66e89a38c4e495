// ISSKeyValue: one key/value pair of texts, the entries of a selectable list; TSSKeyValue is its
// counted implementation. Nothing compares pairs or demands unique keys.
#pragma once

#include "runtime/InterfacedObject.h"

#include <string>

namespace quenby {

class ISSKeyValue : public IInterface {
public:
    static constexpr TGUID IID = "{F1765157-12BA-4477-8787-1E7498EAEF49}"_guid;

    virtual std::u16string GetKey() = 0;
    virtual std::u16string GetValue() = 0;
    virtual void SetKey(const std::u16string& Key) = 0;
    virtual void SetValue(const std::u16string& Value) = 0;

protected:
    ~ISSKeyValue() = default;
};

class TSSKeyValue final : public TInterfaced<ISSKeyValue> {
public:
    TSSKeyValue() = default;

    // A new pair whose only reference is the one returned.
    [[nodiscard]] static Ref<ISSKeyValue> CreateNew(const std::u16string& Key, const std::u16string& Value);

private:
    std::u16string GetKey() override;
    std::u16string GetValue() override;
    void SetKey(const std::u16string& Key) override;
    void SetValue(const std::u16string& Value) override;

    std::u16string FKey;
    std::u16string FValue;
};

} // namespace quenby
