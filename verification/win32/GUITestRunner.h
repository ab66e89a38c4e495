// TGUITestRunner: the runner window on Win32. It lists the tests of a verification program in a
// tree view of suites with check boxes and runs all of them, or the checked ones, as often as the
// user likes, runs again the ones that failed, and stops a run at once, each run a child process
// of that program. What it shows comes from TGUITestRunnerPresenter: per test its result, a
// progress bar that turns red at the first failure, the counts, the run time and each failure's
// report. Its layout is the resource TGUITESTRUNNER (GUITestRunner.rc), its controls'
// identifiers are in GUITestRunnerIds.h; the tree of tests is a TTestTreeView, and how a child is
// listed, started and followed is the runner model's (ChildPolling.h).
#pragma once

#include "gui/win32/support/AccessibleControl.h"
#include "gui/win32/support/Anchors.h"
#include "gui/win32/support/FocusKeeper.h"
#include "gui/win32/support/Handles.h"
#include "gui/win32/support/LayoutWindow.h"
#include "verification/RunnerModel/ChildProcessIntf.h"
#include "verification/RunnerModel/GUITestRunnerPresenter.h"
#include "verification/RunnerModel/GUITestRunnerViewIntf.h"
#include "verification/win32/TestTreeView.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace quenby {

class TGUITestRunner final : public TLayoutWindow<TGUITestRunner>, private IGUITestRunnerView {
public:
    using TTotals = TGUITestRunnerPresenter::TTotals;

    // Makes the window, hidden, and lists Program's tests at once; Program is started again for
    // every run.
    explicit TGUITestRunner(std::u16string Program);
    TGUITestRunner(const TGUITestRunner&) = delete;
    TGUITestRunner& operator=(const TGUITestRunner&) = delete;
    TGUITestRunner(TGUITestRunner&&) = delete;
    TGUITestRunner& operator=(TGUITestRunner&&) = delete;
    ~TGUITestRunner();

    // Shows the window and handles messages until the user closes it.
    void ShowModal();

    [[nodiscard]] const TTotals& Totals() const noexcept { return FPresenter.Totals(); }
    [[nodiscard]] bool IsRunning() const noexcept { return FPresenter.IsRunning(); }

private:
    friend TBaseWindow;
    friend TLayoutWindow;

    void ShowTree(const std::vector<TListedSuite>& Suites) override;
    void ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check) override;
    void ShowTestCheck(TTestTree::TIndex Index, bool Checked) override;
    void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State) override;
    void ShowProgress(int32_t Value, int32_t Maximum, TBar Bar) override;
    void ShowCounts(std::u16string_view Text) override;
    void ShowReport(std::u16string_view Text) override;
    void EnableButton(TControl Button, bool Enabled) override;
    [[nodiscard]] TControl Focused() const override;
    void FocusOn(TControl Control) override;
    [[nodiscard]] HWND ControlWindow(TControl Control) const;

    // The controls at their places at Dpi, in the layout's font.
    void LayOut(int Dpi);
    LRESULT HandleMessage(UINT Message, WPARAM wParam, LPARAM lParam);
    void OnCommand(HWND Window, int Id, HWND Control, UINT Code);
    LRESULT OnNotify(HWND Window, int Id, NMHDR* Header);
    void OnTimer(HWND Window, UINT Id);
    void OnClose(HWND Window);
    void OnSize(HWND Window, UINT State, int Width, int Height);
    void OnGetMinMaxInfo(HWND Window, MINMAXINFO* Limits);
    void OnActivate(HWND Window, UINT State, HWND Other, BOOL Minimized);
    // A check box of the tree may have changed: the presenter hears of it.
    void OnCheckClicked(HTREEITEM Item);

    void StartRun(TGUITestRunnerPresenter::TChoice Choice);
    void StopRun();
    // The child's output and end to the presenter; the timer stops with the child.
    void FollowChild();

    std::u16string FProgram;
    TFont FFont;
    HWND FTests = nullptr;
    HWND FRun = nullptr;
    HWND FRunAll = nullptr;
    HWND FRunFailed = nullptr;
    HWND FStop = nullptr;
    HWND FProgress = nullptr;
    HWND FCounts = nullptr;
    HWND FReport = nullptr;
    std::unique_ptr<TTestTreeView> FTree;
    // The window is never smaller than the layout at its density; larger, the controls follow.
    SIZE FMinimumFrame{};
    TAnchors FAnchors;
    // What a screen reader hears of each control; destroyed after the controls.
    std::vector<std::unique_ptr<TAccessibleControl>> FAccessible;
    TFocusKeeper FFocus;
    TStartChild FStartChild;
    std::unique_ptr<IChildProcess> FChild;
    bool FClosed = false;
    TGUITestRunnerPresenter FPresenter;
};

} // namespace quenby
