// SystemFunction: a function of a system library looked up by name instead of imported, for what
// not every Windows has or what a program should load only when it is needed. Empty when the
// library or the function is not there.
//
//     auto* const Create = SystemFunction<decltype(CreateStdAccessibleObject)>(OleAcc, "CreateStdAccessibleObject");
#pragma once

#include <windows.h>

namespace quenby {

template <class TFunction>
TFunction* SystemFunction(HMODULE Library, const char* Name)
{
    if (Library == nullptr) {
        return nullptr;
    }
    // Through the one function pointer type that every other converts to without a warning.
    return reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(GetProcAddress(Library, Name)));
}

} // namespace quenby
