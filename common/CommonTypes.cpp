#include "CommonTypes.h"

namespace quenby {

Ref<ISSKeyValue> TSSKeyValue::CreateNew(const std::u16string& Key, const std::u16string& Value)
{
    // Set through the contract; binding a reference (not converting a pointer) keeps the
    // compiler from seeing a null pair, which Make never returns.
    Ref<TSSKeyValue> Pair = Make<TSSKeyValue>();
    ISSKeyValue& Entry = *Pair;
    Entry.SetKey(Key);
    Entry.SetValue(Value);
    return Pair;
}

std::u16string TSSKeyValue::GetKey() { return FKey; }

std::u16string TSSKeyValue::GetValue() { return FValue; }

void TSSKeyValue::SetKey(const std::u16string& Key) { FKey = Key; }

void TSSKeyValue::SetValue(const std::u16string& Value) { FValue = Value; }

} // namespace quenby
