/*
 * Chooses an error's text by its dynamic type; the pointer cast yields null, not a throw, for
 * other exceptions.
 */
#include "FailureMessage.h"

#include "runtime/Exception.h"
#include "runtime/Utf.h"

namespace quenby {

std::u16string FailureMessage(const std::exception& Failure)
{
    if (const auto* Own = dynamic_cast<const Exception*>(&Failure)) {
        return Own->Message();
    }
    return FromUtf8(Failure.what());
}

} // namespace quenby
