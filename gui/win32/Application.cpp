/*
 * Runs the life of a Win32 program around its main window. Adopt takes over the forms and
 * remembers the first one's handle, Run shows that window and pumps messages, and FormClosed ends
 * the loop by posting the quit message. FormClosed is static and finds its object through Current.
 */
#include "Application.h"

#include "gui/win32/support/CommonControls.h"
#include "gui/win32/support/FailureBox.h"
#include "gui/win32/support/MessageLoop.h"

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

void TApplication::Initialize() { InitializeCommonControls(); }

void TApplication::SetMainFormOnTaskBar(bool Value) { FMainFormOnTaskBar = Value; }

void TApplication::Adopt(HWND Handle, std::shared_ptr<void> Form)
{
    FForms.push_back(std::move(Form));
    if (FMainForm == nullptr) {
        FMainForm = Handle;
        if (FMainFormOnTaskBar) {
            // The flag is read just here, so SetMainFormOnTaskBar has to be called before the
            // first CreateForm.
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
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        DispatchWithDialogKeyboard(Message);
    }
    return static_cast<int>(Message.wParam);
}

void TApplication::Teardown()
{
    // Popping from the back destroys the newest form first.
    while (!FForms.empty()) {
        FForms.pop_back();
    }
    FMainForm = nullptr;
}

void TApplication::HandleException(const std::exception& Failure) noexcept { ShowFailure(Failure); }

bool TApplication::FormClosed(HWND Form)
{
    // The null test matters while there is no main form: a null Form would otherwise equal
    // FMainForm.
    if (Current == nullptr || Form == nullptr || Form != Current->FMainForm) {
        return false;
    }
    PostQuitMessage(0);
    return true;
}

} // namespace quenby
