// RefCountOf: the references a counted object holds now, read through IInterface alone: AddRef and
// Release both answer the new count, so one of each leaves the count as it was and tells it.
#pragma once

#include "runtime/Ref.h"

#include <cstdint>

namespace quenby {

template <class I>
[[nodiscard]] int32_t RefCountOf(const Ref<I>& Object)
{
    Object->AddRef();
    return Object->Release();
}

} // namespace quenby
