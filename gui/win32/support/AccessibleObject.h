// TAccessibleObject: the accessible object of one control: the system's own object for it, with
// the control's name (where one is given), role, value and states in front. It holds the control
// by its handle only, so that a client keeping it longer than the control lives is answered by
// the system's object, which knows the window is gone.
//
//     IAccessible* Object = TAccessibleObject::Create(Control, L"First operand", ROLE_SYSTEM_TEXT);
//     if (Object != nullptr) { ... hand it over ...; Object->Release(); }
#pragma once

#include "gui/win32/support/ForwardingAccessible.h"

#include <windows.h>

#include <oleacc.h>

#include <atomic>
#include <string>

namespace quenby {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

class TAccessibleObject final : public TForwardingAccessible {
public:
    // The new object, with one reference for the caller; empty when the system's own cannot be
    // made. An empty Name leaves the control the name the system's object gives it, its caption.
    // Needs AccessibilityLibrary() complete.
    [[nodiscard]] static IAccessible* Create(HWND Control, const std::wstring& Name, LONG Role) noexcept;

    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Role) override;
    // A box's, a list's and a label's value is the text they show.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override;
    // The states as the window shows them now (ShownStates).
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* State) override;

private:
    TAccessibleObject(HWND Control, std::wstring Name, LONG Role, IAccessible* Standard);
    ~TAccessibleObject() = default;

    HWND FControl;
    std::wstring FName;
    LONG FRole;
    std::atomic<ULONG> FCount{1};
};

#pragma GCC diagnostic pop

} // namespace quenby
