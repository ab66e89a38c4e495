/*
 * Joins the window's widgets and the child processes to the presenter. Button clicks and check box
 * changes go to the presenter, which answers through the Show and Enable overrides. The
 * constructor lists the tests with a short-lived process and waits for it; runs use the member
 * process, whose output and end arrive as signals while the window stays usable. Tree updates
 * block the tree's signals, so that only the user's changes reach the presenter.
 */
#include "GUITestRunner.h"

#include "gui/qt/EnterPressesButton.h"
#include "gui/qt/ProgramIcon.h"
#include "gui/qt/QtText.h"
#include "ui_GUITestRunner.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QSignalBlocker>
#include <QStringList>

#include <string>
#include <vector>

namespace quenby {

namespace {

constexpr int NameColumn = 0;
constexpr int ResultColumn = 1;
// In milliseconds, so one minute; the constructor blocks for as long as the listing takes, up to
// this limit.
constexpr int ListTimeoutMs = 60000;

const QColor PassedColour(Qt::darkGreen);
const QColor FailedColour(Qt::red);

QStringList ToQStringList(const std::vector<std::string>& Texts)
{
    QStringList List;
    for (const std::string& Text : Texts) {
        List.append(QString::fromStdString(Text));
    }
    return List;
}

Qt::CheckState CheckStateOf(TTestTree::TCheck Check)
{
    switch (Check) {
    case TTestTree::TCheck::Unchecked:
        return Qt::Unchecked;
    case TTestTree::TCheck::Checked:
        return Qt::Checked;
    case TTestTree::TCheck::Partly:
        return Qt::PartiallyChecked;
    }
    // Reached only for a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new enumerator is not handled.
    return Qt::Unchecked;
}

} // namespace

// FPresenter takes its program name from FProgram, as Program has been moved from by then, so
// FProgram must stay declared before it. The presenter receives this view before setupUi has run,
// so its constructor must not call the view.
TGUITestRunner::TGUITestRunner(QString Program, QWidget* Parent)
    : QDialog(Parent), FUi(std::make_unique<Ui::TGUITestRunner>()), FProgram(std::move(Program)),
      FProcess(new QProcess(this)), FPresenter(*this, FromQString(FProgram))
{
    FUi->setupUi(this);
    new TEnterPressesButton(this);
    setWindowIcon(ProgramIcon());
    FUi->Tests->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // The child's error output passes straight to this process's own; only its standard output is
    // read here.
    FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(FUi->Run, &QPushButton::clicked, this, [this] { StartRun(TGUITestRunnerPresenter::TChoice::Checked); });
    connect(FUi->RunAll, &QPushButton::clicked, this, [this] { StartRun(TGUITestRunnerPresenter::TChoice::All); });
    connect(FUi->RunFailed, &QPushButton::clicked, this,
            [this] { StartRun(TGUITestRunnerPresenter::TChoice::Failed); });
    connect(FUi->Stop, &QPushButton::clicked, this, &TGUITestRunner::StopRun);
    connect(FUi->Tests, &QTreeWidget::itemChanged, this, &TGUITestRunner::ItemChanged);
    // Output arrives in arbitrary pieces, so one piece may end in the middle of a line.
    connect(FProcess, &QProcess::readyReadStandardOutput, this, [this] {
        const QByteArray Output = FProcess->readAllStandardOutput();
        FPresenter.Read(std::string_view(Output.constData(), static_cast<std::size_t>(Output.size())));
    });
    // Whatever output is still unread goes to the presenter before the exit does, so that the last
    // results are in when it closes the run. A child killed by StopRun also arrives here as a
    // crash exit.
    connect(FProcess, &QProcess::finished, this, [this](int ExitCode, QProcess::ExitStatus Status) {
        const QByteArray Output = FProcess->readAllStandardOutput();
        FPresenter.Read(std::string_view(Output.constData(), static_cast<std::size_t>(Output.size())));
        if (Status == QProcess::CrashExit) {
            FPresenter.ChildCrashed();
        } else {
            FPresenter.ChildExited(ExitCode);
        }
        emit RunFinished();
    });
    // Only a failed start is handled, because finished is not emitted for it. A crash emits both
    // signals, and handling it here too would report the end of the run twice.
    connect(FProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
        if (Error == QProcess::FailedToStart) {
            FPresenter.ChildNotStarted();
            emit RunFinished();
        }
    });
    // Comes last because the presenter fills the widgets from the listing.
    ListTests();
}

// FProcess is a QObject child and would be destroyed only by the base class, after FPresenter and
// FUi are gone. So its signals are cut and the child ended here, in that order, as the wait would
// otherwise still deliver finished.
TGUITestRunner::~TGUITestRunner()
{
    // A run still going is stopped; its results no longer have a window to go to.
    FProcess->disconnect(this);
    if (FProcess->state() != QProcess::NotRunning) {
        FProcess->kill();
        FProcess->waitForFinished();
    }
}

void TGUITestRunner::ListTests()
{
    QProcess Lister;
    Lister.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Lister.start(FProgram, ToQStringList(TGUITestRunnerPresenter::ListArguments()));
    // A failed start, a timeout, a crash and a nonzero exit code are all passed on as no listing.
    // After a timeout, Lister's destructor kills the process.
    if (!Lister.waitForFinished(ListTimeoutMs) || Lister.exitStatus() != QProcess::NormalExit ||
        Lister.exitCode() != 0) {
        FPresenter.Listed(std::nullopt);
        return;
    }
    FPresenter.Listed(Lister.readAllStandardOutput().toStdString());
}

void TGUITestRunner::StartRun(TGUITestRunnerPresenter::TChoice Choice)
{
    // The presenter may refuse by answering no arguments, and then no process is started.
    if (const std::optional<std::vector<std::string>> Args = FPresenter.StartRun(Choice)) {
        FProcess->start(FProgram, ToQStringList(*Args));
    }
}

void TGUITestRunner::StopRun()
{
    if (FPresenter.StopRun()) {
        // Waited for, so that Run may start the next child at once.
        FProcess->kill();
        // The finished handler runs inside this wait, so RunFinished has normally been emitted
        // before StopRun returns.
        FProcess->waitForFinished();
    }
}

// QDialog would reject, and so close, the dialog on Esc; accepting the event here also keeps it
// from travelling further.
void TGUITestRunner::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Cancel)) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// The tree signals a change of any column; only the name column carries check boxes.
void TGUITestRunner::ItemChanged(QTreeWidgetItem* Item, int Column)
{
    if (Column != NameColumn) {
        return;
    }
    // Whatever the tree made of the click, the presenter decides and shows the check boxes.
    if (QTreeWidgetItem* Suite = Item->parent()) {
        // Positions in the tree serve as indices into the presenter's suites and tests: the second
        // test of the first suite is {0, 1}. This holds as long as ShowTree adds items in the
        // listed order and nothing sorts them.
        FPresenter.ToggleTest({static_cast<std::size_t>(FUi->Tests->indexOfTopLevelItem(Suite)),
                               static_cast<std::size_t>(Suite->indexOfChild(Item))});
    } else {
        FPresenter.ToggleSuite(static_cast<std::size_t>(FUi->Tests->indexOfTopLevelItem(Item)));
    }
}

// Making an item checkable does not yet show a box; that appears once ShowSuiteCheck or
// ShowTestCheck sets a state.
void TGUITestRunner::ShowTree(const std::vector<TListedSuite>& Suites)
{
    const QSignalBlocker Quiet(FUi->Tests);
    FUi->Tests->clear();
    for (const TListedSuite& Listed : Suites) {
        auto* Suite = new QTreeWidgetItem(FUi->Tests, {ToQString(Listed.Name)});
        Suite->setFlags(Suite->flags() | Qt::ItemIsUserCheckable);
        for (const std::u16string& Test : Listed.Tests) {
            auto* Item = new QTreeWidgetItem(Suite, {ToQString(Test)});
            Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
        }
        Suite->setExpanded(true);
    }
}

// Without the blocker, setCheckState would emit itemChanged and ItemChanged would take it for a
// click, toggling the suite again. Suite must be an index of the tree last shown, as topLevelItem
// answers null for any other.
void TGUITestRunner::ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check)
{
    const QSignalBlocker Quiet(FUi->Tests);
    FUi->Tests->topLevelItem(static_cast<int>(Suite))->setCheckState(NameColumn, CheckStateOf(Check));
}

void TGUITestRunner::ShowTestCheck(TTestTree::TIndex Index, bool Checked)
{
    const QSignalBlocker Quiet(FUi->Tests);
    FUi->Tests->topLevelItem(static_cast<int>(Index.Suite))
        ->child(static_cast<int>(Index.Test))
        ->setCheckState(NameColumn, Checked ? Qt::Checked : Qt::Unchecked);
}

void TGUITestRunner::ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State)
{
    const QSignalBlocker Quiet(FUi->Tests);
    QTreeWidgetItem* Item =
        FUi->Tests->topLevelItem(static_cast<int>(Index.Suite))->child(static_cast<int>(Index.Test));
    Item->setText(ResultColumn, ToQString(Text));
    switch (State) {
    case TTestTree::TState::Passed:
        Item->setForeground(ResultColumn, PassedColour);
        break;
    case TTestTree::TState::Failed:
    case TTestTree::TState::Error:
        Item->setForeground(ResultColumn, FailedColour);
        break;
    case TTestTree::TState::NotRun:
    case TTestTree::TState::Running:
        // An empty brush takes away the colour left by an earlier run.
        Item->setForeground(ResultColumn, QBrush());
        break;
    }
}

// The range is set before the value because the bar ignores a value outside its range: after a run
// of 3 tests, a value of 5 would be dropped until the maximum grows.
void TGUITestRunner::ShowProgress(int32_t Value, int32_t Maximum, TBar Bar)
{
    FUi->Progress->setRange(0, Maximum);
    FUi->Progress->setValue(Value);
    QPalette Palette = FUi->Progress->palette();
    switch (Bar) {
    case TBar::Empty:
        // Taken from the window's palette, since the bar's own may still hold the green or red of
        // the last run.
        Palette.setColor(QPalette::Highlight, palette().color(QPalette::Highlight));
        break;
    case TBar::Passing:
        Palette.setColor(QPalette::Highlight, PassedColour);
        break;
    case TBar::Failing:
        Palette.setColor(QPalette::Highlight, FailedColour);
        break;
    }
    FUi->Progress->setPalette(Palette);
}

void TGUITestRunner::ShowCounts(std::u16string_view Text) { FUi->Counts->setText(ToQString(Text)); }

// Set as plain text, so that characters such as < in a failure message are shown and not read as
// markup.
void TGUITestRunner::ShowReport(std::u16string_view Text) { FUi->Report->setPlainText(ToQString(Text)); }

// A disabled button hands the focus on to the next control (Stop, while the run lasts); after the
// run it comes back to the button that had it when it can take it again, unless the user has
// moved it meanwhile.
void TGUITestRunner::ShowRunning(bool Running)
{
    // Read before any button changes, since disabling the focused one moves the focus.
    QWidget* const Focus = focusWidget();
    if (Running) {
        FFocusBeforeRun = Focus == FUi->Run || Focus == FUi->RunAll || Focus == FUi->RunFailed ? Focus : nullptr;
        // Stop is enabled before the others are disabled, so that it can receive the focus they
        // give up.
        FUi->Stop->setEnabled(true);
        FUi->Run->setEnabled(false);
        FUi->RunAll->setEnabled(false);
        FFocusDuringRun = FFocusBeforeRun != nullptr ? focusWidget() : nullptr;
        return;
    }
    FUi->Run->setEnabled(true);
    FUi->RunAll->setEnabled(true);
    // Run and RunAll are enabled by now, but RunFailed changes only through EnableRunFailed, so it
    // gets the focus back only if that has already enabled it.
    if (FFocusBeforeRun != nullptr && FFocusBeforeRun->isEnabled() && Focus == FFocusDuringRun) {
        FFocusBeforeRun->setFocus(Qt::OtherFocusReason);
    }
    // Disabled last: done earlier, it would push the focus off Stop before the focus could be
    // returned to the button that started the run.
    FUi->Stop->setEnabled(false);
    FFocusBeforeRun = nullptr;
    FFocusDuringRun = nullptr;
}

void TGUITestRunner::EnableRunFailed(bool Enabled) { FUi->RunFailed->setEnabled(Enabled); }

} // namespace quenby
