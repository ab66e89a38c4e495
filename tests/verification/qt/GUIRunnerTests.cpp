// The runner window over the real verification program and over one broken on purpose, driven
// as a user would: check boxes, click Run, wait for the run, read the counts and the colours.
#include "tests/support/qt/Controls.h"
#include "tests/verification/RegisteredTests.h"
#include "verification/qt/GUITestRunner.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace quenby {
namespace {

// The upper limit of a whole run, two minutes. Click stops waiting as soon as RunFinished arrives,
// so a passing run is not slowed by it.
constexpr int RunTimeoutMs = 120000;
// The upper limit for the hanging program to reach the test it hangs in. The wait ends as soon as
// the tree shows that test as running.
constexpr int HungTestTimeoutMs = 30000;

// The registered suites and tests as the tree shows them, "Suite" and "  Test" lines.
QStringList RegisteredTree()
{
    // The order and the two-space indent have to match what Tree builds for column 0, because the
    // tests compare the two lists as they are.
    QStringList Lines;
    for (const auto& Suite : test::RegisteredSuites()) {
        Lines.append(QString::fromStdString(Suite.Name));
        for (const std::string& Test : Suite.Tests) {
            Lines.append(QStringLiteral("  ") + QString::fromStdString(Test));
        }
    }
    return Lines;
}

// Cast to a signed type because the number is compared with the signed totals and used as the
// length of a QStringList.
const int Registered = static_cast<int>(test::RegisteredTestCount());
// The service suite is the first in the tree, so this is also the row at which the results of the
// second suite begin in Tree(Runner, 1).
const int ServiceTests = static_cast<int>(TestICalculatorServiceTests.size());

// The position of a test in the service suite, where the broken build breaks two.
int ServicePosition(std::string_view Test)
{
    // The result is bound as a pointer, so the iterators of the list have to be plain pointers.
    const auto* Found = std::find_if(TestICalculatorServiceTests.begin(), TestICalculatorServiceTests.end(),
                                     [Test](const auto& Method) { return Method.Name == Test; });
    EXPECT_NE(Found, TestICalculatorServiceTests.end()) << Test;
    // Zero-based. The number serves both as the child index in the service suite and as the row in
    // Tree(Runner, 1): that suite comes first, and the result column has no suite lines. A name
    // not in the list yields the size of the list.
    return static_cast<int>(Found - TestICalculatorServiceTests.begin());
}
const int BrokenSum = ServicePosition("TestDoSum");
const int BrokenMul = ServicePosition("TestDoMul");

// The fixture keeps no state. Each test builds its own window over the program it needs, and the
// helpers reach the controls through their object names, so renaming a control in the window
// breaks them.
class GUIRunner : public testing::Test {
protected:
    // Suites and tests as "Suite" and "  Test" lines, and the result column of each test.
    static QStringList Tree(const TGUITestRunner& Runner, int Column = 0)
    {
        QStringList Lines;
        auto* Tests = test::Control<QTreeWidget>(Runner, "Tests");
        for (int S = 0; S < Tests->topLevelItemCount(); ++S) {
            const QTreeWidgetItem* Suite = Tests->topLevelItem(S);
            // Only column 0 gets suite lines. In the other columns row N is the Nth test counted
            // across the suites: after a suite of three tests, row 3 is the first test of the next
            // one.
            if (Column == 0) {
                Lines.append(Suite->text(0));
            }
            for (int T = 0; T < Suite->childCount(); ++T) {
                Lines.append(Column == 0 ? "  " + Suite->child(T)->text(0) : Suite->child(T)->text(Column));
            }
        }
        return Lines;
    }

    // For clicks that start a run which ends by itself. The ASSERT returns from this helper only,
    // so the calling test goes on after a timeout.
    static void Click(TGUITestRunner& Runner, const char* Button)
    {
        // The spy has to exist before the click. Its wait answers only to a signal that comes
        // while it waits, so the run has to end in the event loop, not within the click.
        QSignalSpy Finished(&Runner, &TGUITestRunner::RunFinished);
        QTest::mouseClick(test::Control<QPushButton>(Runner, Button), Qt::LeftButton);
        ASSERT_TRUE(Finished.wait(RunTimeoutMs));
        EXPECT_FALSE(Runner.IsRunning());
    }

    // Fits a finished run in which each chosen test was run: the bar has to be full, with both its
    // value and its maximum equal to Run. The label is searched part by part, which leaves the
    // text between the parts open.
    static void ExpectTotals(TGUITestRunner& Runner, int32_t Run, int32_t Passed, int32_t Failures, int32_t Errors)
    {
        EXPECT_EQ(Run, Runner.Totals().Run);
        EXPECT_EQ(Passed, Runner.Totals().Passed);
        EXPECT_EQ(Failures, Runner.Totals().Failures);
        EXPECT_EQ(Errors, Runner.Totals().Errors);
        auto* Progress = test::Control<QProgressBar>(Runner, "Progress");
        EXPECT_EQ(Run, Progress->value());
        EXPECT_EQ(Run, Progress->maximum());
        const QString Counts = test::Control<QLabel>(Runner, "Counts")->text();
        EXPECT_TRUE(Counts.contains(QStringLiteral("Passed: %1").arg(Passed))) << Counts.toStdString();
        EXPECT_TRUE(Counts.contains(QStringLiteral("Failures: %1").arg(Failures))) << Counts.toStdString();
        EXPECT_TRUE(Counts.contains(QStringLiteral("Errors: %1").arg(Errors))) << Counts.toStdString();
        EXPECT_TRUE(Counts.contains(QStringLiteral(" s"))) << Counts.toStdString();
    }

    // One test passed before the stop; nothing failed, so the bar gives no verdict.
    static void ExpectStoppedTotals(const TGUITestRunner& Runner)
    {
        // ExpectTotals cannot serve here, since it wants the value of the bar to equal Run, and
        // after a stop the bar is back at 0 while Run is 1.
        EXPECT_EQ(1, Runner.Totals().Run);
        EXPECT_EQ(1, Runner.Totals().Passed);
        EXPECT_EQ(0, test::Control<QProgressBar>(Runner, "Progress")->value());
    }

    static QColor ProgressColour(const TGUITestRunner& Runner)
    {
        // The colour is read from the palette and not from the screen, so the window has to set
        // the Highlight role on the bar itself.
        return test::Control<QProgressBar>(Runner, "Progress")->palette().color(QPalette::Highlight);
    }

    static QString Report(const TGUITestRunner& Runner)
    {
        return test::Control<QPlainTextEdit>(Runner, "Report")->toPlainText();
    }

    // The space bar on an item of the tree, as the keyboard user toggles its check box.
    static void PressSpaceOn(const TGUITestRunner& Runner, QTreeWidgetItem* Item)
    {
        auto* Tests = test::Control<QTreeWidget>(Runner, "Tests");
        // The tree toggles its current item, so the item has to be made current before the key is
        // sent. The key goes straight to the tree, wherever the focus is.
        Tests->setCurrentItem(Item);
        QTest::keyClick(Tests, Qt::Key_Space);
    }

    static bool Enabled(const TGUITestRunner& Runner, const char* Button)
    {
        return test::Control<QPushButton>(Runner, Button)->isEnabled();
    }
};

TEST_F(GUIRunner, ListsBothSuitesInRegistrationOrderAllChecked)
{
    // The tree is compared without showing the window or waiting, so the constructor has to have
    // finished listing the tests when it returns.
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    EXPECT_EQ(RegisteredTree(), Tree(Runner));
    auto* Tests = test::Control<QTreeWidget>(Runner, "Tests");
    for (int S = 0; S < Tests->topLevelItemCount(); ++S) {
        EXPECT_EQ(Qt::Checked, Tests->topLevelItem(S)->checkState(0));
    }
    // Before any run the totals count the tests listed.
    const QString Counts = test::Control<QLabel>(Runner, "Counts")->text();
    // The space after the number makes the match exact: "Tests: 12 " does not match a label that
    // starts with "Tests: 120".
    EXPECT_TRUE(Counts.startsWith(QStringLiteral("Tests: %1 ").arg(Registered))) << Counts.toStdString();
}

TEST_F(GUIRunner, ThePresenterDecidesWhatTheSpaceBarOnACheckBoxDoes)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    Runner.show();
    QTreeWidgetItem* Suite = test::Control<QTreeWidget>(Runner, "Tests")->topLevelItem(1);
    PressSpaceOn(Runner, Suite->child(0));
    EXPECT_EQ(Qt::Unchecked, Suite->child(0)->checkState(0));
    EXPECT_EQ(Qt::PartiallyChecked, Suite->checkState(0));
    // A partly checked suite is checked with all its tests.
    PressSpaceOn(Runner, Suite);
    EXPECT_EQ(Qt::Checked, Suite->checkState(0));
    EXPECT_EQ(Qt::Checked, Suite->child(0)->checkState(0));
    // From fully checked the same key clears the suite, while from partly checked it filled it.
    PressSpaceOn(Runner, Suite);
    EXPECT_EQ(Qt::Unchecked, Suite->checkState(0));
    for (int T = 0; T < Suite->childCount(); ++T) {
        EXPECT_EQ(Qt::Unchecked, Suite->child(T)->checkState(0)) << T;
    }
}

TEST_F(GUIRunner, TheBarStaysEmptyUntilTestsRanAndSaysWhy)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    Runner.show();
    auto* Progress = test::Control<QProgressBar>(Runner, "Progress");
    EXPECT_EQ(0, Progress->value());
    EXPECT_EQ(QStringLiteral("No test has run yet."), Report(Runner));
    auto* Tests = test::Control<QTreeWidget>(Runner, "Tests");
    for (int S = 0; S < Tests->topLevelItemCount(); ++S) {
        // Unchecking a suite unchecks its tests, so this leaves nothing chosen.
        Tests->topLevelItem(S)->setCheckState(0, Qt::Unchecked);
    }
    // Clicked directly and not through Click: no run starts here, and waiting for RunFinished
    // would only end in the timeout.
    QTest::mouseClick(test::Control<QPushButton>(Runner, "Run"), Qt::LeftButton);
    EXPECT_EQ(0, Progress->value());
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy indicator, so an
    // idle bar needs a maximum above 0.
    EXPECT_LT(0, Progress->maximum());
    EXPECT_EQ(QStringLiteral("No test is checked."), Report(Runner));
}

TEST_F(GUIRunner, RunsEveryTestGreenAgainAndAgain)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    Runner.show();
    // The second round shows that a run starts its totals and results afresh: Run has to be
    // Registered again, not twice that.
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        Click(Runner, "Run");
        ExpectTotals(Runner, Registered, Registered, 0, 0);
        EXPECT_EQ(QColor(Qt::darkGreen), ProgressColour(Runner));
        EXPECT_EQ(QStringList(Registered, QStringLiteral("passed")), Tree(Runner, 1));
        // Said in words too, where a screen reader reads it.
        EXPECT_EQ(QStringLiteral("All %1 tests passed.").arg(Registered), Report(Runner));
        QAccessibleInterface* Spoken =
            QAccessible::queryAccessibleInterface(test::Control<QPlainTextEdit>(Runner, "Report"));
        ASSERT_NE(nullptr, Spoken);
        ASSERT_NE(nullptr, Spoken->textInterface());
        // The accessible text is read over its full length and has to be the whole report.
        EXPECT_EQ(Report(Runner), Spoken->textInterface()->text(0, Spoken->textInterface()->characterCount()));
    }
}

TEST_F(GUIRunner, RunsOnlyTheCheckedTests)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    Runner.show();
    test::Control<QTreeWidget>(Runner, "Tests")->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    Click(Runner, "Run");
    ExpectTotals(Runner, ServiceTests, ServiceTests, 0, 0);
    const QStringList Results = Tree(Runner, 1);
    EXPECT_EQ(QStringList(ServiceTests, QStringLiteral("passed")), Results.mid(0, ServiceTests));
    // Tests left out of the run keep an empty result. With 5 service tests out of 12, rows 0 to 4
    // say "passed" and rows 5 to 11 are empty.
    EXPECT_EQ(QStringList(Registered - ServiceTests, QString()), Results.mid(ServiceTests));

    // Run All ignores the check boxes.
    Click(Runner, "RunAll");
    ExpectTotals(Runner, Registered, Registered, 0, 0);
}

TEST_F(GUIRunner, FailuresAndErrorsTurnTheProgressRedAndAreReported)
{
    TGUITestRunner Runner(QStringLiteral(BROKEN_QUENBY_TESTS));
    Runner.show();
    Click(Runner, "Run");
    // One test fails and one ends in an error, and the two are counted apart: of 12 tests, 10
    // pass, with 1 failure and 1 error.
    ExpectTotals(Runner, Registered, Registered - 2, 1, 1);
    EXPECT_EQ(QColor(Qt::red), ProgressColour(Runner));
    const QStringList Results = Tree(Runner, 1);
    EXPECT_EQ(QStringLiteral("failed"), Results[BrokenSum]);
    EXPECT_EQ(QStringLiteral("error"), Results[BrokenMul]);
    const QString Text = Report(Runner);
    EXPECT_TRUE(Text.contains(QStringLiteral("TestICalculatorService.TestDoSum: failed\n"))) << Text.toStdString();
    // For an error the report gives the type of the exception and its message on the line below
    // the test.
    EXPECT_TRUE(Text.contains(QStringLiteral("TestICalculatorService.TestDoMul: error\n"
                                             "quenby::EConvertError: broken on purpose")))
        << Text.toStdString();

    // Without the two broken tests the next run is green again.
    QTreeWidgetItem* Service = test::Control<QTreeWidget>(Runner, "Tests")->topLevelItem(0);
    Service->child(BrokenSum)->setCheckState(0, Qt::Unchecked);
    Service->child(BrokenMul)->setCheckState(0, Qt::Unchecked);
    Click(Runner, "Run");
    ExpectTotals(Runner, Registered - 2, Registered - 2, 0, 0);
    EXPECT_EQ(QColor(Qt::darkGreen), ProgressColour(Runner));
}

TEST_F(GUIRunner, RunFailedRunsWhatFailedAndLeavesTheChecks)
{
    TGUITestRunner Runner(QStringLiteral(BROKEN_QUENBY_TESTS));
    Runner.show();
    // Nothing has failed before the first run, so there is nothing to run again.
    EXPECT_FALSE(Enabled(Runner, "RunFailed"));
    QTreeWidgetItem* Presenter = test::Control<QTreeWidget>(Runner, "Tests")->topLevelItem(1);
    // RunAll has to run this suite all the same, and neither run may check it again.
    Presenter->setCheckState(0, Qt::Unchecked);
    Click(Runner, "RunAll");
    ASSERT_TRUE(Enabled(Runner, "RunFailed"));
    Click(Runner, "RunFailed");
    ExpectTotals(Runner, 2, 0, 1, 1);
    EXPECT_EQ(Qt::Unchecked, Presenter->checkState(0));
    // The rows show that the second run cleared the results of the first: the test in row 1 ran
    // under RunAll but not under RunFailed, so its result is empty again. Rows 0 and 2 rely on
    // TestDoSum being first and TestDoMul third in the service suite.
    const QStringList Results = Tree(Runner, 1);
    EXPECT_EQ(QStringLiteral("failed"), Results[0]);
    EXPECT_EQ(QString(), Results[1]);
    EXPECT_EQ(QStringLiteral("error"), Results[2]);
}

TEST_F(GUIRunner, StopEndsAHungRunAtOnceAndRunWorksAgain)
{
    TGUITestRunner Runner(QStringLiteral(HANGING_TEST_PROGRAM));
    Runner.show();
    EXPECT_FALSE(Enabled(Runner, "Stop"));
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        // Click would wait for an end that this run does not reach by itself, so the button is
        // pressed directly and the tree is watched until the second test is running.
        QTest::mouseClick(test::Control<QPushButton>(Runner, "Run"), Qt::LeftButton);
        // A child left running after the first Stop would keep the second run from starting.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Tree(Runner, 1).value(1) == QStringLiteral("running"); }, HungTestTimeoutMs));
        ASSERT_TRUE(Enabled(Runner, "Stop"));
        EXPECT_FALSE(Enabled(Runner, "Run"));
        QTest::mouseClick(test::Control<QPushButton>(Runner, "Stop"), Qt::LeftButton);
        // Checked straight after the click, with no wait between: Stop has to end the run and set
        // the buttons before the click returns.
        EXPECT_FALSE(Runner.IsRunning());
        EXPECT_TRUE(Enabled(Runner, "Run"));
        EXPECT_FALSE(Enabled(Runner, "Stop"));
        ExpectStoppedTotals(Runner);
        // The second test was running when the run was stopped. It gets no verdict, and its result
        // goes back to empty like that of the third, which had not started.
        EXPECT_EQ(QStringList({QStringLiteral("passed"), QString(), QString()}), Tree(Runner, 1));
        EXPECT_EQ(QStringLiteral("The run was stopped: 1 of the 3 chosen tests ran."), Report(Runner));
    }
}

TEST_F(GUIRunner, ATestDuringWhichTheProgramDiesIsAnError)
{
    TGUITestRunner Runner(QStringLiteral(DYING_TEST_PROGRAM));
    Runner.show();
    Click(Runner, "Run");
    // The test that was running when the program died counts as run and as an error, so Run is 2:
    // one passed and one error.
    ExpectTotals(Runner, 2, 1, 0, 1);
    EXPECT_EQ(QColor(Qt::red), ProgressColour(Runner));
    EXPECT_EQ(QStringList({QStringLiteral("passed"), QStringLiteral("error")}), Tree(Runner, 1));
    EXPECT_TRUE(Report(Runner).contains(QStringLiteral("Suite.Second: error\nThe test program crashed.")))
        << Report(Runner).toStdString();
}

TEST_F(GUIRunner, ATestThatNeverRanMakesTheRunNoSuccess)
{
    TGUITestRunner Runner(QStringLiteral(SHORT_RUN_TEST_PROGRAM));
    Runner.show();
    Click(Runner, "Run");
    // Only one of the two chosen tests was run, so the bar must not turn green.
    EXPECT_EQ(1, Runner.Totals().Run);
    EXPECT_EQ(QColor(Qt::red), ProgressColour(Runner));
    EXPECT_TRUE(Report(Runner).contains(QStringLiteral("1 of the 2 chosen tests ran.")))
        << Report(Runner).toStdString();
}

// Sets environment variables for the runs a test starts, and removes them again.
class TScopedEnvironment {
public:
    // Only the pointers to the names are kept, so the names have to outlive the object, as string
    // literals do. The variables are set in this process, and programs started afterwards inherit
    // them.
    explicit TScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> Variables)
    {
        for (const auto& [Name, Value] : Variables) {
            qputenv(Name, Value);
            FNames.push_back(Name);
        }
    }
    ~TScopedEnvironment()
    {
        // The variables are unset, not put back to a value they may have had before.
        for (const char* Name : FNames) {
            qunsetenv(Name);
        }
    }
    // A copy would unset the variables at its own end, while the first object still needs them.
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    std::vector<const char*> FNames;
};

// GoogleTest would take these from the environment the window passes on to its runs.
TEST_F(GUIRunner, ListsAndRunsEveryTestWhateverTheEnvironmentHolds)
{
    // Declared before the window, so that the variables are set when the constructor lists the
    // tests and stay set until the window is gone. Taken over by a run, "-*" would exclude every
    // test, the shuffle would change their order and the repeat would run them twice.
    const TScopedEnvironment Environment{{"GTEST_FILTER", "-*"}, {"GTEST_SHUFFLE", "1"}, {"GTEST_REPEAT", "2"}};
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    ASSERT_EQ(RegisteredTree(), Tree(Runner));
    Runner.show();
    Click(Runner, "RunAll");
    ExpectTotals(Runner, Registered, Registered, 0, 0);
    EXPECT_EQ(QStringLiteral("All %1 tests passed.").arg(Registered), Report(Runner));
}

TEST_F(GUIRunner, MayBeMadeLargerButNeverSmallerThanDesigned)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    Runner.show();
    const QSize Designed(640, 560);
    EXPECT_EQ(Designed, Runner.size());
    // Smaller than designed both ways, so the window has to stay at 640 by 560.
    Runner.resize(300, 200);
    EXPECT_EQ(Designed, Runner.size());
    Runner.resize(800, 700);
    EXPECT_EQ(QSize(800, 700), Runner.size());
}

TEST_F(GUIRunner, IsShownModally)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    QWidget* Modal = nullptr;
    // exec blocks until the dialog is closed, so the check is queued first and runs once the event
    // loop of exec has started. The call of reject then lets exec return.
    QTimer::singleShot(0, &Runner, [&] {
        Modal = QApplication::activeModalWidget();
        Runner.reject();
    });
    Runner.exec();
    EXPECT_EQ(&Runner, Modal);
}

TEST_F(GUIRunner, EscClosesNothing)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    bool Shown = false;
    QTimer::singleShot(0, &Runner, [&] {
        for (const char* Name : {"Tests", "Report", "Run"}) {
            // A key press that a control leaves unhandled goes on to its parent, and a QDialog by
            // default closes on Esc. Each of the three controls is tried, since each may treat the
            // key in its own way.
            QTest::keyClick(Runner.findChild<QWidget*>(Name), Qt::Key_Escape);
        }
        Shown = Runner.isVisible();
        // Called from code, reject still has to close the window, or exec would not return.
        Runner.reject();
    });
    Runner.exec();
    EXPECT_TRUE(Shown);
}

TEST_F(GUIRunner, AScreenReaderReadsTheCounts)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    QAccessibleInterface* Counts = QAccessible::queryAccessibleInterface(test::Control<QLabel>(Runner, "Counts"));
    ASSERT_NE(nullptr, Counts);
    // The accessible name is what a screen reader announces for the label, so it has to carry the
    // counts and not a fixed caption.
    EXPECT_TRUE(Counts->text(QAccessible::Name).startsWith(QStringLiteral("Tests: %1 ").arg(Registered)))
        << Counts->text(QAccessible::Name).toStdString();
}

TEST_F(GUIRunner, ShowsTheProgramIcon)
{
    TGUITestRunner Runner(QStringLiteral(QUENBY_TESTS));
    // actualSize may answer a smaller size than asked for but not a larger one, and an empty size
    // for a missing icon, so this needs an image of at least 32 by 32.
    EXPECT_EQ(QSize(32, 32), Runner.windowIcon().actualSize(QSize(32, 32)));
}

TEST_F(GUIRunner, SaysSoWhenTheProgramCannotBeStarted)
{
    TGUITestRunner Runner(QStringLiteral("/nonexistent/QuenbyTests"));
    // A program that cannot be started leaves the window usable, with an empty tree and the reason
    // in the report.
    EXPECT_EQ(QStringList(), Tree(Runner));
    EXPECT_TRUE(Report(Runner).startsWith(QStringLiteral("Could not list the tests of")))
        << Report(Runner).toStdString();
}

} // namespace
} // namespace quenby
