// TBaseWindow<TDerived>: one window procedure for every window class of ours. It stores the
// object at WM_NCCREATE and hands every later message to TDerived::HandleMessage; a failure that
// escapes a handler is shown (ShowFailure) and never unwinds into the system's code.
// Every class is registered with the program's icon (resource MAINICON) when the module has one.
//
//     class TProbeWindow final : public TBaseWindow<TProbeWindow> {
//     public:
//         TProbeWindow() { Create(L"TProbeWindow", 0, WS_OVERLAPPEDWINDOW, L"Probe", 0, 0, {200, 100}, nullptr); }
//         ~TProbeWindow() { Destroy(); }       // while the object is whole, so its handlers can run
//     private:
//         friend TBaseWindow;
//         LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam)
//         {
//             switch (Message) { HANDLE_MSG(Handle(), WM_CLOSE, OnClose); }  // <windowsx.h> crackers
//             return DefaultProc(Message, WParam, LParam);
//         }
//         void OnClose(HWND) { ShowWindow(Handle(), SW_HIDE); }
//     };
#pragma once

#include "gui/win32/support/FailureBox.h"

#include <windows.h>

#include <exception>

namespace quenby {

template <class TDerived>
class TBaseWindow {
public:
    TBaseWindow(const TBaseWindow&) = delete;
    TBaseWindow& operator=(const TBaseWindow&) = delete;

    // Empty before Create and after the window is destroyed.
    [[nodiscard]] HWND Handle() const noexcept { return FHandle; }

protected:
    TBaseWindow() = default;
    // A window still there is cut loose first: the derived part is gone, no message may reach it.
    ~TBaseWindow()
    {
        if (FHandle != nullptr) {
            SetWindowLongPtrW(FHandle, GWLP_USERDATA, 0);
            DestroyWindow(FHandle);
        }
    }

    // Registers ClassName on first use and creates the window; X and Y may be CW_USEDEFAULT.
    void Create(const wchar_t* ClassName, DWORD ExStyle, DWORD Style, const wchar_t* Title, int X, int Y, SIZE Size,
                HWND Owner)
    {
        const HINSTANCE Module = GetModuleHandleW(nullptr);
        WNDCLASSEXW Class{};
        Class.cbSize = sizeof Class;
        if (GetClassInfoExW(Module, ClassName, &Class) == FALSE) {
            Class = WNDCLASSEXW{};
            Class.cbSize = sizeof Class;
            Class.lpfnWndProc = &WindowProc;
            Class.hInstance = Module;
            Class.hIcon = ProgramIcon(Module, SM_CXICON, SM_CYICON);
            Class.hIconSm = ProgramIcon(Module, SM_CXSMICON, SM_CYSMICON);
            Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
            Class.lpszClassName = ClassName;
            RegisterClassExW(&Class);
        }
        CreateWindowExW(ExStyle, ClassName, Title, Style, X, Y, Size.cx, Size.cy, Owner, nullptr, Module,
                        static_cast<TDerived*>(this));
    }

    // Destroys the window now; no message reaches the object afterwards.
    void Destroy() noexcept
    {
        if (FHandle != nullptr) {
            DestroyWindow(FHandle);
        }
    }

    LRESULT DefaultProc(UINT Message, WPARAM WParam, LPARAM LParam) noexcept
    {
        return DefWindowProcW(FHandle, Message, WParam, LParam);
    }

private:
    static HICON ProgramIcon(HINSTANCE Module, int Width, int Height) noexcept
    {
        // Shared: the system frees it with the module.
        return static_cast<HICON>(
            LoadImageW(Module, L"MAINICON", IMAGE_ICON, GetSystemMetrics(Width), GetSystemMetrics(Height), LR_SHARED));
    }

    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) noexcept
    {
        TDerived* Self = nullptr;
        if (Message == WM_NCCREATE) {
            Self = static_cast<TDerived*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
            Self->FHandle = Window;
            SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
        } else {
            Self = reinterpret_cast<TDerived*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
        }
        if (Self == nullptr) {
            return DefWindowProcW(Window, Message, WParam, LParam);
        }
        LRESULT Result = 0;
        try {
            Result = Self->HandleMessage(Message, WParam, LParam);
        } catch (const std::exception& Failure) {
            ShowFailure(Failure);
        }
        if (Message == WM_NCDESTROY) {
            SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
            Self->FHandle = nullptr;
        }
        return Result;
    }

    HWND FHandle = nullptr;
};

} // namespace quenby
