// TFocusKeeper: where the focus of a window of ours goes when the window is activated: back to
// the control that had it when the window was last deactivated, or, when there was none or that
// one no longer takes input, to the first control in tab order. A box that gets it so has its
// text selected, as Tab leaves a box, so that what the user types replaces what is there.
//
//     case WM_ACTIVATE: FFocus.Activated(Handle(), State); break;
//     FFocus.MoveFocus(Handle(), FStop);       // now if the window is active, else on its activation
#pragma once

#include <windows.h>

namespace quenby {

class TFocusKeeper {
public:
    // From WM_ACTIVATE of Window: State is WA_ACTIVE, WA_CLICKACTIVE or WA_INACTIVE.
    void Activated(HWND Window, UINT State);
    // Gives Control the focus now when Window is active; else Control takes it up when Window is
    // activated again.
    void MoveFocus(HWND Window, HWND Control);
    // The control that takes the focus up when Window is next activated; empty when the first in
    // tab order will.
    [[nodiscard]] HWND Kept() const noexcept { return FFocus; }

private:
    HWND FFocus = nullptr;
};

} // namespace quenby
