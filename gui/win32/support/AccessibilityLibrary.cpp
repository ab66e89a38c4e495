#include "AccessibilityLibrary.h"

#include "gui/win32/support/SystemFunction.h"

namespace quenby {

namespace {

TAccessibilityFunctions LoadAccessibility()
{
    const HMODULE Com = LoadLibraryW(L"ole32.dll");
    const HMODULE OleAcc = LoadLibraryW(L"oleacc.dll");
    const HMODULE Automation = LoadLibraryW(L"oleaut32.dll");
    auto* const Join = SystemFunction<decltype(::CoInitializeEx)>(Com, "CoInitializeEx");
    auto* const Standard = SystemFunction<decltype(::CreateStdAccessibleObject)>(OleAcc, "CreateStdAccessibleObject");
    auto* const HandOver = SystemFunction<decltype(::LresultFromObject)>(OleAcc, "LresultFromObject");
    auto* const Text = SystemFunction<decltype(::SysAllocString)>(Automation, "SysAllocString");
    auto* const Room = SystemFunction<decltype(::SysAllocStringLen)>(Automation, "SysAllocStringLen");
    const bool Complete =
        Join != nullptr && Standard != nullptr && HandOver != nullptr && Text != nullptr && Room != nullptr;
    return {Join, Standard, HandOver, Text, Room, Complete};
}

} // namespace

const TAccessibilityFunctions& AccessibilityLibrary()
{
    static const TAccessibilityFunctions Functions = LoadAccessibility();
    return Functions;
}

void JoinApartment()
{
    static thread_local const HRESULT Joined = AccessibilityLibrary().CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)Joined;
}

} // namespace quenby
