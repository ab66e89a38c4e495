// Objects whose contracts do not count: the calculator window and the test mocks. AddRef and
// Release answer -1 and change nothing; whoever created the object destroys it, and no reference
// to it may be used after that.
//
//     class TfrmCalculatorView : public QWidget, public TNoRefCount<ICalculatorView> { ... };
#pragma once

#include "QueryTable.h"

#include <cstdint>

namespace quenby {

class TNoRefCountObject {
public:
    TNoRefCountObject(const TNoRefCountObject&) = delete;
    TNoRefCountObject& operator=(const TNoRefCountObject&) = delete;

protected:
    TNoRefCountObject() = default;
    virtual ~TNoRefCountObject() = default;
};

// The base a non-counting class names its contracts in. The object base is virtual so that a
// class can also derive from another TNoRefCountObject (the mocks' TMock) and still be one object.
template <class... Contracts>
class TNoRefCount : public virtual TNoRefCountObject, public Contracts... {
public:
    HResult QueryInterface(const TGUID& Iid, void** Obj) override
    {
        return AnswerQuery<TNoRefCount, Contracts...>(this, Iid, Obj);
    }
    int32_t AddRef() override { return -1; }
    int32_t Release() override { return -1; }

protected:
    TNoRefCount() = default;
    ~TNoRefCount() override = default;
};

} // namespace quenby
