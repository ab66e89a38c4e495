// The test's own accessibility client: Speak reads a control as a screen reader does (its name,
// role, value and states) and fails the test when it cannot; TWinEvents hears the events a screen
// reader listens to (a WinEvent hook).
//
//     const test::TSpoken Spoken = test::Speak(Edit);        // Spoken.Name == L"First operand"
//     test::TWinEvents Heard;  ...  Heard.Saw(EVENT_SYSTEM_ALERT, Edit)
#pragma once

#include "tests/support/win32/SpokenControl.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace quenby::test {

// The control as a screen reader reads it; a control with no accessible object fails the test.
inline TSpoken Speak(HWND Control)
{
    std::optional<TSpoken> Spoken = ReadSpoken(Control);
    if (!Spoken) {
        ADD_FAILURE() << "no accessible object";
        return {};
    }
    return *std::move(Spoken);
}

// Hears every WinEvent of this process while it lives; they arrive through the thread's message
// loop, as a screen reader's out-of-context hook gets them.
class TWinEvents {
public:
    TWinEvents()
        : FHook(SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, &Heard, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT))
    {
        EXPECT_NE(FHook, nullptr) << "no WinEvent hook";
        Current() = this;
    }
    ~TWinEvents()
    {
        UnhookWinEvent(FHook);
        Current() = nullptr;
    }
    TWinEvents(const TWinEvents&) = delete;
    TWinEvents& operator=(const TWinEvents&) = delete;

    [[nodiscard]] bool Saw(DWORD Event, HWND Window) const
    {
        for (const auto& [Seen, From] : FEvents) {
            if (Seen == Event && From == Window) {
                return true;
            }
        }
        return false;
    }
    void Clear() { FEvents.clear(); }

private:
    static TWinEvents*& Current()
    {
        static TWinEvents* Listening = nullptr;
        return Listening;
    }
    static void CALLBACK Heard(HWINEVENTHOOK /*Hook*/, DWORD Event, HWND Window, LONG /*Object*/, LONG /*Child*/,
                               DWORD /*Thread*/, DWORD /*Time*/)
    {
        if (Current() != nullptr) {
            Current()->FEvents.emplace_back(Event, Window);
        }
    }

    HWINEVENTHOOK FHook;
    std::vector<std::pair<DWORD, HWND>> FEvents;
};

} // namespace quenby::test
