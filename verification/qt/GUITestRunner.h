// TGUITestRunner: the runner window on Qt. It lists the tests of a verification program in a
// tree of suites with check boxes and runs all of them, or the checked ones, as often as the
// user likes, each run a child process of that program. What it shows comes from
// TGUITestRunnerPresenter: per test its result, a progress bar that turns red at the first
// failure, the counts, the run time and each failure's report.
#pragma once

#include "verification/GUITestRunnerPresenter.h"
#include "verification/GUITestRunnerViewIntf.h"

#include <QDialog>
#include <QProcess>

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
    void ShowTree(const TTestTree& Tree) override;
    void ShowChecks(const TTestTree& Tree, std::size_t Suite) override;
    void ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State) override;
    void ShowProgress(int32_t Value, int32_t Maximum, bool Failed) override;
    void ShowCounts(std::u16string_view Text) override;
    void ShowReport(std::u16string_view Text) override;
    void ShowRunning(bool Running) override;

    void ListTests();
    void StartRun(bool CheckedOnly);
    void ItemChanged(QTreeWidgetItem* Item, int Column);

    std::unique_ptr<Ui::TGUITestRunner> FUi;
    QString FProgram;
    QProcess* FProcess;
    // The button that had the focus when a run disabled it, and where the focus went meanwhile.
    QWidget* FFocusBeforeRun = nullptr;
    QWidget* FFocusDuringRun = nullptr;
    TGUITestRunnerPresenter FPresenter;
};

} // namespace quenby
