// TAccessibleControl: what a screen reader hears of one control. The control answers an
// accessibility client (oleacc's AccessibleObjectFromWindow, which Narrator and NVDA use) with the
// given name (none given: its caption, as the system's object tells it) and role, its text as its
// value where it has one, and its states as the window shows them now; everything else comes from
// the system's own object for the control.
//
//     FAccessible.push_back(std::make_unique<TAccessibleControl>(EditFirstOp, L"First operand", ROLE_SYSTEM_TEXT));
//     FAccessible.push_back(std::make_unique<TAccessibleControl>(Button1, std::wstring(), ROLE_SYSTEM_PUSHBUTTON));
//
// The control must outlive nothing: destroying it first, as a window destroys its controls, is fine.
// The object takes the control's window procedure and its user data (GWLP_USERDATA) while it lives.
#pragma once

#include <windows.h>

#include <string>

namespace quenby {

class TAccessibleControl final {
public:
    // Role is one of oleacc's ROLE_SYSTEM_... values; an empty Name leaves the control its caption.
    TAccessibleControl(HWND Control, std::wstring Name, LONG Role);
    ~TAccessibleControl();
    TAccessibleControl(const TAccessibleControl&) = delete;
    TAccessibleControl& operator=(const TAccessibleControl&) = delete;
    TAccessibleControl(TAccessibleControl&&) = delete;
    TAccessibleControl& operator=(TAccessibleControl&&) = delete;

private:
    // Makes Self the control's owner and ControlProc its procedure; answers the one it had.
    static WNDPROC TakeOver(HWND Control, TAccessibleControl* Self) noexcept;
    // The object the control belongs to, if any, whether its procedure is the control's now or a
    // procedure chained on later calls on to it.
    static TAccessibleControl* Of(HWND Control) noexcept;
    // Gives the control its own procedure back.
    void GiveBack(HWND Control) noexcept;
    static LRESULT CALLBACK ControlProc(HWND Control, UINT Message, WPARAM WParam, LPARAM LParam) noexcept;

    HWND FControl;
    std::wstring FName;
    LONG FRole;
    WNDPROC FPrevious;
};

} // namespace quenby
