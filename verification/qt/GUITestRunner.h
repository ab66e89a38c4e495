// TGUITestRunner: the runner window on Qt. It lists the tests of a verification program in a
// tree of suites with check boxes and runs all of them, or the checked ones, as often as the
// user likes, runs again the ones that failed, and stops a run at once, each run a child process
// of that program. What it shows comes from TGUITestRunnerPresenter: per test its result, a
// progress bar that turns red at the first failure, the counts, the run time and each failure's
// report. How a child is listed, started and followed is the runner model's (ChildPolling.h).
#pragma once

#include "verification/RunnerModel/ChildProcessIntf.h"
#include "verification/RunnerModel/GUITestRunnerPresenter.h"
#include "verification/RunnerModel/GUITestRunnerViewIntf.h"

#include <QDialog>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class TGUITestRunner;
}

namespace quenby {

class TGUITestRunner final : public QDialog, private IGUITestRunnerView {
    Q_OBJECT

public:
    using TTotals = TGUITestRunnerPresenter::TTotals;

    // Lists Program's tests at once; Program is started again for every run.
    explicit TGUITestRunner(QString Program, QWidget* Parent = nullptr);
    TGUITestRunner(const TGUITestRunner&) = delete;
    TGUITestRunner& operator=(const TGUITestRunner&) = delete;
    TGUITestRunner(TGUITestRunner&&) = delete;
    TGUITestRunner& operator=(TGUITestRunner&&) = delete;
    ~TGUITestRunner() override;

    [[nodiscard]] const TTotals& Totals() const noexcept { return FPresenter.Totals(); }
    [[nodiscard]] bool IsRunning() const noexcept { return FPresenter.IsRunning(); }

signals:
    void RunFinished();

private:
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
    [[nodiscard]] QWidget* Widget(TControl Control) const;

    // Esc closes nothing: the window closes by its title bar, as the calculator does.
    void keyPressEvent(QKeyEvent* Event) override;

    void StartRun(TGUITestRunnerPresenter::TChoice Choice);
    void StopRun();
    void ItemChanged(QTreeWidgetItem* Item, int Column);

    std::unique_ptr<Ui::TGUITestRunner> FUi;
    QString FProgram;
    // The latest run's child; one that has ended stays until the next run, since it is followed
    // from its own signals.
    std::unique_ptr<IChildProcess> FChild;
    TGUITestRunnerPresenter FPresenter;
};

} // namespace quenby
