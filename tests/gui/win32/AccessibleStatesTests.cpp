// The states a screen reader is told of a control, over whatever the system's object says: each
// one the window decides, and the style bits that mean read-only or default only in the class of
// control they belong to.
#include "gui/win32/support/AccessibleStates.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <ostream>

namespace quenby {
namespace {

struct TStatesCase {
    const char* Name;
    LONG System; // what the system's object says
    TShownControl Control;
    LONG Told;
};

void PrintTo(const TStatesCase& Case, std::ostream* Out) { *Out << Case.Name; }

class AccessibleStates : public ::testing::TestWithParam<TStatesCase> {};

TEST_P(AccessibleStates, AreTheWindowsOverTheSystemsObject)
{
    EXPECT_EQ(ShownStates(GetParam().System, GetParam().Control), GetParam().Told) << std::hex;
}

constexpr LONG Focusable = STATE_SYSTEM_FOCUSABLE;
constexpr DWORD TabStop = WS_TABSTOP;

INSTANTIATE_TEST_SUITE_P(
    Control, AccessibleStates,
    ::testing::Values(
        // What the window does not decide passes as the system's object says it.
        TStatesCase{"PressedButtonKeepsTheSystemsStates",
                    STATE_SYSTEM_PRESSED | STATE_SYSTEM_HOTTRACKED,
                    {ROLE_SYSTEM_PUSHBUTTON, TabStop | BS_PUSHBUTTON, true, true, false},
                    STATE_SYSTEM_PRESSED | STATE_SYSTEM_HOTTRACKED | Focusable},
        TStatesCase{"HiddenBoxIsNeitherShownNorFocusable",
                    Focusable,
                    {ROLE_SYSTEM_TEXT, TabStop, true, false, false},
                    STATE_SYSTEM_INVISIBLE},
        TStatesCase{"DisabledButtonIsUnavailableNotFocusable",
                    Focusable,
                    {ROLE_SYSTEM_PUSHBUTTON, TabStop, false, true, false},
                    STATE_SYSTEM_UNAVAILABLE},
        TStatesCase{
            "ControlOffTheTabOrderIsNotFocusable", Focusable, {ROLE_SYSTEM_STATICTEXT, 0, true, true, false}, 0},
        TStatesCase{
            "FocusIsTheWindowsToTell", STATE_SYSTEM_FOCUSED, {ROLE_SYSTEM_TEXT, TabStop, true, true, false}, Focusable},
        TStatesCase{"FocusedBox", 0, {ROLE_SYSTEM_TEXT, TabStop, true, true, true}, Focusable | STATE_SYSTEM_FOCUSED},
        TStatesCase{"ReadOnlyBox",
                    0,
                    {ROLE_SYSTEM_TEXT, TabStop | ES_READONLY, true, true, false},
                    Focusable | STATE_SYSTEM_READONLY},
        TStatesCase{"WritableBoxIsNotReadOnly",
                    STATE_SYSTEM_READONLY,
                    {ROLE_SYSTEM_TEXT, TabStop, true, true, false},
                    Focusable},
        // ES_READONLY's bit is BS_BOTTOM in a button, ES_CENTER's BS_DEFPUSHBUTTON.
        TStatesCase{"ButtonAtTheBottomIsNotReadOnly",
                    0,
                    {ROLE_SYSTEM_PUSHBUTTON, TabStop | BS_BOTTOM, true, true, false},
                    Focusable},
        TStatesCase{"DefaultButton",
                    0,
                    {ROLE_SYSTEM_PUSHBUTTON, TabStop | BS_DEFPUSHBUTTON, true, true, false},
                    Focusable | STATE_SYSTEM_DEFAULT},
        TStatesCase{"PlainButtonIsNotTheDefault",
                    STATE_SYSTEM_DEFAULT,
                    {ROLE_SYSTEM_PUSHBUTTON, TabStop | BS_PUSHBUTTON, true, true, false},
                    Focusable},
        TStatesCase{
            "CentredBoxIsNoDefaultButton", 0, {ROLE_SYSTEM_TEXT, TabStop | ES_CENTER, true, true, false}, Focusable}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
