/*
 * Keeps a key and its value as one counted object; the getters return copies, so changing a
 * returned string leaves the pair untouched.
 */
#include "CommonTypes.h"

namespace quenby {

Ref<ISSKeyValue> TSSKeyValue::CreateNew(const std::u16string& Key, const std::u16string& Value)
{
    // Each call makes a separate object, even for equal texts.
    Ref<ISSKeyValue> Pair = Make<TSSKeyValue>();
    Pair->SetKey(Key);
    Pair->SetValue(Value);
    return Pair;
}

std::u16string TSSKeyValue::GetKey() { return FKey; }

std::u16string TSSKeyValue::GetValue() { return FValue; }

void TSSKeyValue::SetKey(const std::u16string& Key) { FKey = Key; }

void TSSKeyValue::SetValue(const std::u16string& Value) { FValue = Value; }

} // namespace quenby
