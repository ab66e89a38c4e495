/*
 * Turns the byte stream of a child run into test states, counts, a verdict and a report, and
 * pushes each change to the view. Listed fills the tree that the other operations choose from and
 * look tests up in. StartRun clears the previous run and sets FRunning; Read cuts the output into
 * lines, Handle and EndTest apply the events, and EndRun or StopRun closes the run through Finish.
 * Outside a run, output and child ends are dropped, so a late message from a stopped child changes
 * nothing.
 */
#include "GUITestRunnerPresenter.h"

#include "runtime/Utf.h"

#include <algorithm>

namespace quenby {

namespace {

std::u16string Number(int64_t Value)
{
    // Digits and the minus sign are ASCII, so each char widens to the same UTF-16 unit.
    const std::string Text = std::to_string(Value);
    return {Text.begin(), Text.end()};
}

// Seconds with three decimals, e.g. "1.250".
std::u16string Seconds(std::chrono::steady_clock::duration Elapsed)
{
    const auto Milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed).count();
    // Adding 1000 keeps the leading zeros and substr drops the extra digit: 2050 ms gives 1050,
    // then 050, and the result is 2.050.
    std::u16string Fraction = Number(1000 + Milliseconds % 1000);
    return Number(Milliseconds / 1000) + u'.' + Fraction.substr(1);
}

// NotRun gives an empty text, so showing that state wipes the result of an earlier run.
std::u16string_view ResultText(TTestTree::TState State)
{
    switch (State) {
    case TTestTree::TState::NotRun:
        return u"";
    case TTestTree::TState::Running:
        return u"running";
    case TTestTree::TState::Passed:
        return u"passed";
    case TTestTree::TState::Failed:
        return u"failed";
    case TTestTree::TState::Error:
        return u"error";
    }
    return u"";
}

bool FailedOrErred(const TTestTree::TTest& Test)
{
    return Test.State == TTestTree::TState::Failed || Test.State == TTestTree::TState::Error;
}

TTestTree::TState StateOf(TRunnerEvent::TOutcome Outcome)
{
    switch (Outcome) {
    case TRunnerEvent::TOutcome::Passed:
        return TTestTree::TState::Passed;
    case TRunnerEvent::TOutcome::Failed:
        return TTestTree::TState::Failed;
    case TRunnerEvent::TOutcome::Error:
        return TTestTree::TState::Error;
    }
    return TTestTree::TState::Error;
}

} // namespace

TGUITestRunnerPresenter::TGUITestRunnerPresenter(IGUITestRunnerView& View, std::u16string Program)
    : FView(View), FProgram(std::move(Program))
{}

std::vector<std::string> TGUITestRunnerPresenter::ListArguments() { return {"--child", "--gtest_list_tests"}; }

void TGUITestRunnerPresenter::Listed(const std::optional<std::string>& Listing)
{
    // Without a listing the tree is empty, so a later StartRun finds no test and starts no child.
    FTree = Listing ? TTestTree::FromListing(*Listing) : TTestTree();
    std::vector<IGUITestRunnerView::TListedSuite> Suites;
    for (const TTestTree::TSuite& Suite : FTree.Suites()) {
        Suites.push_back({Suite.Name, {}});
        for (const TTestTree::TTest& Test : Suite.Tests) {
            Suites.back().Tests.push_back(Test.Name);
        }
    }
    FView.ShowTree(Suites);
    // ShowTree builds the items without their check boxes, so these have to be shown after it.
    for (std::size_t S = 0; S < FTree.Suites().size(); ++S) {
        ShowChecks(S);
    }
    FReport = Listing ? u"No test has run yet." : u"Could not list the tests of " + FProgram + u'.';
    FView.ShowReport(FReport);
    FFailed = false;
    FTotals = {};
    FTotals.Tests = FTree.TestCount();
    ShowBar();
    FView.EnableButton(TControl::Run, true);
    FView.EnableButton(TControl::RunAll, true);
    DisableButton(TControl::RunFailed);
    DisableButton(TControl::Stop);
    ShowTotals();
}

// During a run the boxes are shown again as they were, undoing what the toolkit made of the click.
void TGUITestRunnerPresenter::ToggleSuite(std::size_t Suite)
{
    if (!FRunning) {
        FTree.CheckSuite(Suite, FTree.SuiteCheck(Suite) != TTestTree::TCheck::Checked);
    }
    ShowChecks(Suite);
}

void TGUITestRunnerPresenter::ToggleTest(TTestTree::TIndex Index)
{
    if (!FRunning) {
        FTree.CheckTest(Index, !FTree.Test(Index).Checked);
    }
    ShowChecks(Index.Suite);
}

// Shows the suite's box and those of its tests together, since a click on a suite changes its
// tests as well.
void TGUITestRunnerPresenter::ShowChecks(std::size_t Suite)
{
    FView.ShowSuiteCheck(Suite, FTree.SuiteCheck(Suite));
    for (std::size_t T = 0; T < FTree.Suites()[Suite].Tests.size(); ++T) {
        FView.ShowTestCheck({Suite, T}, FTree.Test({Suite, T}).Checked);
    }
}

std::optional<std::vector<std::string>> TGUITestRunnerPresenter::StartRun(TChoice Choice)
{
    if (FRunning) {
        return std::nullopt;
    }
    std::u16string Filter;
    int32_t Count = 0;
    for (std::size_t S = 0; S < FTree.Suites().size(); ++S) {
        for (std::size_t T = 0; T < FTree.Suites()[S].Tests.size(); ++T) {
            const TTestTree::TIndex Index{S, T};
            const TTestTree::TTest& Test = FTree.Test(Index);
            // Failed looks at the result of the run before, so it must be read before ShowState
            // below resets the test to NotRun. Tests that are not chosen are reset too, which
            // keeps Run Failed to the latest run.
            const bool Chosen = Choice == TChoice::All || (Choice == TChoice::Checked && Test.Checked) ||
                                (Choice == TChoice::Failed && FailedOrErred(Test));
            if (Chosen) {
                // GoogleTest separates filter patterns with a colon, so two chosen tests become
                // one name, a colon and the other name, with none in front.
                Filter += (Count == 0 ? u"" : u":") + FTree.FullName(Index);
                ++Count;
            }
            ShowState(Index, TTestTree::TState::NotRun);
        }
    }
    FTotals = {};
    FTotals.Tests = Count;
    FElapsed = {};
    FFailed = false;
    FReport.clear();
    FPending.clear();
    FCurrent.reset();
    FCurrentName.clear();
    // The old results are gone by now even though no run begins, so no failed test is left to run
    // again.
    if (Count == 0) {
        DisableButton(TControl::RunFailed);
        FReport = Choice == TChoice::Failed ? u"No test failed in the last run." : u"No test is checked.";
        FView.ShowReport(FReport);
        ShowBar();
        ShowTotals();
        return std::nullopt;
    }
    FView.ShowReport(FReport);
    FRunning = true;
    FStarted = std::chrono::steady_clock::now();
    ShowBar();
    // While the run lasts the focus rests on the tree, whose check boxes stay as they are: a key
    // pressed again changes nothing. On Stop it would end the run.
    const TControl Focus = FView.Focused();
    // The focus was read before the buttons are disabled, because DisableButton moves it to the
    // tree. Any control other than the three start buttons is stored as None, and Finish then
    // leaves the focus alone.
    FFocusBeforeRun =
        Focus == TControl::Run || Focus == TControl::RunAll || Focus == TControl::RunFailed ? Focus : TControl::None;
    FView.EnableButton(TControl::Stop, true);
    DisableButton(TControl::Run);
    DisableButton(TControl::RunAll);
    DisableButton(TControl::RunFailed);
    ShowTotals();
    std::vector<std::string> Args{"--child"};
    // With no filter GoogleTest runs the whole program, so All needs no list of names on the
    // command line.
    if (Choice != TChoice::All) {
        Args.push_back("--gtest_filter=" + ToUtf8(Filter));
    }
    return Args;
}

bool TGUITestRunnerPresenter::StopRun()
{
    if (!FRunning) {
        return false;
    }
    if (FCurrent) {
        // The interrupted test never reached EndTest, so it is not in the counts and must not stay
        // shown as running.
        ShowState(*FCurrent, TTestTree::TState::NotRun);
    }
    FCurrent.reset();
    FCurrentName.clear();
    FPending.clear();
    AddToReport(u"The run was stopped: " + RanOfChosen());
    Finish();
    return true;
}

void TGUITestRunnerPresenter::Read(std::string_view Output)
{
    if (!FRunning) {
        return;
    }
    // A piece may break off anywhere, so the tail waits here for its newline: "ab" and then "c\nd"
    // handles "abc" and keeps "d".
    FPending += Output;
    std::size_t Start = 0;
    for (std::size_t End = FPending.find('\n'); End != std::string::npos; End = FPending.find('\n', Start)) {
        std::string_view Line(FPending.data() + Start, End - Start);
        // A Windows child's standard output ends its lines with CR LF.
        if (!Line.empty() && Line.back() == '\r') {
            Line.remove_suffix(1);
        }
        // Other lines, such as what a test prints itself, give no event and are skipped.
        if (const std::optional<TRunnerEvent> Event = TRunnerEvent::Parse(Line)) {
            Handle(*Event);
        }
        Start = End + 1;
    }
    // Line points into FPending, so the handled part is erased only after the loop.
    FPending.erase(0, Start);
}

void TGUITestRunnerPresenter::ChildExited(int ExitCode)
{
    // GoogleTest ends with 1 when a test failed; anything else says the program itself failed.
    EndRun(ExitCode > 1 || ExitCode < 0 ? u"The test program ended with exit code " + Number(ExitCode) + u'.'
                                        : std::u16string());
}

void TGUITestRunnerPresenter::ChildCrashed() { EndRun(u"The test program crashed."); }

void TGUITestRunnerPresenter::ChildNotStarted() { EndRun(u"Could not start " + FProgram + u'.'); }

void TGUITestRunnerPresenter::Handle(const TRunnerEvent& Event)
{
    switch (Event.Kind) {
    case TRunnerEvent::TKind::Start: {
        const std::u16string Suite = FromUtf8(Event.Suite);
        const std::u16string Test = FromUtf8(Event.Test);
        FCurrentName = Suite + u'.' + Test;
        // A test that is not in the tree has no row to show, but its name is kept, so it is still
        // counted and reported.
        FCurrent = FTree.Find(Suite, Test);
        FCurrentReport.clear();
        if (FCurrent) {
            ShowState(*FCurrent, TTestTree::TState::Running);
        }
        break;
    }
    case TRunnerEvent::TKind::Failure:
        // Failures are collected until the test's end arrives, when its outcome is known and they
        // go into the report under one heading.
        FCurrentReport += FromUtf8(Event.Text) + u'\n';
        break;
    case TRunnerEvent::TKind::End:
        EndTest(Event.Outcome);
        break;
    }
}

// Books one finished test, whether its end was read from the child or made up by EndRun for a test
// that was cut off.
void TGUITestRunnerPresenter::EndTest(TRunnerEvent::TOutcome Outcome)
{
    ++FTotals.Run;
    const TTestTree::TState State = StateOf(Outcome);
    switch (Outcome) {
    case TRunnerEvent::TOutcome::Passed:
        ++FTotals.Passed;
        break;
    case TRunnerEvent::TOutcome::Failed:
        ++FTotals.Failures;
        break;
    case TRunnerEvent::TOutcome::Error:
        ++FTotals.Errors;
        break;
    }
    if (FCurrent) {
        ShowState(*FCurrent, State);
    }
    if (Outcome != TRunnerEvent::TOutcome::Passed) {
        FFailed = true;
        // Gives the name and the result on one line and the collected messages below, so it has to
        // come before FCurrentName is cleared.
        AddToReport(FCurrentName + u": " + std::u16string(ResultText(State)) + u'\n' + FCurrentReport);
    }
    ShowBar();
    FCurrent.reset();
    // An empty name tells EndRun that no test is under way.
    FCurrentName.clear();
    ShowTotals();
}

// Closes a run whose child has gone. An empty Problem means that the exit code was 0 or 1, which
// alone does not prove that the chosen tests ran.
void TGUITestRunnerPresenter::EndRun(const std::u16string& Problem)
{
    if (!FRunning) {
        return;
    }
    if (!FPending.empty()) {
        // A child that died may have left its last line without a newline. Completing it first
        // lets an end event in it count before the check for an open test.
        Read("\n");
    }
    // The name is tested rather than FCurrent, which is also empty for a running test that the
    // tree does not know. The problem becomes that test's message and is not reported a second
    // time.
    if (!FCurrentName.empty()) {
        // The child went away in the middle of a test: that test ends as an error.
        FCurrentReport += Problem.empty() ? u"The test program stopped during this test." : Problem;
        EndTest(TRunnerEvent::TOutcome::Error);
    } else if (!Problem.empty()) {
        FFailed = true;
        AddToReport(Problem);
    } else if (FTotals.Run != FTotals.Tests) {
        // Tests that never ran proved nothing: the run is no success.
        FFailed = true;
        // For example, a child that exits with 0 after 3 of 5 tests turns the bar to failing.
        AddToReport(RanOfChosen());
    } else if (!FFailed) {
        // An empty report would say nothing to one who cannot see the bar.
        AddToReport(FTotals.Tests == 1 ? u"The one chosen test passed."
                                       : u"All " + Number(FTotals.Tests) + u" tests passed.");
    }
    Finish();
}

void TGUITestRunnerPresenter::Finish()
{
    // FStarted holds a value here because both callers return early unless FRunning is set, and
    // StartRun sets the two together. The time is kept in FElapsed before FStarted is reset, since
    // ShowTotals then reads it from there.
    FElapsed = std::chrono::steady_clock::now() - *FStarted;
    FStarted.reset();
    // This comes before ShowBar, which accepts a partial count as passing only during a run:
    // stopped after 3 of 5 passed, the bar goes back to empty.
    FRunning = false;
    ShowBar();
    // Read before Stop is disabled below, which would move the focus to the tree. The start
    // buttons are enabled before one of them gets the focus, and Run Failed gets it only if there
    // is a failed test to run.
    const TControl Focus = FView.Focused();
    const bool RunFailed = AnyFailed();
    FView.EnableButton(TControl::RunFailed, RunFailed);
    FView.EnableButton(TControl::Run, true);
    FView.EnableButton(TControl::RunAll, true);
    // Back to the button that started the run, unless the user has moved the focus from where the
    // run left it (or from Stop, which ended the run and is disabled now).
    if (FFocusBeforeRun != TControl::None && (Focus == TControl::Tests || Focus == TControl::Stop) &&
        (FFocusBeforeRun != TControl::RunFailed || RunFailed)) {
        FView.FocusOn(FFocusBeforeRun);
    }
    FFocusBeforeRun = TControl::None;
    DisableButton(TControl::Stop);
    ShowTotals();
}

void TGUITestRunnerPresenter::DisableButton(TControl Button)
{
    if (FView.Focused() == Button) {
        FView.FocusOn(TControl::Tests);
    }
    FView.EnableButton(Button, false);
}

bool TGUITestRunnerPresenter::AnyFailed() const
{
    for (const TTestTree::TSuite& Suite : FTree.Suites()) {
        if (std::any_of(Suite.Tests.begin(), Suite.Tests.end(), FailedOrErred)) {
            return true;
        }
    }
    return false;
}

void TGUITestRunnerPresenter::ShowState(TTestTree::TIndex Index, TTestTree::TState State)
{
    FTree.SetState(Index, State);
    FView.ShowResult(Index, ResultText(State), State);
}

std::u16string TGUITestRunnerPresenter::RanOfChosen() const
{
    return Number(FTotals.Run) + u" of the " + Number(FTotals.Tests) + u" chosen tests ran.";
}

void TGUITestRunnerPresenter::ShowBar()
{
    // Green only once tests ran and every one passed; a run cut short or empty gives no verdict.
    IGUITestRunnerView::TBar Bar = IGUITestRunnerView::TBar::Empty;
    // A failure wins even when no test ran, as when the child could not be started.
    if (FFailed) {
        Bar = IGUITestRunnerView::TBar::Failing;
    } else if (FTotals.Run > 0 && (FRunning || FTotals.Run == FTotals.Tests)) {
        Bar = IGUITestRunnerView::TBar::Passing;
    }
    // With no tests the maximum would be 0, below what the view accepts.
    FView.ShowProgress(Bar == IGUITestRunnerView::TBar::Empty ? 0 : FTotals.Run, std::max(FTotals.Tests, 1), Bar);
}

void TGUITestRunnerPresenter::AddToReport(const std::u16string& Entry)
{
    // Entries are told apart by an empty line.
    if (!FReport.empty()) {
        // An entry that ends with test messages already has its newline and needs one more, the
        // others need two.
        FReport += FReport.back() == u'\n' ? u"\n" : u"\n\n";
    }
    FReport += Entry;
    FView.ShowReport(FReport);
}

void TGUITestRunnerPresenter::ShowTotals()
{
    // The clock is read live during a run; afterwards the time stored by Finish stands still.
    const std::chrono::steady_clock::duration Elapsed =
        FStarted ? std::chrono::steady_clock::now() - *FStarted : FElapsed;
    FView.ShowCounts(u"Tests: " + Number(FTotals.Tests) + u"    Run: " + Number(FTotals.Run) + u"    Passed: " +
                     Number(FTotals.Passed) + u"    Failures: " + Number(FTotals.Failures) + u"    Errors: " +
                     Number(FTotals.Errors) + u"    Time: " + Seconds(Elapsed) + u" s");
}

} // namespace quenby
