#include "GUITestRunner.h"

#include "gui/win32/support/DefaultButtonLook.h"
#include "gui/win32/support/Density.h"
#include "gui/win32/support/MessageLoop.h"
#include "gui/win32/support/SystemFunction.h"
#include "gui/win32/support/Win32Text.h"
#include "verification/RunnerModel/ChildPolling.h"
#include "verification/win32/ChildProcess.h"
#include "verification/win32/GUITestRunnerIds.h"
#include "verification/win32/RunnerColours.h"

#include <oleacc.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <utility>

namespace quenby {

namespace {

// Sent to itself after a click on a check box, once the tree view has toggled it.
constexpr UINT WM_CHECKCLICKED = WM_APP + 1;
constexpr UINT_PTR ChildTimer = 1;

constexpr UINT_PTR ReportSubclass = 1;

// The report box is a multi-line edit, which wants every key: Tab would never leave it, and Esc
// would close its parent, the program. It keeps its arrows and its text keys; Tab, Enter and Esc
// go to the dialog keyboard as in every other control.
LRESULT CALLBACK ReportProc(HWND Report, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR /*Id*/,
                            DWORD_PTR /*Data*/) noexcept
{
    switch (Message) {
    case WM_GETDLGCODE:
        return DefSubclassProc(Report, Message, WParam, LParam) & ~(DLGC_WANTALLKEYS | DLGC_WANTTAB);
    case WM_KEYDOWN:
    case WM_CHAR:
        if (WParam == VK_ESCAPE) {
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(Report, &ReportProc, ReportSubclass);
        break;
    default:
        break;
    }
    return DefSubclassProc(Report, Message, WParam, LParam);
}

// An edit box breaks lines at CR LF only.
std::wstring WithWindowsLineEnds(std::u16string_view Text)
{
    std::wstring Lines;
    Lines.reserve(Text.size());
    for (const char16_t C : Text) {
        if (C == u'\n') {
            Lines += L'\r';
        }
        Lines += static_cast<wchar_t>(C);
    }
    return Lines;
}

} // namespace

TGUITestRunner::TGUITestRunner(std::u16string Program)
    : TLayoutWindow(L"TGUITESTRUNNER"), FProgram(std::move(Program)),
      FStartChild([this](const std::vector<std::string>& Arguments) {
          return std::make_unique<TChildProcess>(FProgram, Arguments);
      }),
      FPresenter(*this, FProgram)
{
    const HWND Window = CreateFromLayout(nullptr);
    FTests = GetDlgItem(Window, IDC_TESTS);
    FRun = GetDlgItem(Window, IDC_RUN);
    FRunAll = GetDlgItem(Window, IDC_RUNALL);
    FRunFailed = GetDlgItem(Window, IDC_RUNFAILED);
    FStop = GetDlgItem(Window, IDC_STOP);
    FProgress = GetDlgItem(Window, IDC_PROGRESS);
    FCounts = GetDlgItem(Window, IDC_COUNTS);
    FReport = GetDlgItem(Window, IDC_REPORT);
    FTree = std::make_unique<TTestTreeView>(FTests);
    // Drawn plainly, the bar shows its colour under every visual style.
    // The theme library is looked up, not imported, so that it loads after start-up from the
    // system folder only.
    if (auto* const SetTheme =
            SystemFunction<decltype(::SetWindowTheme)>(LoadLibraryW(L"uxtheme.dll"), "SetWindowTheme")) {
        SetTheme(FProgress, L" ", L" ");
        // Without a style the bar draws no frame of its own: its edge (a static edge, once the
        // style is gone) shows when its frame is laid out again, so that the empty bar is seen.
        SetWindowPos(FProgress, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(FReport, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(FReport, &ReportProc, ReportSubclass, 0);
    // A control without a caption is named here; a button is named by its caption.
    const struct {
        HWND Control;
        const wchar_t* Name;
        LONG Role;
    } Named[] = {
        {FTests, L"Tests", ROLE_SYSTEM_OUTLINE},
        {FProgress, L"Progress", ROLE_SYSTEM_PROGRESSBAR},
        {FCounts, L"Counts", ROLE_SYSTEM_STATICTEXT},
        {FReport, L"Failures", ROLE_SYSTEM_TEXT},
    };
    for (const auto& [Control, Name, Role] : Named) {
        FAccessible.push_back(std::make_unique<TAccessibleControl>(Control, Name, Role));
    }
    for (const HWND Button : {FRun, FRunAll, FRunFailed, FStop}) {
        FAccessible.push_back(std::make_unique<TAccessibleControl>(Button, std::wstring(), ROLE_SYSTEM_PUSHBUTTON));
    }
    FPresenter.Listed(ListTests(FStartChild));
}

TGUITestRunner::~TGUITestRunner()
{
    // A run still going is ended with the child; its results no longer have a window to go to.
    FChild.reset();
    Destroy();
}

void TGUITestRunner::ShowModal()
{
    FClosed = false;
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    RunMessagesUntil([this] { return FClosed; });
    ShowWindow(Handle(), SW_HIDE);
}

void TGUITestRunner::LayOut(int Dpi)
{
    // Made before the old one goes, which the controls show until they are given this one.
    TFont Font = Layout().MakeFont(Dpi);
    Layout().PlaceControls(Handle(), Dpi, Font.get());
    FFont = std::move(Font);
    // The window grows from the designed places at this density; the size that follows (the
    // system's offer at a new density) moves the controls to where the window's size puts them.
    // The tree and the report share the height it gains, what lies between them moves down with
    // the tree's bottom.
    FMinimumFrame = Layout().FrameSize(Dpi);
    using enum TAnchors::TShare;
    FAnchors.Keep(Handle(), TDensity::Scaled(Layout().ClientSize(), Dpi),
                  {{IDC_TESTS, None, None, All, Half},
                   {IDC_RUN, None, Half, None, Half},
                   {IDC_RUNALL, None, Half, None, Half},
                   {IDC_RUNFAILED, None, Half, None, Half},
                   {IDC_STOP, None, Half, None, Half},
                   {IDC_PROGRESS, None, Half, All, Half},
                   {IDC_COUNTS, None, Half, All, Half},
                   {IDC_REPORT, None, Half, All, All}});
}

void TGUITestRunner::StartRun(TGUITestRunnerPresenter::TChoice Choice)
{
    if (std::unique_ptr<IChildProcess> Child = quenby::StartRun(FPresenter, Choice, FStartChild)) {
        FChild = std::move(Child);
        SetTimer(Handle(), ChildTimer, ChildPollMs, nullptr);
    }
}

void TGUITestRunner::StopRun()
{
    if (FPresenter.StopRun()) {
        KillTimer(Handle(), ChildTimer);
        // Ends the child at once and waits for its end.
        FChild.reset();
    }
}

void TGUITestRunner::FollowChild()
{
    if (FChild && quenby::FollowChild(*FChild, FPresenter)) {
        KillTimer(Handle(), ChildTimer);
        FChild.reset();
    }
}

LRESULT TGUITestRunner::HandleMessage(UINT Message, WPARAM wParam, LPARAM lParam)
{
    switch (Message) {
        HANDLE_MSG(Handle(), WM_COMMAND, OnCommand);
        HANDLE_MSG(Handle(), WM_NOTIFY, OnNotify);
        HANDLE_MSG(Handle(), WM_TIMER, OnTimer);
        HANDLE_MSG(Handle(), WM_CLOSE, OnClose);
        HANDLE_MSG(Handle(), WM_SIZE, OnSize);
        HANDLE_MSG(Handle(), WM_GETMINMAXINFO, OnGetMinMaxInfo);
        HANDLE_MSG(Handle(), WM_ACTIVATE, OnActivate);
    case DM_GETDEFID:
        return DefaultButtonId(Handle());
    case WM_CHECKCLICKED:
        OnCheckClicked(reinterpret_cast<HTREEITEM>(lParam));
        return 0;
    default:
        return DefaultProc(Message, wParam, lParam);
    }
}

void TGUITestRunner::OnCommand(HWND Window, int Id, HWND Control, UINT Code)
{
    if ((Code == BN_SETFOCUS && (Control == FRun || Control == FRunAll || Control == FRunFailed || Control == FStop)) ||
        (Code == EN_SETFOCUS && Control == FReport)) {
        ShowDefaultButtonLook(Window, Control);
        return;
    }
    if (Code != BN_CLICKED) {
        return;
    }
    switch (Id) {
    case IDC_RUN:
        StartRun(TGUITestRunnerPresenter::TChoice::Checked);
        break;
    case IDC_RUNALL:
        StartRun(TGUITestRunnerPresenter::TChoice::All);
        break;
    case IDC_RUNFAILED:
        StartRun(TGUITestRunnerPresenter::TChoice::Failed);
        break;
    case IDC_STOP:
        StopRun();
        break;
    default:
        break;
    }
}

LRESULT TGUITestRunner::OnNotify(HWND Window, int /*Id*/, NMHDR* Header)
{
    if (Header->hwndFrom != FTests) {
        return 0;
    }
    switch (Header->code) {
    case NM_SETFOCUS:
        ShowDefaultButtonLook(Window, FTests);
        return 0;
    case NM_CLICK: {
        TVHITTESTINFO Hit{};
        const DWORD At = GetMessagePos();
        Hit.pt = {GET_X_LPARAM(At), GET_Y_LPARAM(At)};
        ScreenToClient(FTests, &Hit.pt);
        if (TreeView_HitTest(FTests, &Hit) != nullptr && (Hit.flags & TVHT_ONITEMSTATEICON) != 0) {
            PostMessageW(Window, WM_CHECKCLICKED, 0, reinterpret_cast<LPARAM>(Hit.hItem));
        }
        return 0;
    }
    case TVN_KEYDOWN:
        if (reinterpret_cast<NMTVKEYDOWN*>(Header)->wVKey == VK_SPACE) {
            PostMessageW(Window, WM_CHECKCLICKED, 0, reinterpret_cast<LPARAM>(TreeView_GetSelection(FTests)));
            // The space is a check box's, not a letter of the tree's search by typing.
            return TRUE;
        }
        return 0;
    case NM_CUSTOMDRAW:
        return FTree->Draw(*reinterpret_cast<NMTVCUSTOMDRAW*>(Header));
    default:
        return 0;
    }
}

void TGUITestRunner::OnTimer(HWND /*Window*/, UINT Id)
{
    if (Id == ChildTimer) {
        FollowChild();
    }
}

void TGUITestRunner::OnClose(HWND /*Window*/)
{
    FClosed = true;
    // Wakes the modal loop even when the close was sent from outside its dispatch.
    PostMessageW(Handle(), WM_NULL, 0, 0);
}

void TGUITestRunner::OnSize(HWND /*Window*/, UINT /*State*/, int Width, int Height) { FAnchors.Follow(Width, Height); }

void TGUITestRunner::OnGetMinMaxInfo(HWND /*Window*/, MINMAXINFO* Limits)
{
    // Asked before the window knows its designed size too.
    if (FMinimumFrame.cx > 0) {
        Limits->ptMinTrackSize = {FMinimumFrame.cx, FMinimumFrame.cy};
    }
}

void TGUITestRunner::OnActivate(HWND Window, UINT State, HWND /*Other*/, BOOL /*Minimized*/)
{
    FFocus.Activated(Window, State);
}

// A click on a check box, or the space bar, turns a test over, and a suite to all checked unless
// it is so already, whatever the tree view made of the click itself.
void TGUITestRunner::OnCheckClicked(HTREEITEM Item)
{
    if (const std::optional<TTestTree::TIndex> Index = FTree->TestOf(Item)) {
        FPresenter.ToggleTest(*Index);
    } else if (const std::optional<std::size_t> Suite = FTree->SuiteOf(Item)) {
        FPresenter.ToggleSuite(*Suite);
    }
}

void TGUITestRunner::ShowTree(const std::vector<TListedSuite>& Suites) { FTree->Show(Suites); }

void TGUITestRunner::ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check) { FTree->ShowSuiteCheck(Suite, Check); }

void TGUITestRunner::ShowTestCheck(TTestTree::TIndex Index, bool Checked) { FTree->ShowTestCheck(Index, Checked); }

void TGUITestRunner::ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State)
{
    FTree->ShowResult(Index, Text, State);
}

void TGUITestRunner::ShowProgress(int32_t Value, int32_t Maximum, TBar Bar)
{
    SendMessageW(FProgress, PBM_SETRANGE32, 0, Maximum);
    SendMessageW(FProgress, PBM_SETPOS, static_cast<WPARAM>(Value), 0);
    COLORREF Colour = CLR_DEFAULT;
    switch (Bar) {
    case TBar::Empty:
        break;
    case TBar::Passing:
        Colour = PassedColour;
        break;
    case TBar::Failing:
        Colour = FailedColour;
        break;
    }
    SendMessageW(FProgress, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(Colour));
}

void TGUITestRunner::ShowCounts(std::u16string_view Text) { WriteWindowText(FCounts, Text); }

void TGUITestRunner::ShowReport(std::u16string_view Text)
{
    SetWindowTextW(FReport, WithWindowsLineEnds(Text).c_str());
}

void TGUITestRunner::EnableButton(TControl Button, bool Enabled)
{
    EnableWindow(ControlWindow(Button), Enabled ? TRUE : FALSE);
}

IGUITestRunnerView::TControl TGUITestRunner::Focused() const
{
    const HWND Focus = GetActiveWindow() == Handle() ? GetFocus() : FFocus.Kept();
    for (const TControl Control :
         {TControl::Tests, TControl::Run, TControl::RunAll, TControl::RunFailed, TControl::Stop, TControl::Report}) {
        if (Focus != nullptr && ControlWindow(Control) == Focus) {
            return Control;
        }
    }
    return TControl::None;
}

void TGUITestRunner::FocusOn(TControl Control)
{
    if (const HWND Target = ControlWindow(Control)) {
        FFocus.MoveFocus(Handle(), Target);
    }
}

HWND TGUITestRunner::ControlWindow(TControl Control) const
{
    switch (Control) {
    case TControl::None:
        return nullptr;
    case TControl::Tests:
        return FTests;
    case TControl::Run:
        return FRun;
    case TControl::RunAll:
        return FRunAll;
    case TControl::RunFailed:
        return FRunFailed;
    case TControl::Stop:
        return FStop;
    case TControl::Report:
        return FReport;
    }
    return nullptr;
}

} // namespace quenby
