#include "AccessibleControl.h"

#include "gui/win32/support/AccessibilityLibrary.h"
#include "gui/win32/support/AccessibleObject.h"

#include <utility>

namespace quenby {

// The control's own procedure is replaced and called on, instead of being chained through
// SetWindowSubclass: that looks the chain up in the control's properties for every message, which
// under Wine is a round trip to the wineserver each, some milliseconds of the program's start.
TAccessibleControl::TAccessibleControl(HWND Control, std::wstring Name, LONG Role)
    : FControl(Control), FName(std::move(Name)), FRole(Role), FPrevious(TakeOver(Control, this))
{}

WNDPROC TAccessibleControl::TakeOver(HWND Control, TAccessibleControl* Self) noexcept
{
    // The owner first, so that the first message to the new procedure finds it.
    SetWindowLongPtrW(Control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TAccessibleControl::ControlProc)));
}

// A procedure chained on after this one (a subclass of the control's) holds on to ControlProc:
// the control's own cannot be given back under it, and the messages it passes on then get the
// default handling.
TAccessibleControl::~TAccessibleControl()
{
    if (IsWindow(FControl) == FALSE || Of(FControl) != this) {
        return;
    }
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(FControl, GWLP_WNDPROC)) == &TAccessibleControl::ControlProc) {
        GiveBack(FControl);
    } else {
        SetWindowLongPtrW(FControl, GWLP_USERDATA, 0);
    }
}

TAccessibleControl* TAccessibleControl::Of(HWND Control) noexcept
{
    return reinterpret_cast<TAccessibleControl*>(GetWindowLongPtrW(Control, GWLP_USERDATA));
}

void TAccessibleControl::GiveBack(HWND Control) noexcept
{
    SetWindowLongPtrW(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FPrevious));
    SetWindowLongPtrW(Control, GWLP_USERDATA, 0);
}

LRESULT CALLBACK TAccessibleControl::ControlProc(HWND Control, UINT Message, WPARAM WParam, LPARAM LParam) noexcept
{
    TAccessibleControl* const Owner = Of(Control);
    if (Owner == nullptr) {
        return DefWindowProcW(Control, Message, WParam, LParam);
    }
    const WNDPROC Previous = Owner->FPrevious;
    if (Message == WM_NCDESTROY) {
        Owner->GiveBack(Control);
    } else if (Message == WM_GETOBJECT && static_cast<LONG>(LParam) == OBJID_CLIENT) {
        // Without the libraries the system's own object answers.
        IAccessible* Object = nullptr;
        if (AccessibilityLibrary().Complete) {
            JoinApartment();
            Object = TAccessibleObject::Create(Control, Owner->FName, Owner->FRole);
        }
        if (Object != nullptr) {
            const LRESULT Result = AccessibilityLibrary().LresultFromObject(IID_IAccessible, WParam, Object);
            // The client holds its own reference now, or none if handing it over failed.
            Object->Release();
            if (SUCCEEDED(Result)) {
                return Result;
            }
        }
    }
    return CallWindowProcW(Previous, Control, Message, WParam, LParam);
}

} // namespace quenby
