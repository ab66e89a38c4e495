// "Open Another MVP Triad" three levels deep on Win32, driven from timers while each modal window
// runs its loop: every window starts fresh (what is typed first replaces its first operand), is
// owned by no window and is the active, foreground window (tests/gui/win32/activation.sh shows
// why, under a window manager), keeps the windows below it disabled, and takes its whole triad
// with it when it closes, in the reverse order of opening.
#include "tests/support/win32/Controls.h"
#include "tests/support/win32/UserInput.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "calculator/TriadWindow.h"
#include "gui/win32/CalculatorViewU.h"

#include <string>
#include <vector>

namespace quenby {
namespace {

using test::Control;

std::u16string Number(int Value) { return U16Text(std::to_wstring(Value)); }

// Types Depth * 100 and Depth into Window's operand boxes and adds them with Button1.
void AddInWindow(HWND Window, int Depth)
{
    test::Type(Control(Window, IDC_EDITFIRSTOP), Number(Depth * 100));
    test::Type(Control(Window, IDC_EDITSECONDOP), Number(Depth));
    test::Click(Control(Window, IDC_BUTTON1));
}

class NestedTriads : public ::testing::Test {
protected:
    static constexpr int Deepest = 3;

    // Checks the window at Depth, opens the next one from it and, once that has closed, checks
    // that this one works on; then closes it as a user does.
    void Drive(HWND Window, HWND Opener, int Depth)
    {
        EXPECT_EQ(GetWindow(Window, GW_OWNER), nullptr) << "depth " << Depth;
        EXPECT_EQ(GetForegroundWindow(), Window) << "depth " << Depth;
        EXPECT_EQ(GetActiveWindow(), Window) << "depth " << Depth;
        EXPECT_EQ(IsWindowEnabled(Opener), FALSE) << "the window below takes no input";
        EXPECT_EQ(test::Text(Control(Window, IDC_EDITFIRSTOP)), u"0");
        EXPECT_EQ(test::Text(Control(Window, IDC_EDITSECONDOP)), u"0");
        EXPECT_EQ(test::Text(Control(Window, IDC_COMBOOPERATORS)), u"Add");
        EXPECT_FALSE(test::Shown(Control(Window, IDC_EDITERROR)));
        EXPECT_EQ(GetFocus(), Control(Window, IDC_EDITFIRSTOP)) << "depth " << Depth;
        test::PressKey(static_cast<WORD>('0' + Depth));
        EXPECT_EQ(test::Text(Control(Window, IDC_EDITFIRSTOP)), Number(Depth)) << "typing replaces the 0";
        EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), Depth + 1);
        EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), Depth + 1);
        EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorService)), Depth + 1);

        AddInWindow(Window, Depth);
        EXPECT_EQ(test::Text(Control(Window, IDC_EDITRESULT)), Number(Depth * 101));
        if (Depth < Deepest) {
            OpenFrom(Window, Depth + 1);
            EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), Depth + 1) << "the window above is gone";
            EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), Depth + 1);
            EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorService)), Depth + 1);
            EXPECT_NE(IsWindowEnabled(Window), FALSE);
            EXPECT_EQ(test::Text(Control(Window, IDC_EDITRESULT)), Number(Depth * 101)) << "untouched above";
            AddInWindow(Window, Depth + 10);
            EXPECT_EQ(test::Text(Control(Window, IDC_EDITRESULT)), Number((Depth + 10) * 101));
        }
        Closed.push_back(Depth);
        PostMessageW(Window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }

    // Clicks "Open Another MVP Triad" in Window; returns when the window it opens has closed.
    void OpenFrom(HWND Window, int NextDepth)
    {
        test::TWhenShown::Then([Window](HWND Shown) { return Shown != Window && test::IsCalculatorWindow(Shown); },
                               [this, Window, NextDepth](HWND Next) { Drive(Next, Window, NextDepth); });
        test::Click(Control(Window, IDC_BUTTON2));
        Returned.push_back(NextDepth);
    }

    std::vector<int> Closed;
    std::vector<int> Returned;
};

TEST_F(NestedTriads, EachWindowHasItsOwnTriadAndTheyCloseInReverseOrder)
{
    const auto Before = test::LiveByClass();
    {
        TfrmCalculatorView Main;
        const Ref<ICalculatorPresenter> Presenter =
            Make<TCalculatorPresenter>(Query<ICalculatorView>(&Main), Make<TCalculatorService>());
        ShowWindow(Main.Handle(), SW_SHOW);
        AddInWindow(Main.Handle(), 7);
        OpenFrom(Main.Handle(), 1);
        EXPECT_EQ(test::Text(Control(Main.Handle(), IDC_EDITRESULT)), u"707") << "the main window kept its result";
        AddInWindow(Main.Handle(), 2);
        EXPECT_EQ(test::Text(Control(Main.Handle(), IDC_EDITRESULT)), u"202") << "and works on";
    }
    EXPECT_EQ(Closed, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Returned, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(test::LiveByClass(), Before);
}

// Where a further window opens: down and right of its opener by the height of its title bar, but
// never past the edge of the work area.
struct TOpenerPlace {
    const char* Name;
    bool AtRightEdge;
    bool AtBottomEdge;
};

class FurtherWindowPlace : public ::testing::TestWithParam<TOpenerPlace> {};

TEST_P(FurtherWindowPlace, IsDownAndRightOfItsOpenerAndInTheWorkArea)
{
    TfrmCalculatorView Opener;
    RECT Free{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &Free, 0);
    RECT Frame{};
    GetWindowRect(Opener.Handle(), &Frame);
    const LONG Width = Frame.right - Frame.left;
    const LONG Height = Frame.bottom - Frame.top;
    const POINT OpenerAt{GetParam().AtRightEdge ? Free.right - Width : Free.left + 40,
                         GetParam().AtBottomEdge ? Free.bottom - Height : Free.top + 40};
    SetWindowPos(Opener.Handle(), nullptr, OpenerAt.x, OpenerAt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(Opener.Handle(), SW_SHOW);
    POINT Client{0, 0};
    ClientToScreen(Opener.Handle(), &Client);
    const LONG TitleBar = Client.y - OpenerAt.y;
    ASSERT_GE(TitleBar, GetSystemMetrics(SM_CYCAPTION));

    const TTriadWindow Next = CreateTriadWindow(*Query<ICalculatorView>(&Opener));
    const auto* NextWindow = dynamic_cast<const TfrmCalculatorView*>(Next.Get());
    ASSERT_NE(NextWindow, nullptr);
    RECT NextFrame{};
    GetWindowRect(NextWindow->Handle(), &NextFrame);
    EXPECT_EQ(NextFrame.left - OpenerAt.x, GetParam().AtRightEdge ? 0 : TitleBar);
    EXPECT_EQ(NextFrame.top - OpenerAt.y, GetParam().AtBottomEdge ? 0 : TitleBar);
    EXPECT_TRUE(NextFrame.left >= Free.left && NextFrame.top >= Free.top && NextFrame.right <= Free.right &&
                NextFrame.bottom <= Free.bottom)
        << "outside the work area";
}

INSTANTIATE_TEST_SUITE_P(Openers, FurtherWindowPlace,
                         ::testing::Values(TOpenerPlace{"Anywhere", false, false},
                                           TOpenerPlace{"AtTheRightEdge", true, false},
                                           TOpenerPlace{"AtTheBottomEdge", false, true},
                                           TOpenerPlace{"InTheCorner", true, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
