/*
 * Keeps the forms alive and pumps the thread's messages. Adopt records the first form as the main
 * window, Run shows it and loops through Dispatch, and FormClosed posts the quit message that ends
 * the loop. FormClosed finds the main window through Current, so nested application objects must
 * go in reverse order of making.
 */
#include "Application.h"

#include "gui/FailureMessage.h"
#include "gui/win32/Win32Text.h"

#include <commctrl.h>

namespace quenby {

namespace {

TApplication* Current = nullptr;

} // namespace

TApplication::TApplication() : FPrevious(Current) { Current = this; }

TApplication::~TApplication()
{
    Teardown();
    Current = FPrevious;
}

void TApplication::Initialize()
{
    INITCOMMONCONTROLSEX Controls{};
    Controls.dwSize = sizeof Controls;
    Controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&Controls);
}

// Read only when the first form is adopted; a later call changes nothing.
void TApplication::SetMainFormOnTaskBar(bool Value) { FMainFormOnTaskBar = Value; }

void TApplication::Adopt(HWND Handle, std::shared_ptr<void> Form)
{
    FForms.push_back(std::move(Form));
    if (FMainForm == nullptr) {
        FMainForm = Handle;
        if (FMainFormOnTaskBar) {
            SetWindowLongPtrW(Handle, GWL_EXSTYLE, GetWindowLongPtrW(Handle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
        }
    }
}

int TApplication::Run()
{
    if (FMainForm != nullptr) {
        ShowWindow(FMainForm, SW_SHOW);
        SetForegroundWindow(FMainForm);
    }
    MSG Message{};
    // Zero means WM_QUIT and -1 an error; both end the loop.
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        Dispatch(Message);
    }
    return static_cast<int>(Message.wParam);
}

void TApplication::Teardown()
{
    // Last made goes first, so the main window outlives later forms.
    while (!FForms.empty()) {
        FForms.pop_back();
    }
    FMainForm = nullptr;
}

void TApplication::HandleException(const std::exception& Failure) noexcept
{
    try {
        MessageBoxW(GetActiveWindow(), WideText(FailureMessage(Failure)).c_str(), L"Quenby", MB_OK | MB_ICONERROR);
    } catch (...) {
        // Not even the message could be made: there is nothing left to show it with.
        MessageBeep(MB_ICONERROR);
    }
}

void TApplication::Dispatch(MSG& Message)
{
    const HWND Root = Message.hwnd != nullptr ? GetAncestor(Message.hwnd, GA_ROOT) : nullptr;
    // IsDialogMessageW has already translated and dispatched what it accepts; dispatching again
    // would deliver it twice.
    if (Root != nullptr && IsDialogMessageW(Root, &Message) != FALSE) {
        return;
    }
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}

bool TApplication::FormClosed(HWND Form)
{
    if (Current == nullptr || Form == nullptr || Form != Current->FMainForm) {
        return false;
    }
    PostQuitMessage(0);
    return true;
}

} // namespace quenby
