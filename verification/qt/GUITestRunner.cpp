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
    return Qt::Unchecked;
}

} // namespace

TGUITestRunner::TGUITestRunner(QString Program, QWidget* Parent)
    : QDialog(Parent), FUi(std::make_unique<Ui::TGUITestRunner>()), FProgram(std::move(Program)),
      FProcess(new QProcess(this)), FPresenter(*this, FromQString(FProgram))
{
    FUi->setupUi(this);
    // The window may be made larger, never smaller than designed (the size in its .ui file).
    setMinimumSize(size().expandedTo(minimumSizeHint()));
    new TEnterPressesButton(this);
    setWindowIcon(ProgramIcon());
    FUi->Tests->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    FProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(FUi->Run, &QPushButton::clicked, this, [this] { StartRun(TGUITestRunnerPresenter::TChoice::Checked); });
    connect(FUi->RunAll, &QPushButton::clicked, this, [this] { StartRun(TGUITestRunnerPresenter::TChoice::All); });
    connect(FUi->RunFailed, &QPushButton::clicked, this,
            [this] { StartRun(TGUITestRunnerPresenter::TChoice::Failed); });
    connect(FUi->Stop, &QPushButton::clicked, this, &TGUITestRunner::StopRun);
    connect(FUi->Tests, &QTreeWidget::itemChanged, this, &TGUITestRunner::ItemChanged);
    connect(FProcess, &QProcess::readyReadStandardOutput, this, [this] {
        const QByteArray Output = FProcess->readAllStandardOutput();
        FPresenter.Read(std::string_view(Output.constData(), static_cast<std::size_t>(Output.size())));
    });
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
    connect(FProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
        if (Error == QProcess::FailedToStart) {
            FPresenter.ChildNotStarted();
            emit RunFinished();
        }
    });
    ListTests();
}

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
    if (!Lister.waitForFinished(ListTimeoutMs) || Lister.exitStatus() != QProcess::NormalExit ||
        Lister.exitCode() != 0) {
        FPresenter.Listed(std::nullopt);
        return;
    }
    FPresenter.Listed(Lister.readAllStandardOutput().toStdString());
}

void TGUITestRunner::StartRun(TGUITestRunnerPresenter::TChoice Choice)
{
    if (const std::optional<std::vector<std::string>> Args = FPresenter.StartRun(Choice)) {
        FProcess->start(FProgram, ToQStringList(*Args));
    }
}

void TGUITestRunner::StopRun()
{
    if (FPresenter.StopRun()) {
        // Waited for, so that Run may start the next child at once.
        FProcess->kill();
        FProcess->waitForFinished();
    }
}

void TGUITestRunner::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Cancel)) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

void TGUITestRunner::ItemChanged(QTreeWidgetItem* Item, int Column)
{
    if (Column != NameColumn) {
        return;
    }
    // Whatever the tree made of the click, the presenter decides and shows the check boxes.
    if (QTreeWidgetItem* Suite = Item->parent()) {
        FPresenter.ToggleTest({static_cast<std::size_t>(FUi->Tests->indexOfTopLevelItem(Suite)),
                               static_cast<std::size_t>(Suite->indexOfChild(Item))});
    } else {
        FPresenter.ToggleSuite(static_cast<std::size_t>(FUi->Tests->indexOfTopLevelItem(Item)));
    }
}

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
        Item->setForeground(ResultColumn, QBrush());
        break;
    }
}

void TGUITestRunner::ShowProgress(int32_t Value, int32_t Maximum, TBar Bar)
{
    FUi->Progress->setRange(0, Maximum);
    FUi->Progress->setValue(Value);
    QPalette Palette = FUi->Progress->palette();
    switch (Bar) {
    case TBar::Empty:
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

void TGUITestRunner::ShowReport(std::u16string_view Text) { FUi->Report->setPlainText(ToQString(Text)); }

void TGUITestRunner::EnableButton(TControl Button, bool Enabled) { Widget(Button)->setEnabled(Enabled); }

// The window's focus widget, which it keeps while another window is active.
IGUITestRunnerView::TControl TGUITestRunner::Focused() const
{
    const QWidget* const Focus = focusWidget();
    for (const TControl Control :
         {TControl::Tests, TControl::Run, TControl::RunAll, TControl::RunFailed, TControl::Stop, TControl::Report}) {
        if (Focus != nullptr && Widget(Control) == Focus) {
            return Control;
        }
    }
    return TControl::None;
}

void TGUITestRunner::FocusOn(TControl Control)
{
    if (QWidget* const Target = Widget(Control)) {
        Target->setFocus(Qt::OtherFocusReason);
    }
}

QWidget* TGUITestRunner::Widget(TControl Control) const
{
    switch (Control) {
    case TControl::None:
        return nullptr;
    case TControl::Tests:
        return FUi->Tests;
    case TControl::Run:
        return FUi->Run;
    case TControl::RunAll:
        return FUi->RunAll;
    case TControl::RunFailed:
        return FUi->RunFailed;
    case TControl::Stop:
        return FUi->Stop;
    case TControl::Report:
        return FUi->Report;
    }
    return nullptr;
}

} // namespace quenby
