#include "GUITestRunner.h"

#include "gui/win32/Application.h"
#include "gui/win32/Win32Text.h"
#include "runtime/Exception.h"
#include "verification/win32/GUITestRunnerIds.h"

#include <uxtheme.h>
#include <windowsx.h>

namespace quenby {

namespace {

// Sent to itself after a click on a check box, once the tree view has toggled it.
constexpr UINT WM_CHECKCLICKED = WM_APP + 1;
constexpr UINT_PTR ChildTimer = 1;
// How often a running child's output is read.
constexpr UINT ChildPollMs = 20;
constexpr ULONGLONG ListTimeoutMs = 60000;

constexpr COLORREF PassedColour = RGB(0, 128, 0);
constexpr COLORREF FailedColour = RGB(255, 0, 0);

// The tree view's state images: 1 unchecked, 2 checked, 3 partly checked.
UINT StateImage(TTestTree::TCheck Check)
{
    switch (Check) {
    case TTestTree::TCheck::Unchecked:
        return INDEXTOSTATEIMAGEMASK(1);
    case TTestTree::TCheck::Checked:
        return INDEXTOSTATEIMAGEMASK(2);
    case TTestTree::TCheck::Partly:
        return INDEXTOSTATEIMAGEMASK(3);
    }
    return INDEXTOSTATEIMAGEMASK(1);
}

// The text by value: TVITEMW takes it writable, though an insert only copies it.
HTREEITEM InsertItem(HWND Tree, HTREEITEM Parent, std::wstring Text)
{
    TVINSERTSTRUCTW Insert{};
    Insert.hParent = Parent;
    Insert.hInsertAfter = TVI_LAST;
    Insert.item.mask = TVIF_TEXT;
    Insert.item.pszText = Text.data();
    return TreeView_InsertItem(Tree, &Insert);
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
    : TLayoutWindow(L"TGUITESTRUNNER"), FProgram(std::move(Program)), FPresenter(*this, FProgram)
{
    const HWND Window = CreateFromLayout(nullptr);
    FTests = GetDlgItem(Window, IDC_TESTS);
    FRun = GetDlgItem(Window, IDC_RUN);
    FRunAll = GetDlgItem(Window, IDC_RUNALL);
    FProgress = GetDlgItem(Window, IDC_PROGRESS);
    FCounts = GetDlgItem(Window, IDC_COUNTS);
    FReport = GetDlgItem(Window, IDC_REPORT);
    // The tree view takes its check boxes only once it exists; partly checked is a third state.
    SetWindowLongPtrW(FTests, GWL_STYLE, GetWindowLongPtrW(FTests, GWL_STYLE) | TVS_CHECKBOXES);
    TreeView_SetExtendedStyle(FTests, TVS_EX_PARTIALCHECKBOXES, TVS_EX_PARTIALCHECKBOXES);
    // Drawn plainly, the bar shows its colour under every visual style.
    SetWindowTheme(FProgress, L" ", L" ");
    SendMessageW(FReport, EM_SETLIMITTEXT, 0, 0);
    ListTests();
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
    MSG Message{};
    while (!FClosed) {
        const BOOL Got = GetMessageW(&Message, nullptr, 0, 0);
        if (Got <= 0) {
            break;
        }
        TApplication::Dispatch(Message);
    }
    ShowWindow(Handle(), SW_HIDE);
}

void TGUITestRunner::LayOut(int Dpi)
{
    // Made before the old one goes, which the controls show until they are given this one.
    TFont Font = Layout().MakeFont(Dpi);
    Layout().PlaceControls(Handle(), Dpi, Font.get());
    FFont = std::move(Font);
}

void TGUITestRunner::ListTests()
{
    std::optional<std::string> Listing;
    try {
        TChildProcess Lister(FProgram, TGUITestRunnerPresenter::ListArguments());
        std::string Output;
        // Read as it comes, so that a long listing never fills the pipe; a program that never
        // ends is given up and ended.
        const ULONGLONG Deadline = GetTickCount64() + ListTimeoutMs;
        while (!Lister.Wait(ChildPollMs) && GetTickCount64() < Deadline) {
            Lister.ReadAvailable(Output);
        }
        if (Lister.Ended()) {
            Lister.ReadToEnd(Output);
            if (Lister.ExitCode() == 0) {
                Listing = std::move(Output);
            }
        }
    } catch (const Exception&) {
        // The presenter says that the program could not be listed.
    }
    FPresenter.Listed(Listing);
}

void TGUITestRunner::StartRun(bool CheckedOnly)
{
    const std::optional<std::vector<std::string>> Args = FPresenter.StartRun(CheckedOnly);
    if (!Args) {
        return;
    }
    try {
        FChild = std::make_unique<TChildProcess>(FProgram, *Args);
    } catch (const Exception&) {
        FPresenter.ChildNotStarted();
        return;
    }
    SetTimer(Handle(), ChildTimer, ChildPollMs, nullptr);
}

void TGUITestRunner::FollowChild()
{
    if (!FChild) {
        return;
    }
    std::string Output;
    const bool Ended = FChild->Ended();
    if (Ended) {
        FChild->ReadToEnd(Output);
    } else {
        FChild->ReadAvailable(Output);
    }
    FPresenter.Read(Output);
    if (!Ended) {
        return;
    }
    KillTimer(Handle(), ChildTimer);
    const DWORD Code = FChild->ExitCode();
    FChild.reset();
    if (TChildProcess::IsCrashCode(Code)) {
        FPresenter.ChildCrashed();
    } else {
        FPresenter.ChildExited(static_cast<int>(Code));
    }
}

LRESULT TGUITestRunner::HandleMessage(UINT Message, WPARAM wParam, LPARAM lParam)
{
    switch (Message) {
        HANDLE_MSG(Handle(), WM_COMMAND, OnCommand);
        HANDLE_MSG(Handle(), WM_NOTIFY, OnNotify);
        HANDLE_MSG(Handle(), WM_TIMER, OnTimer);
        HANDLE_MSG(Handle(), WM_CLOSE, OnClose);
    case WM_CHECKCLICKED:
        OnCheckClicked(reinterpret_cast<HTREEITEM>(lParam));
        return 0;
    default:
        return DefaultProc(Message, wParam, lParam);
    }
}

void TGUITestRunner::HandleFailure(const std::exception& Failure) noexcept { TApplication::HandleException(Failure); }

void TGUITestRunner::OnCommand(HWND /*Window*/, int Id, HWND /*Control*/, UINT Code)
{
    if (Code != BN_CLICKED) {
        return;
    }
    if (Id == IDC_RUN) {
        StartRun(true);
    } else if (Id == IDC_RUNALL) {
        StartRun(false);
    }
}

LRESULT TGUITestRunner::OnNotify(HWND Window, int /*Id*/, NMHDR* Header)
{
    if (Header->hwndFrom != FTests) {
        return 0;
    }
    switch (Header->code) {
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
        }
        return 0;
    case NM_CUSTOMDRAW:
        return DrawItem(*reinterpret_cast<NMTVCUSTOMDRAW*>(Header));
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

// A click on a check box, or the space bar, turns a test over, and a suite to all checked unless
// it is so already, whatever the tree view made of the click itself.
void TGUITestRunner::OnCheckClicked(HTREEITEM Item)
{
    const std::optional<TTestTree::TIndex> Index = IndexOf(Item);
    if (!Index) {
        for (std::size_t S = 0; S < FSuiteItems.size(); ++S) {
            if (FSuiteItems[S] == Item) {
                FPresenter.CheckSuite(S, FPresenter.Tree().SuiteCheck(S) != TTestTree::TCheck::Checked);
            }
        }
        return;
    }
    FPresenter.CheckTest(*Index, !FPresenter.Tree().Test(*Index).Checked);
}

LRESULT TGUITestRunner::DrawItem(NMTVCUSTOMDRAW& Draw) const
{
    if (Draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        return CDRF_NOTIFYITEMDRAW;
    }
    if (Draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) {
        return CDRF_DODEFAULT;
    }
    if (const std::optional<TTestTree::TIndex> Index = IndexOf(reinterpret_cast<HTREEITEM>(Draw.nmcd.dwItemSpec))) {
        switch (FPresenter.Tree().Test(*Index).State) {
        case TTestTree::TState::Passed:
            Draw.clrText = PassedColour;
            break;
        case TTestTree::TState::Failed:
        case TTestTree::TState::Error:
            Draw.clrText = FailedColour;
            break;
        case TTestTree::TState::NotRun:
        case TTestTree::TState::Running:
            break;
        }
    }
    return CDRF_DODEFAULT;
}

std::optional<TTestTree::TIndex> TGUITestRunner::IndexOf(HTREEITEM Item) const
{
    for (std::size_t S = 0; S < FTestItems.size(); ++S) {
        for (std::size_t T = 0; T < FTestItems[S].size(); ++T) {
            if (FTestItems[S][T] == Item) {
                return TTestTree::TIndex{S, T};
            }
        }
    }
    return std::nullopt;
}

void TGUITestRunner::SetCheck(HTREEITEM Item, TTestTree::TCheck Check) const
{
    TreeView_SetItemState(FTests, Item, StateImage(Check), TVIS_STATEIMAGEMASK);
}

void TGUITestRunner::ShowTree(const TTestTree& Tree)
{
    TreeView_DeleteAllItems(FTests);
    FSuiteItems.clear();
    FTestItems.clear();
    FNames.clear();
    for (std::size_t S = 0; S < Tree.Suites().size(); ++S) {
        const TTestTree::TSuite& Suite = Tree.Suites()[S];
        FSuiteItems.push_back(InsertItem(FTests, TVI_ROOT, WideText(Suite.Name)));
        FTestItems.emplace_back();
        FNames.emplace_back();
        for (const TTestTree::TTest& Test : Suite.Tests) {
            FNames.back().push_back(WideText(Test.Name));
            FTestItems.back().push_back(InsertItem(FTests, FSuiteItems.back(), FNames.back().back()));
        }
        ShowChecks(Tree, S);
        TreeView_Expand(FTests, FSuiteItems.back(), TVE_EXPAND);
    }
}

void TGUITestRunner::ShowChecks(const TTestTree& Tree, std::size_t Suite)
{
    SetCheck(SuiteItem(Suite), Tree.SuiteCheck(Suite));
    for (std::size_t T = 0; T < FTestItems.at(Suite).size(); ++T) {
        SetCheck(TestItem({Suite, T}),
                 Tree.Test({Suite, T}).Checked ? TTestTree::TCheck::Checked : TTestTree::TCheck::Unchecked);
    }
}

void TGUITestRunner::ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState /*State*/)
{
    // The colour comes from the presenter's tree when the item is drawn.
    std::wstring Shown = FNames.at(Index.Suite).at(Index.Test);
    if (!Text.empty()) {
        Shown += L" \x2014 " + WideText(Text);
    }
    TVITEMW Item{};
    Item.mask = TVIF_TEXT;
    Item.hItem = TestItem(Index);
    Item.pszText = Shown.data();
    TreeView_SetItem(FTests, &Item);
}

void TGUITestRunner::ShowProgress(int32_t Value, int32_t Maximum, bool Failed)
{
    SendMessageW(FProgress, PBM_SETRANGE32, 0, Maximum);
    SendMessageW(FProgress, PBM_SETPOS, static_cast<WPARAM>(Value), 0);
    SendMessageW(FProgress, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(Failed ? FailedColour : PassedColour));
}

void TGUITestRunner::ShowCounts(std::u16string_view Text) { WriteWindowText(FCounts, Text); }

void TGUITestRunner::ShowReport(std::u16string_view Text)
{
    SetWindowTextW(FReport, WithWindowsLineEnds(Text).c_str());
}

void TGUITestRunner::ShowRunning(bool Running)
{
    EnableWindow(FRun, Running ? FALSE : TRUE);
    EnableWindow(FRunAll, Running ? FALSE : TRUE);
}

} // namespace quenby
