// The runner window on Win32 over the real verification program, over one broken on purpose and
// over one that dies, driven by window messages as a user would: the space bar on a check box,
// a click on Run, the messages pumped until the run is over; then the tree, the counts, the
// bar's colour and the report are read back from the controls.
#include "gui/win32/support/MessageLoop.h"
#include "gui/win32/support/Win32Text.h"
#include "runtime/Utf.h"
#include "tests/support/win32/AccessibleClient.h"
#include "tests/support/win32/Controls.h"
#include "tests/verification/RegisteredTests.h"
#include "verification/win32/GUITestRunner.h"
#include "verification/win32/GUITestRunnerIds.h"

#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quenby {
namespace {

// Bounds each wait for a run. A loop that reaches it ends, and the assertion behind the loop then
// fails instead of the test program hanging.
constexpr DWORD RunTimeoutMs = 120000;

// The registered suites and tests as the tree shows them, "Suite" and "  Test" lines.
std::vector<std::wstring> RegisteredTree()
{
    // A suite's line comes right before its tests' lines, as in Items(), so a position here is
    // also the item number that CheckState() and PressSpaceOn() take.
    std::vector<std::wstring> Lines;
    for (const auto& Suite : test::RegisteredSuites()) {
        Lines.push_back(WideText(FromUtf8(Suite.Name)));
        for (const std::string& Test : Suite.Tests) {
            Lines.push_back(L"  " + WideText(FromUtf8(Test)));
        }
    }
    return Lines;
}

// Kept as int32_t, the type ExpectTotals() takes, so that sums such as Registered - 2 need no
// casts.
const int32_t Registered = static_cast<int32_t>(test::RegisteredTestCount());
const int32_t ServiceTests = static_cast<int32_t>(TestICalculatorServiceTests.size());
// Where the tree lists the suites, each followed by its tests.
constexpr std::size_t ServiceSuiteItem = 0;
// Skips the service suite's own item and its tests: with 4 service tests the presenter suite is
// item 5 and its first test item 6.
const std::size_t PresenterSuiteItem = 1 + TestICalculatorServiceTests.size();

// The helpers are static and read the controls afresh on each call, so nothing is carried from one
// test to the next, and each test makes its own runner. An Item argument is a zero-based position
// in the flat list of Items(), which counts suites as well as tests.
class GUIRunner : public testing::Test {
protected:
    static HWND Control(const TGUITestRunner& Runner, int Id) { return test::Control(Runner.Handle(), Id); }

    static std::wstring ItemText(HWND Tests, HTREEITEM Item)
    {
        // The tree copies at most 255 characters and a terminator into this buffer. The resize
        // below drops the zeros behind the text, without which no comparison with a plain string
        // would hold.
        std::wstring Buffer(256, L'\0');
        TVITEMW Data{};
        Data.mask = TVIF_TEXT;
        Data.hItem = Item;
        Data.pszText = Buffer.data();
        Data.cchTextMax = static_cast<int>(Buffer.size());
        TreeView_GetItem(Tests, &Data);
        Buffer.resize(wcslen(Buffer.c_str()));
        return Buffer;
    }

    // Every item of the tree, each suite followed by its tests.
    static std::vector<HTREEITEM> Items(const TGUITestRunner& Runner)
    {
        const HWND Tests = Control(Runner, IDC_TESTS);
        std::vector<HTREEITEM> Found;
        // The tree is read as two levels: the root and its siblings are suites, their children are
        // tests. The walk follows the structure and not what is on view, so collapsed suites are
        // read too.
        for (auto Suite = TreeView_GetRoot(Tests); Suite != nullptr; Suite = TreeView_GetNextSibling(Tests, Suite)) {
            Found.push_back(Suite);
            for (auto Test = TreeView_GetChild(Tests, Suite); Test != nullptr;
                 Test = TreeView_GetNextSibling(Tests, Test)) {
                Found.push_back(Test);
            }
        }
        return Found;
    }

    // Suites as "Suite" and tests as "  Test", each as shown.
    static std::vector<std::wstring> Tree(const TGUITestRunner& Runner)
    {
        const HWND Tests = Control(Runner, IDC_TESTS);
        std::vector<std::wstring> Lines;
        for (const HTREEITEM Item : Items(Runner)) {
            // Only a test has a parent item. Results() tells tests from suites by this indent.
            Lines.push_back((TreeView_GetParent(Tests, Item) != nullptr ? L"  " : L"") + ItemText(Tests, Item));
        }
        return Lines;
    }

    // Each test's result as its item shows it after the name ("" before any run).
    static std::vector<std::wstring> Results(const TGUITestRunner& Runner)
    {
        std::vector<std::wstring> Found;
        for (const std::wstring& Line : Tree(Runner)) {
            if (Line.starts_with(L"  ")) {
                // Name and result are parted by an em dash between two spaces, three characters,
                // hence the + 3. A test item whose text has no such dash gives "", so the list
                // keeps one entry per test.
                const std::size_t Dash = Line.find(L" \x2014 ");
                Found.push_back(Dash == std::wstring::npos ? L"" : Line.substr(Dash + 3));
            }
        }
        return Found;
    }

    // 1 unchecked, 2 checked, 3 partly checked.
    static UINT CheckState(const TGUITestRunner& Runner, std::size_t Item)
    {
        // The number of the state image sits in bits 12 to 15 of the item's state: 0x2000 shifted
        // down by 12 is 2, checked. An item number beyond the tree makes at() throw.
        return (TreeView_GetItemState(Control(Runner, IDC_TESTS), Items(Runner).at(Item), TVIS_STATEIMAGEMASK) >> 12U);
    }

    // The space bar on an item, as the keyboard user toggles its check box.
    static void PressSpaceOn(const TGUITestRunner& Runner, std::size_t Item)
    {
        const HWND Tests = Control(Runner, IDC_TESTS);
        // The key acts on the selected item of the tree, so the selection has to come before the
        // key messages.
        TreeView_SelectItem(Tests, Items(Runner).at(Item));
        SetFocus(Tests);
        SendMessageW(Tests, WM_KEYDOWN, VK_SPACE, 0);
        // Sent by hand because SendMessageW goes past the message queue, where TranslateMessage
        // would otherwise make the character from the key press.
        SendMessageW(Tests, WM_CHAR, L' ', 0);
        SendMessageW(Tests, WM_KEYUP, VK_SPACE, 0);
        Pump();
    }

    // A click of the mouse on an item's check box, the pointer moved there first as a user's is.
    static void ClickCheckBoxOf(const TGUITestRunner& Runner, std::size_t Item)
    {
        const HWND Tests = Control(Runner, IDC_TESTS);
        const RECT Box = CheckBoxOf(Runner, Item);
        POINT At{(Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2};
        // Packed before ClientToScreen overwrites At: the mouse messages take client co-ordinates,
        // SetCursorPos takes screen ones.
        const LPARAM Client = MAKELPARAM(At.x, At.y);
        ClientToScreen(Tests, &At);
        SetCursorPos(At.x, At.y);
        // Both messages are in the queue before any is handled. A tree view can wait for the
        // button to come up while it handles the press, so a press that was sent alone could
        // block.
        PostMessageW(Tests, WM_LBUTTONDOWN, MK_LBUTTON, Client);
        PostMessageW(Tests, WM_LBUTTONUP, 0, Client);
        Pump();
        Pump();
    }

    // Handles what is queued and returns once the queue is empty, without waiting for more. The
    // messages pass through DispatchWithDialogKeyboard, so keys get their dialog handling here
    // too.
    static void Pump()
    {
        MSG Message{};
        while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            DispatchWithDialogKeyboard(Message);
        }
    }

    // Presses a button and keeps the window's messages going until the run it started is over.
    // When the click starts no run the loop is not entered. A failed assertion in here ends this
    // helper only, not the test that called it.
    static void Click(TGUITestRunner& Runner, int Button)
    {
        test::Click(Control(Runner, Button));
        const ULONGLONG Deadline = GetTickCount64() + RunTimeoutMs;
        while (Runner.IsRunning() && GetTickCount64() < Deadline) {
            // Sleeps until a message arrives, but for 50 ms at most, so that IsRunning() and the
            // deadline are looked at again even when the queue stays quiet.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Pump();
        }
        ASSERT_FALSE(Runner.IsRunning());
        EXPECT_NE(FALSE, IsWindowEnabled(Control(Runner, IDC_RUN)));
    }

    static std::wstring Text(const TGUITestRunner& Runner, int Id)
    {
        return WideText(ReadWindowText(Control(Runner, Id)));
    }

    // Checks one result in three places: the runner's totals, the progress bar and the counts
    // label. It fits only runs that went through to their end, since the bar must be full; the
    // test that stops a run after 1 of 3 tests reads Totals() itself.
    static void ExpectTotals(const TGUITestRunner& Runner, int32_t Run, int32_t Passed, int32_t Failures,
                             int32_t Errors)
    {
        EXPECT_EQ(Run, Runner.Totals().Run);
        EXPECT_EQ(Passed, Runner.Totals().Passed);
        EXPECT_EQ(Failures, Runner.Totals().Failures);
        EXPECT_EQ(Errors, Runner.Totals().Errors);
        const HWND Progress = Control(Runner, IDC_PROGRESS);
        EXPECT_EQ(Run, SendMessageW(Progress, PBM_GETPOS, 0, 0));
        // With FALSE the message answers the upper limit of the range. Position and limit both
        // equal to Run mean a full bar.
        EXPECT_EQ(Run, SendMessageW(Progress, PBM_GETRANGE, FALSE, 0));
        // Each part is looked for on its own, so the label may order and separate them as it
        // likes.
        const std::wstring Counts = Text(Runner, IDC_COUNTS);
        for (const std::wstring& Part :
             {L"Run: " + std::to_wstring(Run), L"Passed: " + std::to_wstring(Passed),
              L"Failures: " + std::to_wstring(Failures), L"Errors: " + std::to_wstring(Errors), std::wstring(L" s")}) {
            EXPECT_NE(std::wstring::npos, Counts.find(Part)) << Part << " not in " << Counts;
        }
    }

    // Compares with pure red exactly. A bar without a colour of its own answers CLR_DEFAULT and so
    // does not count as red.
    static bool ProgressIsRed(const TGUITestRunner& Runner)
    {
        return SendMessageW(Control(Runner, IDC_PROGRESS), PBM_GETBARCOLOR, 0, 0) == RGB(255, 0, 0);
    }

    static bool Enabled(const TGUITestRunner& Runner, int Id) { return IsWindowEnabled(Control(Runner, Id)) != FALSE; }

    // The rectangle of an item's check box, in the tree's client co-ordinates.
    static RECT CheckBoxOf(const TGUITestRunner& Runner, std::size_t Item)
    {
        const HWND Tests = Control(Runner, IDC_TESTS);
        // The message takes the item in the rectangle it fills (TreeView_GetItemRect casts so).
        RECT Label{};
        const HTREEITEM Handle = Items(Runner).at(Item);
        // Copying the bytes puts the handle where the message expects it without treating the RECT
        // as an object of another type.
        std::memcpy(&Label, &Handle, sizeof(HTREEITEM));
        // TRUE asks for the rectangle of the label's text alone. The check box is the state image
        // directly to the left of it.
        SendMessageW(Tests, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&Label));
        int Width = 0;
        int Height = 0;
        ImageList_GetIconSize(TreeView_GetImageList(Tests, TVSIL_STATE), &Width, &Height);
        // Centres the box on the label's height. For a label from 18 to 38 that starts at x 40,
        // with images of 16 by 16, the top is (18 + 38 - 16) / 2 = 20 and the box spans 24 to 40
        // across and 20 to 36 down.
        const int Top = (Label.top + Label.bottom - Height) / 2;
        return {Label.left - Width, Top, Label.left, Top + Height};
    }

    // The pixels of an item's check box as the tree shows them: its centre and how many of
    // them are not the window's background.
    struct TBoxPixels {
        COLORREF Centre = 0;
        int Marked = 0;
    };
    static TBoxPixels PixelsOf(const TGUITestRunner& Runner, std::size_t Item)
    {
        const HWND Tests = Control(Runner, IDC_TESTS);
        // Paints what is still marked as out of date; without it the pixels could be those from
        // before the last toggle.
        UpdateWindow(Tests);
        const RECT Box = CheckBoxOf(Runner, Item);
        const HDC Canvas = GetDC(Tests);
        TBoxPixels Pixels;
        // The item has to be on view in a shown window: GetPixel answers CLR_INVALID for a point
        // that is clipped away, and the loop below would count that as marked.
        Pixels.Centre = GetPixel(Canvas, (Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2);
        for (int Y = Box.top; Y < Box.bottom; ++Y) {
            for (int X = Box.left; X < Box.right; ++X) {
                Pixels.Marked += GetPixel(Canvas, X, Y) != GetSysColor(COLOR_WINDOW) ? 1 : 0;
            }
        }
        ReleaseDC(Tests, Canvas);
        return Pixels;
    }

    static RECT PlaceOf(const TGUITestRunner& Runner, int Id)
    {
        RECT Place{};
        GetWindowRect(Control(Runner, Id), &Place);
        // Treats the rectangle as two corner points and maps both from the screen to the runner's
        // client area, so that places compare even if the window moves.
        MapWindowPoints(nullptr, Runner.Handle(), reinterpret_cast<POINT*>(&Place), 2);
        return Place;
    }
};

TEST_F(GUIRunner, ListsBothSuitesInRegistrationOrderAllChecked)
{
    // The window is neither shown nor clicked here, so the constructor alone must have listed the
    // tests. The expected lines come from this process, the shown ones from the program at
    // QUENBY_TESTS.
    const TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    EXPECT_EQ(RegisteredTree(), Tree(Runner));
    for (std::size_t Item = 0; Item < RegisteredTree().size(); ++Item) {
        EXPECT_EQ(2U, CheckState(Runner, Item)) << Item;
    }
    // The space behind the number keeps a count of 1 from matching a label that says 12.
    EXPECT_TRUE(Text(Runner, IDC_COUNTS).starts_with(L"Tests: " + std::to_wstring(Registered) + L" "));
}

TEST_F(GUIRunner, APartlyCheckedSuiteIsDrawnSoAndAClickOrSpaceChecksIt)
{
    TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    // Taken while everything is still checked, as the measure for the two other states.
    const TBoxPixels Checked = PixelsOf(Runner, PresenterSuiteItem);
    PressSpaceOn(Runner, PresenterSuiteItem + 1);
    ASSERT_EQ(3U, CheckState(Runner, PresenterSuiteItem));
    const TBoxPixels Partly = PixelsOf(Runner, PresenterSuiteItem);
    const TBoxPixels Unchecked = PixelsOf(Runner, PresenterSuiteItem + 1);
    // The centre tells partly checked from unchecked: the first is filled there in the grey text
    // colour, the second shows the background.
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), Partly.Centre);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), Unchecked.Centre);
    // Only more or fewer marked pixels are asked for, so the exact shape of the mark does not
    // matter.
    EXPECT_GT(Checked.Marked, Unchecked.Marked);
    EXPECT_GT(Partly.Marked, Unchecked.Marked);

    // From partly checked, a toggle must lead to checked and not to unchecked, for the suite and
    // each of its tests.
    PressSpaceOn(Runner, PresenterSuiteItem);
    for (std::size_t Item = PresenterSuiteItem; Item < RegisteredTree().size(); ++Item) {
        EXPECT_EQ(2U, CheckState(Runner, Item)) << Item;
    }
    // Unchecks the one test again, so that the mouse click also starts from a partly checked
    // suite.
    PressSpaceOn(Runner, PresenterSuiteItem + 1);
    ClickCheckBoxOf(Runner, PresenterSuiteItem);
    for (std::size_t Item = PresenterSuiteItem; Item < RegisteredTree().size(); ++Item) {
        EXPECT_EQ(2U, CheckState(Runner, Item)) << Item;
    }
}

TEST_F(GUIRunner, TheBarStaysEmptyUntilTestsRanAndSaysWhy)
{
    TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    const HWND Progress = Control(Runner, IDC_PROGRESS);
    EXPECT_EQ(0, SendMessageW(Progress, PBM_GETPOS, 0, 0));
    // CLR_DEFAULT means that no colour has been set on the bar yet, neither that of success nor
    // red.
    EXPECT_EQ(static_cast<LRESULT>(CLR_DEFAULT), SendMessageW(Progress, PBM_GETBARCOLOR, 0, 0));
    EXPECT_EQ(L"No test has run yet.", Text(Runner, IDC_REPORT));
    // Toggling a fully checked suite unchecks its tests as well, so after both suites nothing is
    // left to run.
    PressSpaceOn(Runner, ServiceSuiteItem);
    PressSpaceOn(Runner, PresenterSuiteItem);
    Click(Runner, IDC_RUN);
    EXPECT_EQ(0, SendMessageW(Progress, PBM_GETPOS, 0, 0));
    EXPECT_EQ(static_cast<LRESULT>(CLR_DEFAULT), SendMessageW(Progress, PBM_GETBARCOLOR, 0, 0));
    EXPECT_EQ(L"No test is checked.", Text(Runner, IDC_REPORT));
}

// Before the first run the bar is empty, the colour of the window behind it: only its frame
// shows where it is.
TEST_F(GUIRunner, TheEmptyBarShowsItsFrame)
{
    const TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    const HWND Progress = Control(Runner, IDC_PROGRESS);
    UpdateWindow(Runner.Handle());
    Pump();
    RECT Frame{};
    GetWindowRect(Progress, &Frame);
    const int Width = Frame.right - Frame.left;
    const int Height = Frame.bottom - Frame.top;
    // The window's own device context covers the frame too and starts at its outer corner, so row
    // 0 and column 0 are frame pixels. One from GetDC would start inside the frame.
    const HDC Canvas = GetWindowDC(Progress);
    const COLORREF Face = GetPixel(Canvas, Width / 2, Height / 2);
    // Counts along all four sides the pixels that differ from the middle of the bar. The corners
    // are met twice, so the highest count is (Width + Height) * 2.
    int Edge = 0;
    for (int X = 0; X < Width; ++X) {
        Edge += (GetPixel(Canvas, X, 0) != Face ? 1 : 0) + (GetPixel(Canvas, X, Height - 1) != Face ? 1 : 0);
    }
    for (int Y = 0; Y < Height; ++Y) {
        Edge += (GetPixel(Canvas, 0, Y) != Face ? 1 : 0) + (GetPixel(Canvas, Width - 1, Y) != Face ? 1 : 0);
    }
    ReleaseDC(Progress, Canvas);
    EXPECT_EQ(Face, GetSysColor(COLOR_3DFACE)) << "the empty bar";
    // Nine tenths must differ, which leaves room for a few pixels that match. A bar of 200 by 20
    // has 440 and needs more than 396.
    EXPECT_GT(Edge, (Width + Height) * 2 * 9 / 10) << "of " << (Width + Height) * 2 << " pixels round the bar";
}

TEST_F(GUIRunner, RunsEveryTestGreenAgainAndAgain)
{
    TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    // The second round shows that a run starts its counts, bar and results anew: totals carried
    // over would come out doubled.
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        Click(Runner, IDC_RUN);
        ExpectTotals(Runner, Registered, Registered, 0, 0);
        EXPECT_FALSE(ProgressIsRed(Runner));
        EXPECT_EQ(std::vector<std::wstring>(test::RegisteredTestCount(), L"passed"), Results(Runner));
        // Said in words too, where a screen reader reads it.
        EXPECT_EQ(L"All " + std::to_wstring(Registered) + L" tests passed.", Text(Runner, IDC_REPORT));
        // What an accessibility client reads as the control's value must be the same text as the
        // one on view.
        EXPECT_EQ(Text(Runner, IDC_REPORT), test::Speak(Control(Runner, IDC_REPORT)).Value);
    }
}

TEST_F(GUIRunner, RunsOnlyTheCheckedTests)
{
    TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    // The presenter suite off, then one of its tests on again: the suite is partly checked.
    PressSpaceOn(Runner, PresenterSuiteItem);
    // A suite's toggle carries down to its tests, and below a test's toggle carries up to its
    // suite.
    EXPECT_EQ(1U, CheckState(Runner, PresenterSuiteItem));
    EXPECT_EQ(1U, CheckState(Runner, PresenterSuiteItem + 1));
    PressSpaceOn(Runner, PresenterSuiteItem + 1);
    EXPECT_EQ(3U, CheckState(Runner, PresenterSuiteItem));
    EXPECT_EQ(2U, CheckState(Runner, PresenterSuiteItem + 1));
    Click(Runner, IDC_RUN);
    ExpectTotals(Runner, ServiceTests + 1, ServiceTests + 1, 0, 0);
    const std::vector<std::wstring> Shown = Results(Runner);
    // Results() leaves the suites out, so the service tests and the first presenter test fill its
    // first ServiceTests + 1 places. PresenterSuiteItem is that same number: with 4 service tests
    // both are 5.
    const auto FirstNotRun = Shown.begin() + ServiceTests + 1;
    EXPECT_EQ(std::vector<std::wstring>(PresenterSuiteItem, L"passed"),
              std::vector<std::wstring>(Shown.begin(), FirstNotRun));
    // Tests left out of the run must show no result at all, not a failure.
    EXPECT_EQ(std::vector<std::wstring>(static_cast<std::size_t>(Shown.end() - FirstNotRun), L""),
              std::vector<std::wstring>(FirstNotRun, Shown.end()));

    // Run All ignores the check boxes.
    Click(Runner, IDC_RUNALL);
    ExpectTotals(Runner, Registered, Registered, 0, 0);
}

TEST_F(GUIRunner, FailuresAndErrorsTurnTheProgressRedAndAreReported)
{
    TGUITestRunner Runner(FromUtf8(BROKEN_QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    Click(Runner, IDC_RUN);
    // The broken program has one test that fails and one that ends in an error, and the two are
    // counted apart.
    ExpectTotals(Runner, Registered, Registered - 2, 1, 1);
    EXPECT_TRUE(ProgressIsRed(Runner));
    const std::vector<std::wstring> Shown = Results(Runner);
    // Results() counts tests only: places 0 and 2 are the first and third service test, which are
    // items 1 and 3 of the tree because the suite is item 0.
    EXPECT_EQ(L"failed", Shown[0]);
    EXPECT_EQ(L"error", Shown[2]);
    const std::wstring Report = Text(Runner, IDC_REPORT);
    EXPECT_NE(std::wstring::npos, Report.find(L"TestICalculatorService.TestDoSum: failed\r\n"));
    EXPECT_NE(std::wstring::npos,
              Report.find(L"TestICalculatorService.TestDoMul: error\r\nquenby::EConvertError: broken on purpose"));

    // Without the two broken tests the next run is green again.
    ClickCheckBoxOf(Runner, ServiceSuiteItem + 1);
    // One of the two is unchecked with the mouse and the other with the keyboard, so both ways
    // must reach the choice of tests that Run uses.
    EXPECT_EQ(1U, CheckState(Runner, ServiceSuiteItem + 1));
    EXPECT_EQ(3U, CheckState(Runner, ServiceSuiteItem));
    PressSpaceOn(Runner, ServiceSuiteItem + 3);
    Click(Runner, IDC_RUN);
    ExpectTotals(Runner, Registered - 2, Registered - 2, 0, 0);
    EXPECT_FALSE(ProgressIsRed(Runner));
}

TEST_F(GUIRunner, RunFailedRunsWhatFailedAndLeavesTheChecks)
{
    TGUITestRunner Runner(FromUtf8(BROKEN_QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    // Before any run there is nothing that failed, so the button has to be off.
    EXPECT_FALSE(Enabled(Runner, IDC_RUNFAILED));
    // Unchecked beforehand, so that the check further down can tell whether Run All or Run Failed
    // changed the boxes.
    PressSpaceOn(Runner, PresenterSuiteItem);
    Click(Runner, IDC_RUNALL);
    // Must hold before the click, which is meant to start a run of the failed tests.
    ASSERT_TRUE(Enabled(Runner, IDC_RUNFAILED));
    Click(Runner, IDC_RUNFAILED);
    ExpectTotals(Runner, 2, 0, 1, 1);
    EXPECT_EQ(1U, CheckState(Runner, PresenterSuiteItem));
    const std::vector<std::wstring> Shown = Results(Runner);
    EXPECT_EQ(L"failed", Shown[0]);
    // This test passed in the run before. Its result is cleared because the new run leaves it out.
    EXPECT_EQ(L"", Shown[1]);
    EXPECT_EQ(L"error", Shown[2]);
}

TEST_F(GUIRunner, StopEndsAHungRunAtOnceAndRunWorksAgain)
{
    // The program waits for good only while QUENBY_TEST_WAKES_AFTER_MS is not set in the
    // environment it inherits.
    TGUITestRunner Runner(FromUtf8(HANGING_TEST_PROGRAM));
    ShowWindow(Runner.Handle(), SW_SHOW);
    EXPECT_FALSE(Enabled(Runner, IDC_STOP));
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        // Not the fixture's own Click(), which would pump until the run is over and so wait out
        // its whole time limit here.
        test::Click(Control(Runner, IDC_RUN));
        const ULONGLONG Deadline = GetTickCount64() + RunTimeoutMs;
        // Stop is pressed only once the second test is shown as running; earlier, the first test's
        // result might not have arrived and the counts below would vary.
        while (Results(Runner).at(1) != L"running" && GetTickCount64() < Deadline) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            Pump();
        }
        ASSERT_EQ(L"running", Results(Runner).at(1));
        ASSERT_TRUE(Enabled(Runner, IDC_STOP));
        EXPECT_FALSE(Enabled(Runner, IDC_RUN));
        test::Click(Control(Runner, IDC_STOP));
        // The test pumps no messages after the click, so stopping must not depend on a later
        // message from the child.
        EXPECT_FALSE(Runner.IsRunning());
        EXPECT_TRUE(Enabled(Runner, IDC_RUN));
        EXPECT_FALSE(Enabled(Runner, IDC_STOP));
        EXPECT_EQ(1, Runner.Totals().Run);
        EXPECT_EQ(1, Runner.Totals().Passed);
        // The interrupted test loses its "running" and counts as not run, neither passed nor
        // failed.
        EXPECT_EQ((std::vector<std::wstring>{L"passed", L"", L""}), Results(Runner));
        EXPECT_EQ(L"The run was stopped: 1 of the 3 chosen tests ran.", Text(Runner, IDC_REPORT));
        // A run that was stopped is not a failed one.
        EXPECT_FALSE(ProgressIsRed(Runner));
    }
}

TEST_F(GUIRunner, TheTreeAndTheReportGrowWithTheWindowWhichKeepsItsDesignedSizeAsItsLeast)
{
    TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    ShowWindow(Runner.Handle(), SW_SHOW);
    RECT Frame{};
    GetWindowRect(Runner.Handle(), &Frame);
    MINMAXINFO Limits{};
    SendMessageW(Runner.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&Limits));
    // The size the window opens with is also the smallest the user can drag it to.
    EXPECT_EQ(Frame.right - Frame.left, Limits.ptMinTrackSize.x);
    EXPECT_EQ(Frame.bottom - Frame.top, Limits.ptMinTrackSize.y);

    const RECT Tests = PlaceOf(Runner, IDC_TESTS);
    const RECT Run = PlaceOf(Runner, IDC_RUN);
    const RECT Progress = PlaceOf(Runner, IDC_PROGRESS);
    const RECT Counts = PlaceOf(Runner, IDC_COUNTS);
    const RECT Report = PlaceOf(Runner, IDC_REPORT);
    // The extra 200 of width go to the tree and the report alike, while the extra 300 of height
    // are shared, 150 for each.
    SetWindowPos(Runner.Handle(), nullptr, 0, 0, Frame.right - Frame.left + 200, Frame.bottom - Frame.top + 300,
                 SWP_NOMOVE | SWP_NOZORDER);
    const RECT Grown = PlaceOf(Runner, IDC_TESTS);
    EXPECT_EQ(Tests.right - Tests.left + 200, Grown.right - Grown.left);
    EXPECT_EQ(Tests.bottom - Tests.top + 150, Grown.bottom - Grown.top);
    // What lies between the tree and the report keeps its place below the tree.
    const RECT RunNow = PlaceOf(Runner, IDC_RUN);
    EXPECT_EQ(Run.right - Run.left, RunNow.right - RunNow.left);
    EXPECT_EQ(Run.left, RunNow.left);
    // The distance to the tree's lower edge is compared, not the place itself, as the button moves
    // down by the 150 the tree gains.
    EXPECT_EQ(Run.top - Tests.bottom, RunNow.top - Grown.bottom);
    const RECT ProgressNow = PlaceOf(Runner, IDC_PROGRESS);
    // The bar stretches: its right edge follows the window's, where the Run button above keeps its
    // width and left edge.
    EXPECT_EQ(Progress.right + 200, ProgressNow.right);
    EXPECT_EQ(Progress.top - Tests.bottom, ProgressNow.top - Grown.bottom);
    const RECT CountsNow = PlaceOf(Runner, IDC_COUNTS);
    EXPECT_EQ(Counts.top - Tests.bottom, CountsNow.top - Grown.bottom);
    const RECT ReportNow = PlaceOf(Runner, IDC_REPORT);
    EXPECT_EQ(Report.right - Report.left + 200, ReportNow.right - ReportNow.left);
    EXPECT_EQ(Report.bottom - Report.top + 150, ReportNow.bottom - ReportNow.top);
}

TEST_F(GUIRunner, ATestDuringWhichTheProgramDiesIsAnError)
{
    TGUITestRunner Runner(FromUtf8(DYING_TEST_PROGRAM));
    ShowWindow(Runner.Handle(), SW_SHOW);
    Click(Runner, IDC_RUN);
    // Both tests count as run: the first had reported its end, the second only its start when the
    // program died, which makes it an error and not a failure.
    ExpectTotals(Runner, 2, 1, 0, 1);
    EXPECT_TRUE(ProgressIsRed(Runner));
    EXPECT_EQ((std::vector<std::wstring>{L"passed", L"error"}), Results(Runner));
    EXPECT_NE(std::wstring::npos, Text(Runner, IDC_REPORT).find(L"Suite.Second: error\r\nThe test program crashed."));
    // The window stays and runs again.
    EXPECT_NE(FALSE, IsWindow(Runner.Handle()));
    Click(Runner, IDC_RUNALL);
    // The same totals again show that nothing of the crashed run is left over.
    ExpectTotals(Runner, 2, 1, 0, 1);
}

TEST_F(GUIRunner, ShowsTheProgramIcon)
{
    // The window takes the icon of the program it is made in ...
    const TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    // Read from the window class, which holds the large and the small icon separately.
    EXPECT_NE(0U, GetClassLongPtrW(Runner.Handle(), GCLP_HICON));
    EXPECT_NE(0U, GetClassLongPtrW(Runner.Handle(), GCLP_HICONSM));
    // ... and QuenbyTests carries it.
    const HMODULE Program = LoadLibraryExW(WideText(FromUtf8(QUENBY_TESTS)).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, Program);
    // Looks the icon up by name in the program's resources; the file was loaded as data, so none
    // of its code runs.
    EXPECT_NE(nullptr, FindResourceW(Program, L"MAINICON", RT_GROUP_ICON));
    FreeLibrary(Program);
}

TEST_F(GUIRunner, SaysSoWhenTheProgramCannotBeStarted)
{
    // A program that cannot be started must not make the constructor fail: the window exists, its
    // tree is empty and the report says why.
    const TGUITestRunner Runner(u"C:\\nonexistent\\QuenbyTests.exe");
    EXPECT_EQ(std::vector<std::wstring>(), Tree(Runner));
    EXPECT_TRUE(Text(Runner, IDC_REPORT).starts_with(L"Could not list the tests of"));
}

} // namespace
} // namespace quenby
