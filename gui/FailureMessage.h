// FailureMessage: the text an application object's error box shows for a failure that escaped a
// handler, the same in every toolkit.
#pragma once

#include <exception>
#include <string>

namespace quenby {

// The message of a failure of the Exception family as it was raised, every code unit kept; for
// any other failure its what(), read as UTF-8.
[[nodiscard]] std::u16string FailureMessage(const std::exception& Failure);

} // namespace quenby
