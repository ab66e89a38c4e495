// Ref.h raises through here, so that every user of a reference need not see the failure kinds.
#include "FailureKinds.h"
#include "Ref.h"
#include "Utf.h"

namespace quenby {

void RaiseIntfCastError(const TGUID& Iid)
{
    throw EIntfCastError(u"Interface not supported: " + FromUtf8(Iid.ToString()));
}

} // namespace quenby
