// TKeyValueList: the key/value pairs behind a list control's entries, pair i standing for entry i,
// with the lookups by key and by value and the range-tested read. It names no control: each
// toolkit's TGUISelectableList changes it together with its control.
#pragma once

#include "common/CommonTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quenby {

class TKeyValueList {
public:
    // Makes the pair of the two texts and has AddEntry append the entry that shows its value;
    // only then is the pair appended. An AddEntry that fails has added no entry, and the pairs
    // stay as they were.
    void Add(const std::u16string& Key, const std::u16string& Value,
             const std::function<void(const std::u16string& Shown)>& AddEntry);
    void Clear() noexcept;

    // The stored pair at Index itself, not a copy; EArgumentOutOfRangeException when there is none.
    [[nodiscard]] Ref<ISSKeyValue> At(int64_t Index) const;

    // The first position whose pair's current key (value) equals Text exactly, or -1.
    [[nodiscard]] int IndexOfKey(const std::u16string& Text) const;
    [[nodiscard]] int IndexOfValue(const std::u16string& Text) const;

private:
    [[nodiscard]] int IndexOf(std::u16string (ISSKeyValue::*Field)(), const std::u16string& Text) const;

    std::vector<Ref<ISSKeyValue>> FPairs;
};

} // namespace quenby
