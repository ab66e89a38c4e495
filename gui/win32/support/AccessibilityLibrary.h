// AccessibilityLibrary: what a control's accessible object needs of the accessibility and COM
// libraries, looked up when a client first asks for an object rather than imported: a program
// that no screen reader reads never loads them, which keeps them out of its start-up, and loaded
// after start-up they come from the system folder only.
//
//     if (AccessibilityLibrary().Complete) { JoinApartment(); ... AccessibilityLibrary().LresultFromObject(...) }
#pragma once

#include <windows.h>

#include <objbase.h>
#include <oleacc.h>

namespace quenby {

// Complete when every function was found.
struct TAccessibilityFunctions {
    decltype(&::CoInitializeEx) CoInitializeEx;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
    decltype(&::LresultFromObject) LresultFromObject;
    decltype(&::SysAllocString) SysAllocString;
    decltype(&::SysAllocStringLen) SysAllocStringLen;
    bool Complete;
};

// Loaded on the first call, for the rest of the program.
[[nodiscard]] const TAccessibilityFunctions& AccessibilityLibrary();

// Handing an object to a client in another process marshals it, which needs the thread in a COM
// apartment: the calling thread joins one on its first call and stays in it.
void JoinApartment();

} // namespace quenby
