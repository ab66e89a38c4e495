/*
 * Keeps the pairs in the order their entries were added, so one position serves both the vector
 * and the control. Clear empties the pairs alone; the caller must empty the control with it.
 */
#include "KeyValueList.h"

#include "runtime/FailureKinds.h"

#include <utility>

namespace quenby {

void TKeyValueList::Add(const std::u16string& Key, const std::u16string& Value,
                        const std::function<void(const std::u16string& Shown)>& AddEntry)
{
    Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(Key, Value);
    // Room first, so that nothing can fail once the control holds the entry.
    if (FPairs.size() == FPairs.capacity()) {
        // Doubling keeps reallocations rare over many calls: the requested room goes 1, 3, 7.
        FPairs.reserve(2 * FPairs.size() + 1);
    }
    AddEntry(Pair->GetValue());
    FPairs.push_back(std::move(Pair));
}

void TKeyValueList::Clear() noexcept { FPairs.clear(); }

Ref<ISSKeyValue> TKeyValueList::At(int64_t Index) const
{
    // The sign is tested before the cast to unsigned; an Index equal to the size is refused too.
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
        // Calling through a pointer to a virtual member still reaches the pair's own override.
        if ((FPairs[I].Get()->*Field)() == Text) {
            return static_cast<int>(I);
        }
    }
    return -1;
}

} // namespace quenby
