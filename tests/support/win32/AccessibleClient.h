// The test's own accessibility client, reading a control as a screen reader does: through
// oleacc's AccessibleObjectFromWindow and IAccessible, the control's name, role, value and
// states; and TWinEvents, which hears the events a screen reader listens to (a WinEvent hook).
//
//     const test::TSpoken Spoken = test::Speak(Edit);        // Spoken.Name == L"First operand"
//     test::TWinEvents Heard;  ...  Heard.Saw(EVENT_SYSTEM_ALERT, Edit)
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quenby::test {

struct TSpoken {
    std::wstring Name;
    LONG Role = 0;
    std::wstring Value;
    LONG State = 0;
};

namespace detail {

inline std::wstring Taken(BSTR Text)
{
    std::wstring Copy = Text != nullptr ? std::wstring(Text, SysStringLen(Text)) : std::wstring();
    SysFreeString(Text);
    return Copy;
}

} // namespace detail

inline TSpoken Speak(HWND Control)
{
    TSpoken Spoken;
    IAccessible* Object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&Object))) ||
        Object == nullptr) {
        ADD_FAILURE() << "no accessible object";
        return Spoken;
    }
    VARIANT Self{};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Said = nullptr;
    if (SUCCEEDED(Object->get_accName(Self, &Said))) {
        Spoken.Name = detail::Taken(Said);
    }
    Said = nullptr;
    if (SUCCEEDED(Object->get_accValue(Self, &Said))) {
        Spoken.Value = detail::Taken(Said);
    }
    VARIANT Answer{};
    if (SUCCEEDED(Object->get_accRole(Self, &Answer)) && Answer.vt == VT_I4) {
        Spoken.Role = Answer.lVal;
    }
    VariantInit(&Answer);
    if (SUCCEEDED(Object->get_accState(Self, &Answer)) && Answer.vt == VT_I4) {
        Spoken.State = Answer.lVal;
    }
    Object->Release();
    return Spoken;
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
