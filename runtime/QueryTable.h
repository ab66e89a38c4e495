// AnswerQuery: the one QueryInterface behind both object bases. It answers for exactly the
// listed contracts and for IInterface, never for a contract's base that is not listed.
#pragma once

#include "Interface.h"

namespace quenby {

template <class Self, class First, class... Rest>
HResult AnswerQuery(Self* This, const TGUID& Iid, void** Obj)
{
    void* Found = nullptr;
    if (Iid == First::IID) {
        Found = static_cast<First*>(This);
    }
    (static_cast<void>(Found == nullptr && Iid == Rest::IID ? (Found = static_cast<Rest*>(This), true) : false), ...);
    if (Found == nullptr && Iid == IInterface::IID) {
        Found = static_cast<IInterface*>(static_cast<First*>(This));
    }
    *Obj = Found;
    if (Found == nullptr) {
        return HResult::NoInterface;
    }
    This->AddRef();
    return HResult::Ok;
}

} // namespace quenby
