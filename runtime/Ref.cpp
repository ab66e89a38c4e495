// Ref.h raises through here, so that every user of a reference need not see the failure kinds.
#include "Ref.h"
#include "FailureKinds.h"
#include "Utf.h"

namespace quenby {

void RaiseIntfCastError(const TGUID& Iid)
{
    throw EIntfCastError(u"Interface not supported: " + FromUtf8(Iid.ToString()));
}

void RaiseEmptyReference() { throw EAccessViolation(u"Access violation: empty reference"); }

} // namespace quenby
