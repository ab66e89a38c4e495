// Helpers shared by the Win32 window tests: a window's controls by identifier, driving them with
// the messages a user's input or an automation tool sends, and acting on modal windows from
// timers. (The live-object counts are tests/support/LiveByClass.h, as for every test.)
#pragma once

#include "gui/win32/CalculatorViewIds.h"
#include "gui/win32/support/Win32Text.h"
#include "tests/support/LiveByClass.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace quenby::test {

inline HWND Control(HWND Window, int Id)
{
    const HWND Found = GetDlgItem(Window, Id);
    EXPECT_NE(Found, nullptr) << "no control " << Id;
    return Found;
}

// WM_GETTEXT, with room for the whole text.
inline std::u16string Text(HWND Control)
{
    const auto Length = static_cast<std::size_t>(SendMessageW(Control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring Buffer(Length + 1, L'\0');
    const LRESULT Copied = SendMessageW(Control, WM_GETTEXT, Buffer.size(), reinterpret_cast<LPARAM>(Buffer.data()));
    Buffer.resize(static_cast<std::size_t>(Copied));
    return U16Text(Buffer);
}

inline void Type(HWND Control, std::u16string_view Value)
{
    const std::wstring Wide = WideText(Value);
    SendMessageW(Control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide.c_str()));
}

inline void Click(HWND Button) { SendMessageW(Button, BM_CLICK, 0, 0); }

// Selects the entry of a drop-down list that shows Shown, as a user picking it would.
inline void Choose(HWND Combo, const wchar_t* Shown)
{
    const LRESULT Index =
        SendMessageW(Combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Shown));
    ASSERT_NE(Index, CB_ERR) << "no entry showing that";
    SendMessageW(Combo, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
}

// Whether a push button has the default-button look.
inline bool LooksDefault(HWND Button) { return (GetWindowLongW(Button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// Whether a control's own visible flag is set, whether or not its window is shown.
inline bool Shown(HWND Control) { return (GetWindowLongW(Control, GWL_STYLE) & WS_VISIBLE) != 0; }

inline std::wstring ClassOf(HWND Window)
{
    std::wstring Name(64, L'\0');
    Name.resize(static_cast<std::size_t>(GetClassNameW(Window, Name.data(), static_cast<int>(Name.size()))));
    return Name;
}

// Class names are the same whatever their case (the resource compiler writes the layout's in capitals).
inline bool IsCalculatorWindow(HWND Window)
{
    return CompareStringOrdinal(ClassOf(Window).c_str(), -1, L"TfrmCalculatorView", -1, TRUE) == CSTR_EQUAL;
}
inline bool IsMessageBox(HWND Window) { return ClassOf(Window) == L"#32770"; }

// Runs Action on the first shown top-level window of this thread that Accept takes, as soon as
// there is one. Meant to be set up right before the call that shows that window and blocks in
// its modal loop: the timers that look for it run inside that loop.
class TWhenShown {
public:
    static void Then(std::function<bool(HWND)> Accept, std::function<void(HWND)> Action)
    {
        const UINT_PTR Timer = SetTimer(nullptr, 0, 5, &Poll);
        Watches()[Timer] = {std::move(Accept), std::move(Action)};
    }

private:
    struct TWatch {
        std::function<bool(HWND)> Accept;
        std::function<void(HWND)> Action;
        HWND Found = nullptr;
    };

    static std::map<UINT_PTR, TWatch>& Watches()
    {
        static std::map<UINT_PTR, TWatch> All;
        return All;
    }

    static BOOL CALLBACK Look(HWND Window, LPARAM Watch)
    {
        auto& Looking = *reinterpret_cast<TWatch*>(Watch);
        if (IsWindowVisible(Window) != FALSE && IsWindowEnabled(Window) != FALSE && Looking.Accept(Window)) {
            Looking.Found = Window;
            return FALSE;
        }
        return TRUE;
    }

    static void CALLBACK Poll(HWND /*Window*/, UINT /*Message*/, UINT_PTR Timer, DWORD /*Time*/)
    {
        const auto Watch = Watches().find(Timer);
        if (Watch == Watches().end()) {
            return;
        }
        EnumThreadWindows(GetCurrentThreadId(), &Look, reinterpret_cast<LPARAM>(&Watch->second));
        if (Watch->second.Found == nullptr) {
            return;
        }
        KillTimer(nullptr, Timer);
        const TWatch Ready = std::move(Watch->second);
        Watches().erase(Watch);
        Ready.Action(Ready.Found);
    }
};

} // namespace quenby::test
