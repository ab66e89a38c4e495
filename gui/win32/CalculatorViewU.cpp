#include "CalculatorViewU.h"

#include "gui/win32/Application.h"
#include "gui/win32/CalculatorViewIds.h"
#include "gui/win32/EditIntf.h"
#include "gui/win32/SelectableListIntf.h"
#include "gui/win32/support/DefaultButtonLook.h"
#include "gui/win32/support/MessageLoop.h"
#include "gui/win32/support/Win32Text.h"

#include <commctrl.h>
#include <oleacc.h>
#include <windowsx.h>

#include <vector>

namespace quenby {

namespace {

constexpr COLORREF ErrorColour = RGB(255, 0, 0);

// Appends to the list Found points at the windows of this thread that take input now, but for
// the list's first entry, the window about to be shown modally.
BOOL CALLBACK CollectEnabled(HWND Window, LPARAM Found)
{
    auto& Windows = *reinterpret_cast<std::vector<HWND>*>(Found);
    if (Window != Windows.front() && IsWindowVisible(Window) != FALSE && IsWindowEnabled(Window) != FALSE) {
        Windows.push_back(Window);
    }
    return TRUE;
}

} // namespace

TfrmCalculatorView::TfrmCalculatorView(HWND AOwner) : TLayoutWindow(L"TFRMCALCULATORVIEW")
{
    const HWND Window = CreateFromLayout(AOwner);
    const auto Control = [Window](int Id) { return GetDlgItem(Window, Id); };
    EditFirstOp = Control(IDC_EDITFIRSTOP);
    EditSecondOp = Control(IDC_EDITSECONDOP);
    ComboOperators = Control(IDC_COMBOOPERATORS);
    Button1 = Control(IDC_BUTTON1);
    Label2 = Control(IDC_LABEL2);
    EditResult = Control(IDC_EDITRESULT);
    EditError = Control(IDC_EDITERROR);
    Button2 = Control(IDC_BUTTON2);
    // No box has a limit: whatever is typed or set reaches the presenter whole.
    for (const HWND Edit : {EditFirstOp, EditSecondOp, EditResult, EditError}) {
        SendMessageW(Edit, EM_SETLIMITTEXT, 0, 0);
    }
    FWholeText = std::make_unique<TWholeTextTip>(Window, std::initializer_list<HWND>{EditResult, EditError});
    // A box is named as the Qt window names it; without a name a client would name every box
    // after the only label, "=". A button is named by its caption.
    const struct {
        HWND Box;
        const wchar_t* Name;
        LONG Role;
    } Named[] = {
        {EditFirstOp, L"First operand", ROLE_SYSTEM_TEXT},
        {EditSecondOp, L"Second operand", ROLE_SYSTEM_TEXT},
        {ComboOperators, L"Operator", ROLE_SYSTEM_COMBOBOX},
        {EditResult, L"Result", ROLE_SYSTEM_TEXT},
        {EditError, L"Error", ROLE_SYSTEM_TEXT},
    };
    for (const auto& [Box, Name, Role] : Named) {
        FAccessible.push_back(std::make_unique<TAccessibleControl>(Box, Name, Role));
    }
    for (const HWND Button : {Button1, Button2}) {
        FAccessible.push_back(std::make_unique<TAccessibleControl>(Button, std::wstring(), ROLE_SYSTEM_PUSHBUTTON));
    }
    FormCreate();
}

TfrmCalculatorView::~TfrmCalculatorView()
{
    // The controls go with the window first; the adapters over them and the presenter are
    // released after, in this order. A presenter released here does not reach back into the window.
    Destroy();
    IError = nullptr;
    IOperators = nullptr;
    FPresenter = nullptr;
}

void TfrmCalculatorView::LayOut(int Dpi)
{
    // Made before the old ones go, which the controls show until they are given these.
    TFont Font = Layout().MakeFont(Dpi);
    TFont ErrorFont = Layout().MakeFont(Dpi, FW_BOLD);
    Layout().PlaceControls(Handle(), Dpi, Font.get());
    SendMessageW(GetDlgItem(Handle(), IDC_EDITERROR), WM_SETFONT, reinterpret_cast<WPARAM>(ErrorFont.get()), FALSE);
    FFont = std::move(Font);
    FErrorFont = std::move(ErrorFont);
}

void TfrmCalculatorView::FormCreate()
{
    IOperators = Make<TGUISelectableList>(ComboOperators);
    IError = Make<TGUIEdit>(EditError);
}

std::u16string TfrmCalculatorView::FirstOperand() { return ReadWindowText(EditFirstOp); }

std::u16string TfrmCalculatorView::SecondOperand() { return ReadWindowText(EditSecondOp); }

void TfrmCalculatorView::SetFirstOperand(const std::u16string& Value) { WriteWindowText(EditFirstOp, Value); }

void TfrmCalculatorView::SetSecondOperand(const std::u16string& Value) { WriteWindowText(EditSecondOp, Value); }

Ref<IGUISelectableList> TfrmCalculatorView::GetOperator() { return IOperators; }

void TfrmCalculatorView::SetCalcResult(const std::u16string& Value) { WriteWindowText(EditResult, Value); }

void TfrmCalculatorView::SetCalcResultReadOnly(bool Value)
{
    SendMessageW(EditResult, EM_SETREADONLY, Value ? TRUE : FALSE, 0);
}

Ref<IGUIEdit> TfrmCalculatorView::Error() { return IError; }

void TfrmCalculatorView::SetPresenter(const Ref<ICalculatorPresenter>& APresenter) { FPresenter = APresenter; }

int32_t TfrmCalculatorView::ShowModal()
{
    // Every other window of the program takes no input while this one is shown.
    std::vector<HWND> Disabled{Handle()};
    EnumThreadWindows(GetCurrentThreadId(), &CollectEnabled, reinterpret_cast<LPARAM>(&Disabled));
    Disabled.erase(Disabled.begin());
    for (const HWND Window : Disabled) {
        EnableWindow(Window, FALSE);
    }
    FModalResult = 0;
    FModal = true;
    // Opened by the user's command, it becomes the foreground window, as the main window does.
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    RunMessagesUntil([this] { return FModalResult != 0; });
    FModal = false;
    // Enabled again before this one hides, so that the window below becomes active.
    for (const HWND Window : Disabled) {
        EnableWindow(Window, TRUE);
    }
    ShowWindow(Handle(), SW_HIDE);
    return FModalResult;
}

LRESULT TfrmCalculatorView::HandleMessage(UINT Message, WPARAM wParam, LPARAM lParam)
{
    switch (Message) {
        HANDLE_MSG(Handle(), WM_COMMAND, OnCommand);
        HANDLE_MSG(Handle(), WM_CTLCOLOREDIT, OnCtlColor);
        HANDLE_MSG(Handle(), WM_CTLCOLORSTATIC, OnCtlColor);
        HANDLE_MSG(Handle(), WM_ACTIVATE, OnActivate);
        HANDLE_MSG(Handle(), WM_NOTIFY, OnNotify);
        HANDLE_MSG(Handle(), WM_CLOSE, OnClose);
    case WM_SETCURSOR:
        FWholeText->Pointed(reinterpret_cast<HWND>(wParam), HIWORD(lParam));
        return DefaultProc(Message, wParam, lParam);
    case DM_GETDEFID:
        return DefaultButtonId(Handle());
    default:
        return DefaultProc(Message, wParam, lParam);
    }
}

// Enter and Esc in a box arrive as IDOK and IDCANCEL; no control has those, so they do nothing.
// Enter on a button presses it: with the focus it has the default-button look.
void TfrmCalculatorView::OnCommand(HWND Window, int Id, HWND Control, UINT Code)
{
    if ((Code == EN_SETFOCUS &&
         (Control == EditFirstOp || Control == EditSecondOp || Control == EditResult || Control == EditError)) ||
        (Code == CBN_SETFOCUS && Control == ComboOperators) ||
        (Code == BN_SETFOCUS && (Control == Button1 || Control == Button2))) {
        ShowDefaultButtonLook(Window, Control);
        return;
    }
    if (Code != BN_CLICKED) {
        return;
    }
    if (Id == IDC_BUTTON1) {
        Button1Click();
    } else if (Id == IDC_BUTTON2) {
        Button2Click();
    }
}

HBRUSH TfrmCalculatorView::OnCtlColor(HWND Window, HDC Context, HWND Control, int Kind)
{
    const HBRUSH Background = Kind == CTLCOLOR_EDIT
                                  ? FORWARD_WM_CTLCOLOREDIT(Window, Context, Control, DefWindowProcW)
                                  : FORWARD_WM_CTLCOLORSTATIC(Window, Context, Control, DefWindowProcW);
    if (Control == EditError) {
        SetTextColor(Context, ErrorColour);
    }
    // A read-only box keeps the colour of a box, not of the window behind it.
    if (Kind == CTLCOLOR_STATIC && Control != Label2) {
        SetBkColor(Context, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }
    return Background;
}

void TfrmCalculatorView::OnActivate(HWND Window, UINT State, HWND /*Other*/, BOOL /*Minimized*/)
{
    FFocus.Activated(Window, State);
}

LRESULT TfrmCalculatorView::OnNotify(HWND Window, int Id, NMHDR* Notification)
{
    if (FWholeText->Answer(*Notification)) {
        return 0;
    }
    return FORWARD_WM_NOTIFY(Window, Id, Notification, DefWindowProcW);
}

void TfrmCalculatorView::OnClose(HWND Window)
{
    // A window below a modal one takes no input, a close request from outside included.
    if (IsWindowEnabled(Window) == FALSE) {
        return;
    }
    FModalResult = mrCancel;
    if (FModal) {
        // Wakes the modal loop even when the close was sent from outside its dispatch.
        PostMessageW(Window, WM_NULL, 0, 0);
    } else if (!TApplication::FormClosed(Window)) {
        ShowWindow(Window, SW_HIDE);
    }
}

// The handlers hold their own reference, so the presenter lives through its operation. Without
// a presenter a click does nothing. A failure goes to the error box of the window base.
void TfrmCalculatorView::Button1Click()
{
    if (const Ref<ICalculatorPresenter> Presenter = FPresenter) {
        Presenter->DoCalc();
    }
}

void TfrmCalculatorView::Button2Click()
{
    if (const Ref<ICalculatorPresenter> Presenter = FPresenter) {
        Presenter->OpenAnotherTriad();
    }
}

} // namespace quenby
