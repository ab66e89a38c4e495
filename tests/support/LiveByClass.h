// The live objects of every class, by class name, in a form tests can compare before and after.
#pragma once

#include "runtime/LiveObjects.h"

#include <cstdint>
#include <map>
#include <string>

namespace quenby::test {

inline std::map<std::string, int32_t> LiveByClass()
{
    std::map<std::string, int32_t> Result;
    for (const auto& [Class, Count] : TLiveObjects::Snapshot()) {
        Result[Class] = Count;
    }
    return Result;
}

} // namespace quenby::test
