// Real input for the Win32 window tests: keys and clicks go through SendInput into the system's
// input queue and reach their window through the message loop, the dialog keyboard included, as a
// user's do. Each call pumps the messages until they have arrived.
//
//     test::PressKey(VK_TAB);
//     test::PressKey(VK_TAB, test::WithShift);
//     test::ClickOn(Edit);
//     test::PointAt(Edit);
#pragma once

#include "gui/win32/support/MessageLoop.h"

#include <windows.h>

#include <vector>

namespace quenby::test {

inline constexpr bool WithShift = true;

// Hands every waiting message to its window through the program's loop, for at least Ms
// milliseconds, so that input sent meanwhile has arrived.
inline void PumpMessages(DWORD Ms = 50)
{
    const ULONGLONG Until = GetTickCount64() + Ms;
    MSG Message{};
    do {
        while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            DispatchWithDialogKeyboard(Message);
        }
        Sleep(1);
    } while (GetTickCount64() < Until);
}

// Shows Window in front, as a user starts it, so that the keys pressed next go to it.
inline void ShowInFront(HWND Window)
{
    ShowWindow(Window, SW_SHOW);
    SetForegroundWindow(Window);
    PumpMessages();
}

inline void PressKey(WORD Key, bool Shift = false)
{
    std::vector<INPUT> Inputs;
    const auto Add = [&Inputs](WORD Virtual, bool Up) {
        INPUT Input{};
        Input.type = INPUT_KEYBOARD;
        Input.ki.wVk = Virtual;
        Input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(Virtual, MAPVK_VK_TO_VSC));
        Input.ki.dwFlags = Up ? KEYEVENTF_KEYUP : 0;
        Inputs.push_back(Input);
    };
    if (Shift) {
        Add(VK_SHIFT, false);
    }
    Add(Key, false);
    Add(Key, true);
    if (Shift) {
        Add(VK_SHIFT, true);
    }
    SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
    PumpMessages();
}

// The mouse moved from the screen's corner into the middle of Window, as a user points at it;
// nothing is clicked.
inline void PointAt(HWND Window)
{
    RECT Bounds{};
    GetWindowRect(Window, &Bounds);
    const auto Absolute = [](LONG At, int Metric) {
        return static_cast<LONG>(MulDiv(static_cast<int>(At), 65535, GetSystemMetrics(Metric) - 1));
    };
    INPUT Inputs[2]{};
    for (INPUT& Input : Inputs) {
        Input.type = INPUT_MOUSE;
        Input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    Inputs[1].mi.dx = Absolute((Bounds.left + Bounds.right) / 2, SM_CXSCREEN);
    Inputs[1].mi.dy = Absolute((Bounds.top + Bounds.bottom) / 2, SM_CYSCREEN);
    SendInput(1, &Inputs[0], sizeof(INPUT));
    PumpMessages();
    SendInput(1, &Inputs[1], sizeof(INPUT));
    PumpMessages();
}

// A left click of the mouse in the middle of Window.
inline void ClickOn(HWND Window)
{
    RECT Bounds{};
    GetWindowRect(Window, &Bounds);
    const auto Absolute = [](LONG At, int Metric) {
        return static_cast<LONG>(MulDiv(static_cast<int>(At), 65535, GetSystemMetrics(Metric) - 1));
    };
    INPUT Inputs[3]{};
    for (INPUT& Input : Inputs) {
        Input.type = INPUT_MOUSE;
        Input.mi.dx = Absolute((Bounds.left + Bounds.right) / 2, SM_CXSCREEN);
        Input.mi.dy = Absolute((Bounds.top + Bounds.bottom) / 2, SM_CYSCREEN);
        Input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE;
    }
    Inputs[0].mi.dwFlags |= MOUSEEVENTF_MOVE;
    Inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    Inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(3, Inputs, sizeof(INPUT));
    PumpMessages();
}

} // namespace quenby::test
