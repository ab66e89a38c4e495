// ShownStates: the states a screen reader is told of a control: the system's object's, with those
// that the window decides as it shows the control now, whatever the system's object, under rules
// of its own that are not the same on every system, makes of them.
//
//     State->lVal = ShownStates(State->lVal, {ROLE_SYSTEM_TEXT, Style, Enabled, Visible, Focused});
#pragma once

#include <windows.h>

namespace quenby {

// A control as the window shows it now.
struct TShownControl {
    LONG Role; // one of oleacc's ROLE_SYSTEM_... values
    DWORD Style;
    bool Enabled;
    bool Visible;
    bool Focused;
};

// SystemStates, STATE_SYSTEM_... flags, with visibility, availability, focus and, for a text box
// or a push button, read-only or default as Control has them.
[[nodiscard]] LONG ShownStates(LONG SystemStates, const TShownControl& Control) noexcept;

} // namespace quenby
