// Ref<I>: the one counted reference to a contract. Copying takes a reference, dropping releases
// it, moving hands it over. Empty references are allowed and compare equal to nullptr; reaching
// through one raises EAccessViolation, a failure like any other, instead of crashing.
//
//     Ref<ICalculatorService> Service = Make<TCalculatorService>();   // count 1
//     Ref<ICalculatorService> Copy = Service;                         // count 2
//     Ref<IGUIEdit> Edit = Query<IGUIEdit>(Service);                  // throws EIntfCastError
//     Ref<IGUIEdit> Maybe = TryQuery<IGUIEdit>(Service);              // empty
//     Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);    // an object's contract
//
// Asking for another contract always goes through Query or TryQuery, on a reference or on an
// object alike: never cast between contracts.
#pragma once

#include "Interface.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace quenby {

[[noreturn]] void RaiseIntfCastError(const TGUID& Iid);
[[noreturn]] void RaiseEmptyReference();

template <class I>
class Ref;

// Queries any object or contract pointer (null allowed) for contract J; empty when it lacks J.
template <class J, class Source>
[[nodiscard]] Ref<J> TryQuery(Source* Object)
{
    void* Raw = nullptr;
    if (Object == nullptr || Object->QueryInterface(J::IID, &Raw) != HResult::Ok) {
        return nullptr;
    }
    return Ref<J>::Adopt(static_cast<J*>(Raw));
}

// As TryQuery, but raises EIntfCastError when the object lacks J: the form start-up uses on
// the window.
template <class J, class Source>
[[nodiscard]] Ref<J> Query(Source* Object)
{
    Ref<J> Result = TryQuery<J>(Object);
    if (!Result) {
        RaiseIntfCastError(J::IID);
    }
    return Result;
}

template <class I>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}

    // Takes a new reference on Raw (which may be null).
    explicit Ref(I* Raw) noexcept : FRaw(Raw)
    {
        if (FRaw != nullptr) {
            FRaw->AddRef();
        }
    }

    // Wraps a pointer that already carries one reference, without taking another.
    static Ref Adopt(I* Raw) noexcept
    {
        Ref Result;
        Result.FRaw = Raw;
        return Result;
    }

    Ref(const Ref& Other) noexcept : Ref(Other.FRaw) {}
    Ref(Ref&& Other) noexcept : FRaw(std::exchange(Other.FRaw, nullptr)) {}

    // A reference to a derived contract or class converts to one of its base contract.
    // (clang-format 14 would split noexcept from a constrained constructor's declaration.)
    // clang-format off
    template <class U>
        requires(std::is_convertible_v<U*, I*>)
    Ref(const Ref<U>& Other) noexcept : Ref(static_cast<I*>(Other.Get()))
    {
    }
    template <class U>
        requires(std::is_convertible_v<U*, I*>)
    Ref(Ref<U>&& Other) noexcept : FRaw(Other.Detach())
    {
    }
    // clang-format on

    Ref& operator=(Ref Other) noexcept
    {
        std::swap(FRaw, Other.FRaw);
        return *this;
    }

    ~Ref()
    {
        if (FRaw != nullptr) {
            FRaw->Release();
        }
    }

    // Gives up the reference without releasing it.
    [[nodiscard]] I* Detach() noexcept { return std::exchange(FRaw, nullptr); }

    [[nodiscard]] I* Get() const noexcept { return FRaw; }
    I* operator->() const { return Checked(); }
    I& operator*() const { return *Checked(); }
    explicit operator bool() const noexcept { return FRaw != nullptr; }

    friend bool operator==(const Ref& A, const Ref& B) noexcept { return A.FRaw == B.FRaw; }
    friend bool operator==(const Ref& A, std::nullptr_t) noexcept { return A.FRaw == nullptr; }

private:
    [[nodiscard]] I* Checked() const
    {
        if (FRaw == nullptr) {
            RaiseEmptyReference();
        }
        return FRaw;
    }

    I* FRaw = nullptr;
};

// The same two queries on what a reference holds; an empty reference answers empty, or raises.
template <class J, class I>
[[nodiscard]] Ref<J> TryQuery(const Ref<I>& Source)
{
    return TryQuery<J>(Source.Get());
}

template <class J, class I>
[[nodiscard]] Ref<J> Query(const Ref<I>& Source)
{
    return Query<J>(Source.Get());
}

} // namespace quenby
