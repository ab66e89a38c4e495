// IInterface: the root of every contract. An object is asked for another contract by its
// identifier and answers only for the contracts its class names, plus IInterface itself.
//
//     void* Raw = nullptr;
//     if (Obj->QueryInterface(IGUIEdit::IID, &Raw) == HResult::Ok) { /* Raw holds one reference */ }
//
// Nobody deletes through a contract: the destructor is protected, and counted objects go away
// only through their last Release. Use Ref<I> (Ref.h) rather than calling these by hand.
#pragma once

#include "GUID.h"

#include <cstdint>

namespace quenby {

enum class HResult : uint32_t {
    Ok = 0,
    NoInterface = 0x80004002U,
};

class IInterface {
public:
    static constexpr TGUID IID = "{00000000-0000-0000-C000-000000000046}"_guid;

    // On success stores the contract's pointer in *Obj with one reference taken on it;
    // otherwise stores nullptr and answers HResult::NoInterface.
    virtual HResult QueryInterface(const TGUID& Iid, void** Obj) = 0;
    // Both answer the new count; objects that do not count answer -1.
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;

    IInterface(const IInterface&) = delete;
    IInterface& operator=(const IInterface&) = delete;

protected:
    IInterface() = default;
    ~IInterface() = default;
};

} // namespace quenby
