/*
 * Keeps one live count per class in a single list that lasts as long as the process. CounterFor
 * finds or adds a class's entry and hands out a reference through which the owners count; the
 * other functions only read, by a linear scan.
 */
#include "LiveObjects.h"

#include "ClassName.h"

#include <deque>

namespace quenby {

namespace {

// A deque keeps every counter in place as more classes are seen.
std::deque<std::pair<const std::type_info*, TLiveObjects::TCounter>>& Counters()
{
    static std::deque<std::pair<const std::type_info*, TLiveObjects::TCounter>> All;
    return All;
}

} // namespace

TLiveObjects::TCounter& TLiveObjects::CounterFor(const std::type_info& Type)
{
    for (auto& [Info, Counter] : Counters()) {
        // Compares the type_info objects by value, because one type may have more than one of them
        // at different addresses.
        if (*Info == Type) {
            return Counter;
        }
    }
    Counters().emplace_back(&Type, TCounter{ClassName(Type), 0});
    return Counters().back().second;
}

std::vector<std::pair<std::string, int32_t>> TLiveObjects::Snapshot()
{
    std::vector<std::pair<std::string, int32_t>> Result;
    for (const auto& Entry : Counters()) {
        if (Entry.second.Live != 0) {
            Result.emplace_back(Entry.second.ClassName, Entry.second.Live);
        }
    }
    return Result;
}

int32_t TLiveObjects::Total()
{
    int32_t Sum = 0;
    for (const auto& Entry : Counters()) {
        Sum += Entry.second.Live;
    }
    return Sum;
}

int32_t TLiveObjects::Live(const std::type_info& Type)
{
    for (const auto& Entry : Counters()) {
        if (*Entry.first == Type) {
            return Entry.second.Live;
        }
    }
    return 0;
}

} // namespace quenby
