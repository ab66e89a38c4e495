// TGUITestRunner: the runner window. It lists the tests of a verification program in a tree of
// suites with check boxes and runs all of them, or the checked ones, as often as the user likes.
// Each run is a child process of that program ("--child" plus GoogleTest's own arguments) whose
// event lines (TRunnerEvent) fill in the results as they come: per test, a progress bar that
// turns red at the first failure, the counts, the run time and each failure's report.
#pragma once

#include "verification/RunnerEvent.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdint>
#include <memory>

class QTreeWidgetItem;

namespace Ui {
class TGUITestRunner;
}

namespace quenby {

class TGUITestRunner final : public QDialog {
    Q_OBJECT

public:
    struct TTotals {
        int32_t Run = 0;
        int32_t Passed = 0;
        int32_t Failures = 0;
        int32_t Errors = 0;
    };

    // Lists Program's tests at once; Program is started again for every run.
    explicit TGUITestRunner(QString Program, QWidget* Parent = nullptr);
    ~TGUITestRunner() override;

    [[nodiscard]] const TTotals& Totals() const noexcept { return FTotals; }
    [[nodiscard]] bool IsRunning() const noexcept { return FRunning; }

signals:
    void RunFinished();

private:
    void ListTests();
    void StartRun(bool CheckedOnly);
    void ReadEvents();
    void HandleEvent(const TRunnerEvent& Event);
    void EndTest(TRunnerEvent::TOutcome Outcome);
    void EndRun(const QString& Problem);
    void ShowTotals();
    void ShowFailed(bool Failed);
    [[nodiscard]] QTreeWidgetItem* FindTest(const QString& Suite, const QString& Test) const;

    std::unique_ptr<Ui::TGUITestRunner> FUi;
    QString FProgram;
    QProcess* FProcess;
    QElapsedTimer FClock;
    TTotals FTotals;
    // The number of tests the current or last run was asked to run.
    int32_t FChosen = 0;
    bool FRunning = false;
    // The test whose start has been read and whose end has not, and its failures so far.
    QTreeWidgetItem* FCurrent = nullptr;
    QString FCurrentName;
    QString FCurrentReport;
};

} // namespace quenby
