/*
 * Lets a user run a GoogleTest program from a dialog: one child process supplies the tree of
 * tests, and each later run streams event lines that are applied to the matching tree item and
 * tallied. Control goes from StartRun to the process signals, which lead through ReadEvents and
 * HandleEvent to EndTest for a finished test, and to EndRun once the process is over. FRunning
 * keeps a run from being started or ended twice, while FCurrent, FCurrentName and FCurrentReport
 * carry the open test from event to event. The listing has to come first, since runs choose from
 * the tree.
 */
#include "GUITestRunner.h"

#include "ui_GUITestRunner.h"

#include <QBrush>
#include <QHeaderView>
#include <QPalette>
#include <QStringList>

namespace quenby {

namespace {

constexpr int NameColumn = 0;
constexpr int ResultColumn = 1;
constexpr int ListTimeoutMs = 60000;

const QColor PassedColour(Qt::darkGreen);
const QColor FailedColour(Qt::red);

// Item must be a test: a suite has no parent, and the null would be dereferenced. Test "Adds"
// under suite "Sum" gives "Sum.Adds", the form a GoogleTest filter takes.
QString FullName(const QTreeWidgetItem& Item) { return Item.parent()->text(NameColumn) + u'.' + Item.text(NameColumn); }

} // namespace

TGUITestRunner::TGUITestRunner(QString Program, QWidget* Parent)
    : QDialog(Parent), FUi(std::make_unique<Ui::TGUITestRunner>()), FProgram(std::move(Program)),
      FProcess(new QProcess(this))
{
    FUi->setupUi(this);
    FUi->Tests->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // Error output goes straight to this program's own, so standard output alone is parsed for
    // events.
    FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(FUi->Run, &QPushButton::clicked, this, [this] { StartRun(true); });
    connect(FUi->RunAll, &QPushButton::clicked, this, [this] { StartRun(false); });
    connect(FProcess, &QProcess::readyReadStandardOutput, this, &TGUITestRunner::ReadEvents);
    connect(FProcess, &QProcess::finished, this, [this](int ExitCode, QProcess::ExitStatus Status) {
        // Drains the lines still buffered at exit, so that EndRun judges complete totals and knows
        // whether a test is still open.
        ReadEvents();
        if (Status == QProcess::CrashExit) {
            EndRun(tr("The test program crashed."));
        } else {
            // GoogleTest exits with 1 when tests fail, which the events have already told, so only
            // a higher code counts as a problem. Code 3 is reported, code 1 is not.
            EndRun(ExitCode > 1 ? tr("The test program ended with exit code %1.").arg(ExitCode) : QString());
        }
    });
    connect(FProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
        // QProcess emits no finished signal when it fails to start, so the run must be ended here.
        // A crash emits both signals and is left to the other handler.
        if (Error == QProcess::FailedToStart) {
            EndRun(tr("Could not start %1.").arg(FProgram));
        }
    });
    ListTests();
    ShowTotals();
}

TGUITestRunner::~TGUITestRunner()
{
    // A run still going is stopped; its results no longer have a window to go to.
    FProcess->disconnect(this);
    // The disconnect comes before this because waiting can emit finished, whose handler would
    // write to the dialog during its destruction.
    if (FProcess->state() != QProcess::NotRunning) {
        FProcess->kill();
        FProcess->waitForFinished();
    }
}

// Blocks the constructor until the listing ends, for at most ListTimeoutMs (60 seconds). On
// failure the tree stays empty and the report says why.
void TGUITestRunner::ListTests()
{
    QProcess Lister;
    Lister.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Lister.start(FProgram, {QStringLiteral("--child"), QStringLiteral("--gtest_list_tests")});
    if (!Lister.waitForFinished(ListTimeoutMs) || Lister.exitStatus() != QProcess::NormalExit ||
        Lister.exitCode() != 0) {
        FUi->Report->setPlainText(tr("Could not list the tests of %1.").arg(FProgram));
        return;
    }
    // GoogleTest's listing: "Suite." on a line of its own, then "  Test" for each of its tests.
    QTreeWidgetItem* Suite = nullptr;
    int32_t Count = 0;
    for (const QString& Line : QString::fromUtf8(Lister.readAllStandardOutput()).split(u'\n')) {
        if (Line.endsWith(u'.') && !Line.startsWith(u' ')) {
            Suite = new QTreeWidgetItem(FUi->Tests, {Line.chopped(1)});
            // Auto-tristate ties the boxes together: checking a suite checks its tests, and a
            // suite with only some tests checked shows the partial state.
            Suite->setFlags(Suite->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
            Suite->setCheckState(NameColumn, Qt::Checked);
            Suite->setExpanded(true);
        } else if (Suite != nullptr && Line.startsWith(u"  ")) {
            // GoogleTest appends the parameter of a parameterised test after a '#'. "  Adds/0  #
            // GetParam() = 3" is stored as "Adds/0", the name that filters and events use.
            auto* Test = new QTreeWidgetItem(Suite, {Line.section(u'#', 0, 0).trimmed()});
            Test->setFlags(Test->flags() | Qt::ItemIsUserCheckable);
            Test->setCheckState(NameColumn, Qt::Checked);
            ++Count;
        }
    }
    // Before the first run the totals count every test listed.
    FUi->Progress->setRange(0, Count);
    FUi->Progress->setValue(0);
}

void TGUITestRunner::StartRun(bool CheckedOnly)
{
    if (FRunning) {
        return;
    }
    QStringList Chosen;
    int32_t Count = 0;
    for (int S = 0; S < FUi->Tests->topLevelItemCount(); ++S) {
        QTreeWidgetItem* Suite = FUi->Tests->topLevelItem(S);
        for (int T = 0; T < Suite->childCount(); ++T) {
            QTreeWidgetItem* Test = Suite->child(T);
            // Old results are wiped from unchecked tests too, so that the tree shows one run only.
            Test->setText(ResultColumn, QString());
            if (!CheckedOnly || Test->checkState(NameColumn) == Qt::Checked) {
                Chosen.append(FullName(*Test));
                ++Count;
            }
        }
    }
    FTotals = {};
    FChosen = Count;
    FUi->Report->clear();
    FUi->Progress->setRange(0, Count);
    FUi->Progress->setValue(0);
    ShowFailed(false);
    // Returns before FRunning is set: no process starts and RunFinished is not emitted.
    if (Count == 0) {
        FUi->Report->setPlainText(tr("No test is checked."));
        ShowTotals();
        return;
    }
    QStringList Args{QStringLiteral("--child")};
    if (CheckedOnly) {
        // Two checked tests give "--gtest_filter=Sum.Adds:Sum.Carries". A full run passes no
        // filter at all.
        Args.append(QStringLiteral("--gtest_filter=") + Chosen.join(u':'));
    }
    // Set before the process starts, because EndRun ignores calls while it is false and a failed
    // start would then go unreported.
    FRunning = true;
    FUi->Run->setEnabled(false);
    FUi->RunAll->setEnabled(false);
    FClock.start();
    FProcess->start(FProgram, Args);
}

void TGUITestRunner::ReadEvents()
{
    // Takes whole lines only; a partial one waits in the buffer for its newline, which chopped(1)
    // then removes. Lines that do not parse as an event are skipped.
    while (FProcess->canReadLine()) {
        const QByteArray Line = FProcess->readLine().chopped(1);
        if (const std::optional<TRunnerEvent> Event =
                TRunnerEvent::Parse(std::string_view(Line.constData(), static_cast<std::size_t>(Line.size())))) {
            HandleEvent(*Event);
        }
    }
}

void TGUITestRunner::HandleEvent(const TRunnerEvent& Event)
{
    switch (Event.Kind) {
    case TRunnerEvent::TKind::Start:
        FCurrentName = QString::fromStdString(Event.Suite + '.' + Event.Test);
        // Null when the tree lacks this test. The run carries on regardless, since counting and
        // reporting need only FCurrentName.
        FCurrent = FindTest(QString::fromStdString(Event.Suite), QString::fromStdString(Event.Test));
        FCurrentReport.clear();
        if (FCurrent != nullptr) {
            FCurrent->setText(ResultColumn, tr("running"));
        }
        break;
    case TRunnerEvent::TKind::Failure:
        FCurrentReport += QString::fromStdString(Event.Text) + u'\n';
        break;
    case TRunnerEvent::TKind::End:
        EndTest(Event.Outcome);
        break;
    }
}

// Reached from an End event, or from EndRun for a test that was cut off. Each call raises Run and
// one of the three outcome counts, so Run stays their sum.
void TGUITestRunner::EndTest(TRunnerEvent::TOutcome Outcome)
{
    ++FTotals.Run;
    QString Result;
    switch (Outcome) {
    case TRunnerEvent::TOutcome::Passed:
        ++FTotals.Passed;
        Result = tr("passed");
        break;
    case TRunnerEvent::TOutcome::Failed:
        ++FTotals.Failures;
        Result = tr("failed");
        break;
    case TRunnerEvent::TOutcome::Error:
        ++FTotals.Errors;
        Result = tr("error");
        break;
    }
    if (FCurrent != nullptr) {
        FCurrent->setText(ResultColumn, Result);
        FCurrent->setForeground(ResultColumn, Outcome == TRunnerEvent::TOutcome::Passed ? PassedColour : FailedColour);
    }
    if (Outcome != TRunnerEvent::TOutcome::Passed) {
        FUi->Report->appendPlainText(FCurrentName + QStringLiteral(": ") + Result + u'\n' + FCurrentReport);
        ShowFailed(true);
    }
    FUi->Progress->setValue(FTotals.Run);
    FCurrent = nullptr;
    // An empty name tells EndRun that no test is open.
    FCurrentName.clear();
    ShowTotals();
}

void TGUITestRunner::EndRun(const QString& Problem)
{
    if (!FRunning) {
        return;
    }
    // The order matters: an open test takes the blame and absorbs Problem into its report, then
    // comes a problem outside any test, and last a shortfall. With 5 tests chosen and 3 run, the
    // last case reports "3 of the 5 chosen tests ran."
    if (!FCurrentName.isEmpty()) {
        // The child went away in the middle of a test: that test ends as an error.
        FCurrentReport += Problem.isEmpty() ? tr("The test program stopped during this test.") : Problem;
        EndTest(TRunnerEvent::TOutcome::Error);
    } else if (!Problem.isEmpty()) {
        FUi->Report->appendPlainText(Problem);
        ShowFailed(true);
    } else if (FTotals.Run != FChosen) {
        // Tests that never ran proved nothing: the run is no success.
        FUi->Report->appendPlainText(tr("%1 of the %2 chosen tests ran.").arg(FTotals.Run).arg(FChosen));
        ShowFailed(true);
    }
    FRunning = false;
    FUi->Run->setEnabled(true);
    FUi->RunAll->setEnabled(true);
    ShowTotals();
    // Emitted last, so a directly connected slot finds IsRunning false and the totals final.
    emit RunFinished();
}

void TGUITestRunner::ShowTotals()
{
    // The clock is invalid until the first run starts, which gives 0.000. After that 1530 ms reads
    // as 1.530.
    const double Seconds = FClock.isValid() ? static_cast<double>(FClock.elapsed()) / 1000.0 : 0.0;
    FUi->Counts->setText(tr("Tests: %1    Run: %2    Passed: %3    Failures: %4    Errors: %5    Time: %6 s")
                             .arg(FUi->Progress->maximum())
                             .arg(FTotals.Run)
                             .arg(FTotals.Passed)
                             .arg(FTotals.Failures)
                             .arg(FTotals.Errors)
                             .arg(Seconds, 0, 'f', 3));
}

void TGUITestRunner::ShowFailed(bool Failed)
{
    QPalette Palette = FUi->Progress->palette();
    Palette.setColor(QPalette::Highlight, Failed ? FailedColour : PassedColour);
    FUi->Progress->setPalette(Palette);
}

// Walks the tree and returns the first match on both names, or null, which callers have to check.
QTreeWidgetItem* TGUITestRunner::FindTest(const QString& Suite, const QString& Test) const
{
    for (int S = 0; S < FUi->Tests->topLevelItemCount(); ++S) {
        QTreeWidgetItem* SuiteItem = FUi->Tests->topLevelItem(S);
        if (SuiteItem->text(NameColumn) != Suite) {
            continue;
        }
        for (int T = 0; T < SuiteItem->childCount(); ++T) {
            if (SuiteItem->child(T)->text(NameColumn) == Test) {
                return SuiteItem->child(T);
            }
        }
    }
    return nullptr;
}

} // namespace quenby
