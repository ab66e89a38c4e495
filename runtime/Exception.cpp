/*
 * Builds both encodings up front, so what() converts nothing.
 */
#include "Exception.h"

#include "Utf.h"

#include <utility>

namespace quenby {

// Converts FMessage, since Message is already moved from; FMessage must stay declared first.
Exception::Exception(std::u16string Message) : FMessage(std::move(Message)), FUtf8Message(ToUtf8(FMessage)) {}

} // namespace quenby
