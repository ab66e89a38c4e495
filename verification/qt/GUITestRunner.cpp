/*
 * Shows in a Qt dialog what the presenter decides, and turns clicks into calls on it. Construction
 * builds the widgets, connects them and then lists the tests. A run is a TQtChildProcess whose
 * signals call FollowChild, and the presenter answers through the Show methods. A click on a check
 * box makes a round trip: ItemChanged passes it to the presenter, which sets the boxes through
 * ShowSuiteCheck and ShowTestCheck. Those block the tree's signals, so that their own changes do
 * not come back as clicks.
 */
#include "GUITestRunner.h"

#include "gui/qt/support/EnterPressesButton.h"
#include "gui/qt/support/ProgramIcon.h"
#include "gui/qt/support/QtText.h"
#include "ui_GUITestRunner.h"
#include "verification/RunnerModel/ChildPolling.h"
#include "verification/qt/QtChildProcess.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QSignalBlocker>

#include <string>
#include <utility>
#include <vector>

namespace quenby {

namespace {

// The tree's columns as the .ui file has to lay them out: check boxes and names in the first,
// results in the second.
constexpr int NameColumn = 0;
constexpr int ResultColumn = 1;

const QColor PassedColour(Qt::darkGreen);
const QColor FailedColour(Qt::red);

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
    // Reached by no named value. The switch has no default, so a compiler can warn when TCheck
    // gains a value that is not handled here.
    return Qt::Unchecked;
}

} // namespace

// FPresenter is made from FProgram, as Program has been moved from by then; this needs FProgram to
// stay declared before it. No widget exists until setupUi runs, so the presenter's constructor
// must not show anything.
TGUITestRunner::TGUITestRunner(QString Program, QWidget* Parent)
    : QDialog(Parent), FUi(std::make_unique<Ui::TGUITestRunner>()), FProgram(std::move(Program)),
      FPresenter(*this, FromQString(FProgram))
{
    FUi->setupUi(this);
    // The window may be made larger, never smaller than designed (the size in its .ui file).
    setMinimumSize(size().expandedTo(minimumSizeHint()));
    new TEnterPressesButton(this);
    setWindowIcon(ProgramIcon());
    FUi->Tests->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    connect(FUi->Run, &QPushButton::clicked, this, [this] { StartRun(TGUITestRunnerPresenter::TChoice::Checked); });
    connect(FUi->RunAll, &QPushButton::clicked, this, [this] { StartRun(TGUITestRunnerPresenter::TChoice::All); });
    connect(FUi->RunFailed, &QPushButton::clicked, this,
            [this] { StartRun(TGUITestRunnerPresenter::TChoice::Failed); });
    connect(FUi->Stop, &QPushButton::clicked, this, &TGUITestRunner::StopRun);
    connect(FUi->Tests, &QTreeWidget::itemChanged, this, &TGUITestRunner::ItemChanged);
    // Comes last, because Listed shows the tests in widgets that must exist by now. ListTests
    // waits for the listing child, so the window is not built until that child has answered.
    FPresenter.Listed(ListTests([this](const std::vector<std::string>& Arguments) {
        return std::make_unique<TQtChildProcess>(FProgram, Arguments);
    }));
}

// A run still going is stopped with its child; its results no longer have a window to go to.
TGUITestRunner::~TGUITestRunner() = default;

// The child is followed from its own signals: what it writes as it comes, the rest and its end
// when it has ended.
void TGUITestRunner::StartRun(TGUITestRunnerPresenter::TChoice Choice)
{
    // Tells apart the two reasons for getting no child: the starter was never called, so no run
    // began, or it was called and failed.
    bool Tried = false;
    std::unique_ptr<IChildProcess> Child =
        quenby::StartRun(FPresenter, Choice, [this, &Tried](const std::vector<std::string>& Arguments) {
            // Set before the child is made, since its constructor throws when the program cannot
            // be started; set afterwards, the flag would stay false and RunFinished would not be
            // emitted.
            Tried = true;
            auto Started = std::make_unique<TQtChildProcess>(FProgram, Arguments);
            // Both handlers reach the child through FChild, which is assigned below, after
            // StartRun has returned; they must not be called before that.
            connect(&Started->Process(), &QProcess::readyReadStandardOutput, this,
                    [this] { FollowChild(*FChild, FPresenter); });
            connect(&Started->Process(), &QProcess::finished, this, [this] {
                if (FollowChild(*FChild, FPresenter)) {
                    emit RunFinished();
                }
            });
            return Started;
        });
    if (Child) {
        // Destroys the previous run's child. That happens here, on a button's click, and not in a
        // handler of that child's own signals, where its QProcess would still be in use.
        FChild = std::move(Child);
    } else if (Tried) {
        // The run began and its child could not be started: it has ended.
        emit RunFinished();
    }
}

void TGUITestRunner::StopRun()
{
    if (FPresenter.StopRun()) {
        // Ended and waited for, so that Run may start the next child at once.
        FChild.reset();
    }
}

void TGUITestRunner::keyPressEvent(QKeyEvent* Event)
{
    // QDialog's own handler would reject the dialog, and so hide it, on this key. Accepting the
    // event also keeps it from going on to a parent widget.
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
        // Positions in the tree serve as indices into the presenter's suites, because ShowTree
        // adds the items in the order given: the second child of the first suite is {0, 1}.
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
        // The flag lets the user change the box, but Qt draws none until a check state is set,
        // which ShowSuiteCheck and ShowTestCheck do.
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
    // Without the blocker, setCheckState would emit itemChanged and ItemChanged would toggle the
    // suite again. Suite must be a position in the tree last shown, as topLevelItem answers null
    // for any other.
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
        // An empty brush takes away the colour an earlier run left, so the text is drawn in the
        // tree's normal colour again.
        Item->setForeground(ResultColumn, QBrush());
        break;
    }
}

void TGUITestRunner::ShowProgress(int32_t Value, int32_t Maximum, TBar Bar)
{
    // The range goes first, since QProgressBar ignores a value outside its current one: with the
    // range still at 0 to 5, a step to 8 of 10 would be lost.
    FUi->Progress->setRange(0, Maximum);
    FUi->Progress->setValue(Value);
    QPalette Palette = FUi->Progress->palette();
    switch (Bar) {
    case TBar::Empty:
        // Taken from the dialog's palette, as the bar's own may still hold the green or red of an
        // earlier call.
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

// Button must not be None, for which Widget answers null.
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
    // None has no widget and leaves the focus where it is.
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
