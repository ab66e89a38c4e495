// Counted objects. A class lists the contracts it implements once, in its base:
//
//     class TCalculatorService final : public TInterfaced<ICalculatorService> { ... };
//     Ref<ICalculatorService> Service = Make<TCalculatorService>();
//
// Who holds what while Make<TCalculatorPresenter>(View, Service) runs:
//   - the new object's count starts at 1 and stays there while its constructor runs, so
//     SetPresenter(this) in the constructor brings it to 2 and a dropped temporary cannot reach 0;
//   - when the constructor returns, Make hands that first reference to the caller without taking
//     another: caller 1 + view 1 = 2, exactly the references actually held;
//   - the last Release destroys the object. Nobody else deletes a counted object.
// A constructor that hands out a reference and then fails must take it back before it leaves.
#pragma once

#include "LiveObjects.h"
#include "QueryTable.h"
#include "Ref.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace quenby {

class TInterfacedObject {
public:
    TInterfacedObject(const TInterfacedObject&) = delete;
    TInterfacedObject& operator=(const TInterfacedObject&) = delete;

protected:
    TInterfacedObject() = default;
    virtual ~TInterfacedObject();

    int32_t DoAddRef() noexcept { return FRefCount.fetch_add(1, std::memory_order_relaxed) + 1; }
    int32_t DoRelease() noexcept
    {
        const int32_t Left = FRefCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (Left == 0) {
            delete this;
        }
        return Left;
    }

private:
    template <class T, class... Args>
    friend Ref<T> Make(Args&&... A);

    // Held at one while the constructor runs; Make hands this first reference to its caller.
    std::atomic<int32_t> FRefCount{1};
    TLiveObjects::TCounter* FLive = nullptr;
};

// The base a counted class names its contracts in.
template <class... Contracts>
class TInterfaced : public TInterfacedObject, public Contracts... {
public:
    HResult QueryInterface(const TGUID& Iid, void** Obj) override
    {
        return AnswerQuery<TInterfaced, Contracts...>(this, Iid, Obj);
    }
    int32_t AddRef() override { return DoAddRef(); }
    int32_t Release() override { return DoRelease(); }

protected:
    TInterfaced() = default;
    ~TInterfaced() override = default;
};

// Creates a counted object under the construction protocol above.
template <class T, class... Args>
Ref<T> Make(Args&&... A)
{
    static TLiveObjects::TCounter& Live = TLiveObjects::CounterFor(typeid(T));
    T* Obj = new T(std::forward<Args>(A)...);
    Obj->TInterfacedObject::FLive = &Live;
    ++Live.Live;
    return Ref<T>::Adopt(Obj);
}

} // namespace quenby
