// ShowFailure: what becomes of a failure that escapes a message handler of a Win32 window of ours
// (TBaseWindow hands every one here) or the start-up of a program: its message in an error box
// titled "Quenby", and the program carries on.
#pragma once

#include <exception>

namespace quenby {

void ShowFailure(const std::exception& Failure) noexcept;

} // namespace quenby
