// Guarded: how the page's handlers call into C++. They run from the browser's event loop, so a
// failure goes no further: it is written on standard error, the browser's console.
#pragma once

#include <cstdio>
#include <exception>
#include <utility>

namespace quenby {

template <typename TAction>
void Guarded(TAction&& Action) noexcept
{
    try {
        std::forward<TAction>(Action)();
    } catch (const std::exception& Failure) {
        std::fprintf(stderr, "%s\n", Failure.what());
    }
}

} // namespace quenby
