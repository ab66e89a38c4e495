// TLiveObjects: how many objects of each class are alive right now. Counted objects are
// tallied by Make, windows by a TLiveObjects::TMark member. The leak report and the lifetime
// tests read it; one thread updates it.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quenby {

class TLiveObjects {
public:
    struct TCounter {
        std::string ClassName;
        int32_t Live = 0;
    };

    // The counter of one class, made on first use and kept for the life of the process.
    static TCounter& CounterFor(const std::type_info& Type);

    // Classes with live objects, by readable name, in the order they were first seen.
    [[nodiscard]] static std::vector<std::pair<std::string, int32_t>> Snapshot();
    [[nodiscard]] static int32_t Total();
    [[nodiscard]] static int32_t Live(const std::type_info& Type);

    // A member that counts its owner alive from its construction to its destruction.
    template <class Owner>
    class TMark {
    public:
        TMark() { ++Counter().Live; }
        ~TMark() { --Counter().Live; }
        TMark(const TMark&) = delete;
        TMark& operator=(const TMark&) = delete;

    private:
        static TCounter& Counter()
        {
            static TCounter& C = CounterFor(typeid(Owner));
            return C;
        }
    };
};

} // namespace quenby
