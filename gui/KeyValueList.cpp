#include "KeyValueList.h"

#include "runtime/FailureKinds.h"

namespace quenby {

const Ref<ISSKeyValue>& TKeyValueList::Add(const std::u16string& Key, const std::u16string& Value)
{
    return FPairs.emplace_back(TSSKeyValue::CreateNew(Key, Value));
}

void TKeyValueList::Clear() noexcept { FPairs.clear(); }

Ref<ISSKeyValue> TKeyValueList::At(int64_t Index) const
{
    if (Index < 0 || static_cast<uint64_t>(Index) >= FPairs.size()) {
        throw EArgumentOutOfRangeException(u"Argument out of range");
    }
    return FPairs[static_cast<std::size_t>(Index)];
}

int TKeyValueList::IndexOfKey(const std::u16string& Text) const { return IndexOf(&ISSKeyValue::GetKey, Text); }

int TKeyValueList::IndexOfValue(const std::u16string& Text) const { return IndexOf(&ISSKeyValue::GetValue, Text); }

int TKeyValueList::IndexOf(std::u16string (ISSKeyValue::*Field)(), const std::u16string& Text) const
{
    for (std::size_t I = 0; I < FPairs.size(); ++I) {
        if ((FPairs[I].Get()->*Field)() == Text) {
            return static_cast<int>(I);
        }
    }
    return -1;
}

} // namespace quenby
