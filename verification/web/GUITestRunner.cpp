/*
 * Runs the runner window in a web page. Drawing goes out through the C functions the page
 * provides, and the page's commands come back through the exported ones at the end, with the
 * Runner pointer that quenby_runner_bind gave it. Nothing here waits for a child: the listing and
 * the runs both start a TWorkerChild with a callback that reads what has arrived and hands it to
 * the presenter, which then calls the Show methods. FChild holds one child at a time, either the
 * listing's or the latest run's.
 */
#include "GUITestRunner.h"

#include "runtime/Utf.h"
#include "verification/RunnerModel/ChildPolling.h"
#include "verification/web/PageCall.h"
#include "verification/web/WorkerChild.h"

#include <emscripten/em_macros.h>

#include <array>
#include <optional>
#include <utility>

// The page's controls (GUITestRunner.js). Controls are named by their element ids; text crosses
// as UTF-16 code units.
extern "C" {
void quenby_runner_bind(quenby::TGUITestRunner* Runner);
void quenby_runner_clear_tree();
// Length counts UTF-16 code units and has to go along, as the views passed to these functions need
// not end in a zero. The text belongs to the caller, so the page must copy it before the call
// returns.
void quenby_runner_add_suite(const char16_t* Name, int Length);
void quenby_runner_add_test(int Suite, const char16_t* Name, int Length);
// A Test of -1 means the suite's own box; Toggle reads a negative Test the same way.
void quenby_runner_show_check(int Suite, int Test, const char* Check);
void quenby_runner_show_result(int Suite, int Test, const char16_t* Text, int Length, const char* Look);
void quenby_runner_show_progress(int Value, int Maximum, const char* Look);
void quenby_runner_show_text(const char* Control, const char16_t* Text, int Length);
void quenby_runner_enable(const char* Control, int Enabled);
int quenby_runner_has_focus(const char* Control);
void quenby_runner_focus(const char* Control);
}

namespace quenby {

namespace {

using TControl = IGUITestRunnerView::TControl;

// Read in both directions: IdOf finds a control's id, and Focused finds the control whose element
// has the focus. None is left out on purpose, so that IdOf answers null for it.
constexpr std::array<std::pair<TControl, const char*>, 6> ControlIds{{{TControl::Tests, "Tests"},
                                                                      {TControl::Run, "Run"},
                                                                      {TControl::RunAll, "RunAll"},
                                                                      {TControl::RunFailed, "RunFailed"},
                                                                      {TControl::Stop, "Stop"},
                                                                      {TControl::Report, "Report"}}};

const char* IdOf(TControl Control)
{
    for (const auto& [Known, Id] : ControlIds) {
        if (Known == Control) {
            return Id;
        }
    }
    return nullptr;
}

// Code units, not characters: one outside the Basic Multilingual Plane, such as an emoji, counts
// as 2.
int Length(std::u16string_view Text) { return static_cast<int>(Text.size()); }

const char* CheckLook(TTestTree::TCheck Check)
{
    switch (Check) {
    case TTestTree::TCheck::Unchecked:
        return "false";
    case TTestTree::TCheck::Checked:
        return "true";
    case TTestTree::TCheck::Partly:
        return "mixed";
    }
    return "false";
}

// Failed and Error look the same to the page, so only the result's text can tell them apart.
const char* ResultLook(TTestTree::TState State)
{
    switch (State) {
    case TTestTree::TState::Passed:
        return "passed";
    case TTestTree::TState::Failed:
    case TTestTree::TState::Error:
        return "failed";
    case TTestTree::TState::NotRun:
    case TTestTree::TState::Running:
        return "";
    }
    return "";
}

const char* BarLook(IGUITestRunnerView::TBar Bar)
{
    switch (Bar) {
    case IGUITestRunnerView::TBar::Empty:
        return "";
    case IGUITestRunnerView::TBar::Passing:
        return "passing";
    case IGUITestRunnerView::TBar::Failing:
        return "failing";
    }
    return "";
}

} // namespace

// The presenter is made from FProgram, because Program has been moved from; FProgram must
// therefore be declared before FPresenter.
TGUITestRunner::TGUITestRunner(std::string Program)
    : FProgram(std::move(Program)), FPresenter(*this, FromUtf8(FProgram))
{
    // The page gets its Runner before the listing starts, so that it is bound by the time the
    // first tree is shown.
    quenby_runner_bind(this);
    ListTests();
}

void TGUITestRunner::ListTests()
{
    // The callback reads FChild, so it must not be called before this assignment is done.
    FChild =
        std::make_unique<TWorkerChild>(FProgram, TGUITestRunnerPresenter::ListArguments(), [this] { FollowListing(); });
}

// ListTests of ChildPolling.h waits for the listing, which a page cannot: its end is taken as it
// arrives, and read as that function reads it.
void TGUITestRunner::FollowListing()
{
    // Wait(0) asks without waiting. Until the child has ended nothing is read, so the presenter
    // never gets half a listing.
    if (!FChild->Wait(0)) {
        return;
    }
    std::string Listing;
    FChild->ReadToEnd(Listing);
    const IChildProcess::TEnd End = FChild->End();
    // A crash or a non-zero exit code counts as no listing, whatever was printed: a child that
    // writes two suites and then exits with 1 gives nullopt, not those two suites.
    FPresenter.Listed(End.Crashed || End.ExitCode != 0 ? std::nullopt : std::optional<std::string>(Listing));
}

void TGUITestRunner::StartRun(TGUITestRunnerPresenter::TChoice Choice)
{
    // When no child comes back, FChild keeps the earlier one. Unlike the Qt window, this one has
    // nobody to tell that a run has ended, so it drops FollowChild's answer and does not ask why
    // there is no child.
    std::unique_ptr<IChildProcess> Child =
        quenby::StartRun(FPresenter, Choice, [this](const std::vector<std::string>& Arguments) {
            return std::unique_ptr<IChildProcess>(std::make_unique<TWorkerChild>(
                FProgram, Arguments, [this] { (void)FollowChild(*FChild, FPresenter); }));
        });
    if (Child) {
        FChild = std::move(Child);
    }
}

void TGUITestRunner::StopRun()
{
    // The child goes only if the presenter answers true; otherwise it stays, as it may be the one
    // still listing the tests.
    if (FPresenter.StopRun()) {
        FChild.reset();
    }
}

void TGUITestRunner::Toggle(std::size_t Suite, int Test)
{
    // Toggle(2, -1) toggles the third suite as a whole, Toggle(2, 0) that suite's first test.
    if (Test < 0) {
        FPresenter.ToggleSuite(Suite);
    } else {
        FPresenter.ToggleTest({Suite, static_cast<std::size_t>(Test)});
    }
}

void TGUITestRunner::ShowTree(const std::vector<TListedSuite>& Suites)
{
    quenby_runner_clear_tree();
    for (std::size_t S = 0; S < Suites.size(); ++S) {
        // A suite is sent without an index while its tests name it by S, so the page has to number
        // suites from 0 as they arrive, and a suite must be added before its tests.
        quenby_runner_add_suite(Suites[S].Name.data(), Length(Suites[S].Name));
        for (const std::u16string& Test : Suites[S].Tests) {
            quenby_runner_add_test(static_cast<int>(S), Test.data(), Length(Test));
        }
    }
}

void TGUITestRunner::ShowSuiteCheck(std::size_t Suite, TTestTree::TCheck Check)
{
    quenby_runner_show_check(static_cast<int>(Suite), -1, CheckLook(Check));
}

void TGUITestRunner::ShowTestCheck(TTestTree::TIndex Index, bool Checked)
{
    quenby_runner_show_check(static_cast<int>(Index.Suite), static_cast<int>(Index.Test),
                             CheckLook(Checked ? TTestTree::TCheck::Checked : TTestTree::TCheck::Unchecked));
}

void TGUITestRunner::ShowResult(TTestTree::TIndex Index, std::u16string_view Text, TTestTree::TState State)
{
    quenby_runner_show_result(static_cast<int>(Index.Suite), static_cast<int>(Index.Test), Text.data(), Length(Text),
                              ResultLook(State));
}

void TGUITestRunner::ShowProgress(int32_t Value, int32_t Maximum, TBar Bar)
{
    quenby_runner_show_progress(Value, Maximum, BarLook(Bar));
}

void TGUITestRunner::ShowCounts(std::u16string_view Text)
{
    // Counts takes no focus and is not a TControl, so its id stands here and not in ControlIds.
    quenby_runner_show_text("Counts", Text.data(), Length(Text));
}

void TGUITestRunner::ShowReport(std::u16string_view Text)
{
    // Has to be the same id that ControlIds gives for TControl::Report.
    quenby_runner_show_text("Report", Text.data(), Length(Text));
}

void TGUITestRunner::EnableButton(TControl Button, bool Enabled)
{
    // Button must have an entry in ControlIds: the id is passed on without a check for null.
    quenby_runner_enable(IdOf(Button), Enabled ? 1 : 0);
}

IGUITestRunnerView::TControl TGUITestRunner::Focused() const
{
    // Asks the page about one element after another; None is the answer when the focus is on
    // something else or nowhere.
    for (const auto& [Control, Id] : ControlIds) {
        if (quenby_runner_has_focus(Id) != 0) {
            return Control;
        }
    }
    return TControl::None;
}

void TGUITestRunner::FocusOn(TControl Control)
{
    // None has no id, so the focus stays where it is.
    if (const char* Id = IdOf(Control)) {
        quenby_runner_focus(Id);
    }
}

} // namespace quenby

// The page's commands (GUITestRunner.js).
extern "C" {

// EMSCRIPTEN_KEEPALIVE exports the function and keeps the linker from dropping it, since no C++
// code calls it. The same holds for the commands below.
EMSCRIPTEN_KEEPALIVE void quenby_runner_run(quenby::TGUITestRunner* Runner)
{
    quenby::Guarded([&] { Runner->StartRun(quenby::TGUITestRunnerPresenter::TChoice::Checked); });
}

EMSCRIPTEN_KEEPALIVE void quenby_runner_run_all(quenby::TGUITestRunner* Runner)
{
    quenby::Guarded([&] { Runner->StartRun(quenby::TGUITestRunnerPresenter::TChoice::All); });
}

EMSCRIPTEN_KEEPALIVE void quenby_runner_run_failed(quenby::TGUITestRunner* Runner)
{
    quenby::Guarded([&] { Runner->StartRun(quenby::TGUITestRunnerPresenter::TChoice::Failed); });
}

EMSCRIPTEN_KEEPALIVE void quenby_runner_stop(quenby::TGUITestRunner* Runner)
{
    quenby::Guarded([&] { Runner->StopRun(); });
}

EMSCRIPTEN_KEEPALIVE void quenby_runner_toggle(quenby::TGUITestRunner* Runner, int Suite, int Test)
{
    // Suite must not be negative, as the cast would turn it into a huge index. Test stays signed,
    // because its negative value carries a meaning.
    quenby::Guarded([&] { Runner->Toggle(static_cast<std::size_t>(Suite), Test); });
}
}
