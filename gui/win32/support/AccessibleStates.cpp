#include "AccessibleStates.h"

#include <oleacc.h>

namespace quenby {

LONG ShownStates(LONG SystemStates, const TShownControl& Control) noexcept
{
    LONG Flags = SystemStates;
    const auto Set = [&Flags](LONG Flag, bool On) { Flags = On ? (Flags | Flag) : (Flags & ~Flag); };
    Set(STATE_SYSTEM_INVISIBLE, !Control.Visible);
    Set(STATE_SYSTEM_UNAVAILABLE, !Control.Enabled);
    Set(STATE_SYSTEM_FOCUSABLE, Control.Enabled && Control.Visible && (Control.Style & WS_TABSTOP) != 0);
    Set(STATE_SYSTEM_FOCUSED, Control.Focused);
    // The same style bits mean other things in other classes of control.
    if (Control.Role == ROLE_SYSTEM_TEXT) {
        Set(STATE_SYSTEM_READONLY, (Control.Style & ES_READONLY) != 0);
    }
    if (Control.Role == ROLE_SYSTEM_PUSHBUTTON) {
        Set(STATE_SYSTEM_DEFAULT, (Control.Style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
    }
    return Flags;
}

} // namespace quenby
