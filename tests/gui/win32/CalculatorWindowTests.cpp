// TfrmCalculatorView on Win32, on its own and with a presenter: the layout it builds from its
// resource, its fonts and keyboard, its view operations, its modal showing, what it releases
// when destroyed, and how a failure escaping a click reaches the application object's error box.
#include "tests/support/FailingPresenter.h"
#include "tests/support/TypedOperandTexts.h"
#include "tests/support/win32/Controls.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/CalculatorViewU.h"
#include "gui/win32/EditIntf.h"
#include "gui/win32/SelectableListIntf.h"
#include "gui/win32/support/Density.h"
#include "gui/win32/support/MessageLoop.h"
#include "gui/win32/support/WindowLayout.h"
#include "runtime/FailureKinds.h"

#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

namespace quenby {
namespace {

using test::Control;

// The density the layout is checked at: the screen's, which the run may name in
// QUENBY_EXPECT_DPI so that a run meant for another density cannot pass at 96.
int Dpi()
{
    // The variable never changes the answer: what comes back is the screen's own density, and a
    // wrong one fails the calling test. A value that is not a number reads as 0 through atoi, so a
    // mistyped setting fails instead of being ignored. The check is an EXPECT because a fatal
    // assertion cannot be used in a function that returns a value.
    const int Screen = TDensity::ScreenDpi();
    if (const char* Expected = std::getenv("QUENBY_EXPECT_DPI")) {
        EXPECT_EQ(Screen, std::atoi(Expected)) << "the screen is not at the density this run is for";
    }
    return Screen;
}

// Turns a figure designed at 96 dpi into the one expected on this screen: a designed 16 is 20 at
// 120 dpi and 24 at 144.
int Scaled(int Pixels) { return TDensity::Scaled(Pixels, Dpi()); }

// GoogleTest makes a new fixture object for each test, so a test starts with a newly built window
// that has no presenter. Tests that need one make it themselves.
class CalculatorWindow : public ::testing::Test {
protected:
    HWND Item(int Id) const { return Control(Window.Handle(), Id); }
    DWORD Style(int Id) const { return static_cast<DWORD>(GetWindowLongW(Item(Id), GWL_STYLE)); }
    DWORD ExStyle(int Id) const { return static_cast<DWORD>(GetWindowLongW(Item(Id), GWL_EXSTYLE)); }

    // Window must stay declared before View, which is queried from it. Members go in reverse
    // order, so the view reference is dropped while the window still exists.
    TfrmCalculatorView Window;
    Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);
};

struct TPlacement {
    const char* Name;
    int Id;
    const wchar_t* ClassName;
    RECT Designed; // left, top, right, bottom at 96 dpi
};

// GoogleTest finds this by argument-dependent lookup and prints the name in a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const TPlacement& Case, std::ostream* Out) { *Out << Case.Name; }

class CalculatorWindowLayout : public CalculatorWindow, public ::testing::WithParamInterface<TPlacement> {};

TEST_P(CalculatorWindowLayout, PlacesEachControlAsDesignedAtTheScreensDensity)
{
    const TPlacement& Case = GetParam();
    const HWND Placed = Item(Case.Id);
    // Fatal, because the class name and the rectangle below mean nothing without a control.
    ASSERT_NE(Placed, nullptr);
    EXPECT_EQ(test::ClassOf(Placed), Case.ClassName);
    RECT Bounds{};
    GetWindowRect(Placed, &Bounds);
    // GetWindowRect answers in screen coordinates and the design is in client coordinates. The
    // count of 2 makes the call convert the rectangle as two points, its top left and bottom right
    // corners.
    MapWindowPoints(HWND_DESKTOP, Window.Handle(), reinterpret_cast<POINT*>(&Bounds), 2);
    // The edges are scaled one by one, not as a position and a size, and rounding makes these
    // differ. At 120 dpi EditResult's 261 and 326 become 326 and 408 (326.25 and 407.5, a half
    // going up), a width of 82, while its designed width of 65 would scale to 81.
    EXPECT_EQ(Bounds.left, Scaled(Case.Designed.left));
    EXPECT_EQ(Bounds.top, Scaled(Case.Designed.top));
    EXPECT_EQ(Bounds.right, Scaled(Case.Designed.right));
    EXPECT_EQ(Bounds.bottom, Scaled(Case.Designed.bottom));
}

// The name of a placement becomes part of the test's name, so it may hold letters, digits and
// underscores but no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Controls, CalculatorWindowLayout,
                         ::testing::Values(TPlacement{"EditFirstOp", IDC_EDITFIRSTOP, L"Edit", {16, 16, 81, 37}},
                                           TPlacement{
                                               "ComboOperators", IDC_COMBOOPERATORS, L"ComboBox", {96, 16, 161, 37}},
                                           TPlacement{"EditSecondOp", IDC_EDITSECONDOP, L"Edit", {176, 16, 241, 37}},
                                           TPlacement{"Label2", IDC_LABEL2, L"Static", {247, 19, 255, 32}},
                                           TPlacement{"EditResult", IDC_EDITRESULT, L"Edit", {261, 16, 326, 37}},
                                           TPlacement{"Button1", IDC_BUTTON1, L"Button", {16, 56, 81, 81}},
                                           TPlacement{"EditError", IDC_EDITERROR, L"Edit", {96, 58, 326, 77}},
                                           TPlacement{"Button2", IDC_BUTTON2, L"Button", {16, 87, 326, 112}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CalculatorWindow, IsAFixedSizeWindowWithMinimiseAndCloseOnly)
{
    EXPECT_EQ(ReadWindowText(Window.Handle()), u"Quenby");
    RECT Client{};
    GetClientRect(Window.Handle(), &Client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    EXPECT_EQ(Client.right, Scaled(342));
    EXPECT_EQ(Client.bottom, Scaled(122));
    const auto Style = static_cast<DWORD>(GetWindowLongW(Window.Handle(), GWL_STYLE));
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. The whole mask is compared because a test
    // for non-zero would also pass on a window with just a border.
    EXPECT_EQ(Style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_NE(Style & WS_SYSMENU, 0U);
    EXPECT_NE(Style & WS_MINIMIZEBOX, 0U);
    EXPECT_EQ(Style & WS_MAXIMIZEBOX, 0U);
    EXPECT_EQ(Style & WS_THICKFRAME, 0U) << "the frame does not resize";
    EXPECT_EQ(GetWindow(Window.Handle(), GW_OWNER), nullptr);
    EXPECT_NE(GetClassLongPtrW(Window.Handle(), GCLP_HICON), 0U) << "the program's icon";
    EXPECT_NE(GetClassLongPtrW(Window.Handle(), GCLP_HICONSM), 0U);
    EXPECT_NE(SendMessageW(Window.Handle(), WM_GETICON, ICON_BIG, 0), 0) << "and gives it to whoever asks the window";
    EXPECT_NE(SendMessageW(Window.Handle(), WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(CalculatorWindow, CreatesItsControlsInTheDesignedOrder)
{
    std::vector<int> Order;
    // The walk goes down the Z order of the children from the top. The dialog keyboard takes its
    // tab order from the same sequence, so a control moved in the resource also moves for Tab.
    for (HWND Child = GetWindow(Window.Handle(), GW_CHILD); Child != nullptr; Child = GetWindow(Child, GW_HWNDNEXT)) {
        Order.push_back(GetDlgCtrlID(Child));
    }
    EXPECT_EQ(Order, (std::vector<int>{IDC_LABEL2, IDC_EDITFIRSTOP, IDC_EDITSECONDOP, IDC_COMBOOPERATORS, IDC_BUTTON1,
                                       IDC_EDITRESULT, IDC_EDITERROR, IDC_BUTTON2}));
}

TEST_F(CalculatorWindow, VisitsTheSecondOperandBeforeTheOperatorList)
{
    std::vector<int> Order;
    HWND Focus = Item(IDC_EDITFIRSTOP);
    // Seven controls are tab stops, so the eighth entry shows the search coming round to the first
    // operand. The error line is among them because no presenter has hidden it here, and
    // GetNextDlgTabItem skips hidden controls.
    for (int Step = 0; Step < 8; ++Step) {
        Order.push_back(GetDlgCtrlID(Focus));
        Focus = GetNextDlgTabItem(Window.Handle(), Focus, FALSE);
    }
    EXPECT_EQ(Order, (std::vector<int>{IDC_EDITFIRSTOP, IDC_EDITSECONDOP, IDC_COMBOOPERATORS, IDC_BUTTON1,
                                       IDC_EDITRESULT, IDC_EDITERROR, IDC_BUTTON2, IDC_EDITFIRSTOP}));
    EXPECT_EQ(Style(IDC_LABEL2) & WS_TABSTOP, 0U);
}

TEST_F(CalculatorWindow, ShowsTahomaEightPointAndTheErrorLineBoldRedAndFlat)
{
    for (const int Id : {IDC_EDITFIRSTOP, IDC_COMBOOPERATORS, IDC_EDITSECONDOP, IDC_LABEL2, IDC_EDITRESULT, IDC_BUTTON1,
                         IDC_EDITERROR, IDC_BUTTON2}) {
        LOGFONTW Font{};
        // A control that was never given a font answers WM_GETFONT with null, for which GetObjectW
        // returns 0. Going on would compare the zeroed Font.
        ASSERT_NE(GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(Item(Id), WM_GETFONT, 0, 0)), sizeof Font, &Font),
                  0)
            << "control " << Id << " has a font of its own";
        EXPECT_STREQ(Font.lfFaceName, L"Tahoma") << Id;
        // A negative height asks for the height of the characters without the internal leading.
        // Eight points at 72 to the inch give -11 at 96 dpi (10.67 rounded), -13 at 120 and -16 at
        // 144.
        EXPECT_EQ(Font.lfHeight, -MulDiv(8, Dpi(), 72)) << Id;
        EXPECT_EQ(Font.lfWeight, Id == IDC_EDITERROR ? FW_BOLD : FW_NORMAL) << Id;
    }
    // Red on the error line, editable (CTLCOLOREDIT) or read-only (CTLCOLORSTATIC); nowhere else.
    const HDC Context = CreateCompatibleDC(nullptr);
    // An edit box asks its parent for its colours with these messages, and the parent answers by
    // setting them on the device context it is handed. Sending them with a memory context shows
    // the answer without painting anything.
    for (const UINT Asked : {UINT{WM_CTLCOLOREDIT}, UINT{WM_CTLCOLORSTATIC}}) {
        for (const int Id : {IDC_EDITERROR, IDC_EDITRESULT}) {
            // The context keeps its colour between messages, so without this reset the red from
            // the error line would still be there when the result box is asked.
            SetTextColor(Context, RGB(0, 0, 0));
            SendMessageW(Window.Handle(), Asked, reinterpret_cast<WPARAM>(Context), reinterpret_cast<LPARAM>(Item(Id)));
            EXPECT_EQ(GetTextColor(Context), Id == IDC_EDITERROR ? RGB(255, 0, 0) : RGB(0, 0, 0)) << Id;
            EXPECT_EQ(GetBkColor(Context), GetSysColor(COLOR_WINDOW)) << "read-only or not, a box is a box";
        }
    }
    DeleteDC(Context);
    // An edit box draws the border it is made with itself and clears the style bit, so the
    // layout is asked.
    const TWindowLayout Layout = TWindowLayout::Load(L"TFRMCALCULATORVIEW");
    for (const TWindowLayout::TControl& Designed : Layout.Controls) {
        if (Designed.Id == IDC_EDITERROR) {
            EXPECT_NE(Designed.Style & WS_BORDER, 0U) << "a flat border";
        }
    }
    EXPECT_EQ(ExStyle(IDC_EDITERROR) & WS_EX_CLIENTEDGE, 0U);
    for (const int Id : {IDC_EDITFIRSTOP, IDC_EDITSECONDOP, IDC_EDITRESULT}) {
        EXPECT_NE(ExStyle(Id) & WS_EX_CLIENTEDGE, 0U) << "the sunken edge of an edit box";
    }
}

TEST_F(CalculatorWindow, StartsEmptyUntilAPresenterFillsIt)
{
    EXPECT_EQ(SendMessageW(Item(IDC_COMBOOPERATORS), CB_GETCOUNT, 0, 0), 0);
    // The low two bits hold the kind of combo box. CBS_DROPDOWNLIST is 3, both bits set, so the
    // masked value is compared whole: a non-zero test would also accept CBS_SIMPLE (1) or
    // CBS_DROPDOWN (2), which let the user type.
    EXPECT_EQ(Style(IDC_COMBOOPERATORS) & 3U, static_cast<DWORD>(CBS_DROPDOWNLIST)) << "choose only, no typing";
    EXPECT_TRUE(test::Shown(Item(IDC_EDITERROR)));
    EXPECT_EQ(Style(IDC_EDITERROR) & ES_READONLY, 0U);
    EXPECT_EQ(Style(IDC_EDITRESULT) & ES_READONLY, 0U);
    EXPECT_TRUE(test::Text(Item(IDC_EDITERROR)).empty());
    EXPECT_TRUE(View->FirstOperand().empty());
    EXPECT_TRUE(View->SecondOperand().empty());
    EXPECT_FALSE(IsWindowVisible(Window.Handle())) << "not shown before its presenter is set";
}

TEST_F(CalculatorWindow, HandsOutTheSameAdaptersOnEveryCallAndDoesNotCount)
{
    // Checked first because two null answers would also compare equal below.
    ASSERT_TRUE(View->GetOperator());
    ASSERT_TRUE(View->Error());
    EXPECT_EQ(View->GetOperator(), View->GetOperator());
    EXPECT_EQ(View->Error(), View->Error());
    // The window's life belongs to whoever declared it, here the fixture, and not to its
    // references. Both calls answer -1 in place of a count.
    EXPECT_EQ(View->AddRef(), -1);
    EXPECT_EQ(View->Release(), -1);
    View = nullptr;
    EXPECT_NE(IsWindow(Window.Handle()), FALSE) << "dropping the view leaves the window";
}

class OperandTexts : public CalculatorWindow, public ::testing::WithParamInterface<std::u16string> {};

TEST_P(OperandTexts, ComeBackExactlyAsTyped)
{
    test::Type(Item(IDC_EDITFIRSTOP), GetParam());
    test::Type(Item(IDC_EDITSECONDOP), GetParam());
    EXPECT_EQ(View->FirstOperand(), GetParam());
    EXPECT_EQ(View->SecondOperand(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Typed, OperandTexts,
                         ::testing::ValuesIn(test::TypedOperandTexts({std::u16string{u'1', char16_t(0xD83D), u'2'},
                                                                      u"\uFEFF5"})),
                         [](const auto& Info) { return "Text" + std::to_string(Info.index); });

TEST_F(CalculatorWindow, WritesItsBoxes)
{
    View->SetFirstOperand(u"0");
    View->SetSecondOperand(u"-7");
    EXPECT_EQ(test::Text(Item(IDC_EDITFIRSTOP)), u"0");
    EXPECT_EQ(test::Text(Item(IDC_EDITSECONDOP)), u"-7");
    View->SetCalcResultReadOnly(true);
    // An edit box keeps its read-only state in this style bit, so the style tells what the user
    // may do.
    EXPECT_NE(Style(IDC_EDITRESULT) & ES_READONLY, 0U);
    View->SetCalcResult(u"3.33");
    EXPECT_EQ(test::Text(Item(IDC_EDITRESULT)), u"3.33") << "read-only stops the user, not the program";
    View->SetCalcResultReadOnly(false);
    EXPECT_EQ(Style(IDC_EDITRESULT) & ES_READONLY, 0U);
}

TEST_F(CalculatorWindow, LimitsNoBoxToAnyLength)
{
    // Letters: Wine's text analysis takes time that grows with the square of a run of digits.
    const std::u16string Long(1U << 20U, u'x');
    // An edit box starts with a limit of 32767 characters, far below the 1,048,576 of Long. That
    // limit holds for typing and pasting but not for a text set by the program, so the setters
    // below would succeed even with it in place. Hence the limit is read here and a paste is tried
    // at the end.
    for (const int Id : {IDC_EDITFIRSTOP, IDC_EDITSECONDOP, IDC_EDITRESULT, IDC_EDITERROR}) {
        EXPECT_EQ(SendMessageW(Item(Id), EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE) << Id;
    }
    View->SetFirstOperand(Long);
    View->Error()->SetText(Long);
    EXPECT_EQ(View->FirstOperand(), Long);
    EXPECT_EQ(View->Error()->GetText(), Long);
    // What a user's paste does: a replacement of the selection, which the limit would cut.
    test::Type(Item(IDC_EDITSECONDOP), u"");
    const std::wstring Pasted = WideText(Long);
    SendMessageW(Item(IDC_EDITSECONDOP), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Pasted.c_str()));
    EXPECT_EQ(View->SecondOperand().size(), Long.size());
}

TEST_F(CalculatorWindow, EndsATextAtItsFirstNul)
{
    // An edit box holds a NUL-terminated text: what follows a NUL never reaches it.
    View->SetFirstOperand(std::u16string{u'1', u'\0', u'2'});
    EXPECT_EQ(View->FirstOperand(), u"1");
}

TEST_F(CalculatorWindow, ClickWithoutPresenterDoesNothing)
{
    test::Click(Item(IDC_BUTTON1));
    test::Click(Item(IDC_BUTTON2));
    EXPECT_TRUE(test::Text(Item(IDC_EDITRESULT)).empty());
    // The one window is the fixture's own. The count covers the whole process, so a window left
    // alive by another test would show up here too.
    EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), 1) << "no window was opened";
}

// The ways a user closes a window: the title bar's close button and the system menu's Close
// (both SC_CLOSE), Alt+F4, and a plain close request.
struct TCloseCase {
    const char* Name;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
};

void PrintTo(const TCloseCase& Case, std::ostream* Out) { *Out << Case.Name; }

class ClosedModalWindow : public CalculatorWindow, public ::testing::WithParamInterface<TCloseCase> {};

TEST_P(ClosedModalWindow, AnswersCancelAndDisabledTheOthersMeanwhile)
{
    // A second top-level window of the program, shown without being activated, stands for the ones
    // a modal window has to block.
    TfrmCalculatorView Other;
    ShowWindow(Other.Handle(), SW_SHOWNOACTIVATE);
    bool OtherDisabled = false;
    bool OtherRefusedToClose = false;
    const TCloseCase Case = GetParam();
    // Runs while ShowModal is still waiting, the one time at which the other window's blocked
    // state can be seen.
    const auto CloseIt = [&](HWND Shown) {
        OtherDisabled = IsWindowEnabled(Other.Handle()) == FALSE;
        // Sent and not posted, so the other window has dealt with the request before the next line
        // looks at it.
        SendMessageW(Other.Handle(), WM_CLOSE, 0, 0);
        OtherRefusedToClose = IsWindowVisible(Other.Handle()) != FALSE;
        // Posted, so the message passes through the modal loop as a user's would. For Alt+F4 this
        // matters, since the key arrives as a key message and has yet to become a close command.
        PostMessageW(Shown, Case.Message, Case.WParam, Case.LParam);
    };
    const auto IsThis = [this](HWND Shown) { return Shown == Window.Handle(); };
    // Has to be arranged before ShowModal, which does not return until the window is closed.
    test::TWhenShown::Then(IsThis, CloseIt);
    // 2 is IDCANCEL, the answer for a window closed without a choice.
    EXPECT_EQ(Window.ShowModal(), 2);
    EXPECT_FALSE(IsWindowVisible(Window.Handle()));
    EXPECT_TRUE(OtherDisabled) << "the other window took input while this one was modal";
    EXPECT_TRUE(OtherRefusedToClose) << "a window below a modal one closed";
    EXPECT_NE(IsWindowEnabled(Other.Handle()), FALSE) << "and is enabled again";
    test::TWhenShown::Then(IsThis, CloseIt);
    EXPECT_EQ(View->ShowModal(), 2) << "and again through the view, as often as it is shown";
}

// Bit 29 of a key message's LParam says that Alt is held down, which is what makes this F4 an
// Alt+F4.
INSTANTIATE_TEST_SUITE_P(Ways, ClosedModalWindow,
                         ::testing::Values(TCloseCase{"TitleBarOrSystemMenu", WM_SYSCOMMAND, SC_CLOSE, 0},
                                           TCloseCase{"AltF4", WM_SYSKEYDOWN, VK_F4, LPARAM{1} << 29},
                                           TCloseCase{"CloseRequest", WM_CLOSE, 0, 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CalculatorWindow, EnterAndEscapeNeitherCalculateNorClose)
{
    // With a presenter in place, a key that did press Button1 would leave 5 in the result box.
    // Without one the box would stay empty whatever the keys did, and the last check would prove
    // nothing.
    const Ref<ICalculatorPresenter> Presenter = Make<TCalculatorPresenter>(View, Make<TCalculatorService>());
    View->SetFirstOperand(u"2");
    View->SetSecondOperand(u"3");
    bool StillShown = false;
    bool TabbedOn = false;
    test::TWhenShown::Then(
        [this](HWND Shown) { return Shown == Window.Handle(); },
        [&](HWND Shown) {
            // In a standard dialog Enter presses the default button and Escape sends IDCANCEL from
            // whichever control has the focus, so both keys are tried from several controls.
            for (const int Id : {IDC_EDITFIRSTOP, IDC_EDITSECONDOP, IDC_COMBOOPERATORS, IDC_EDITRESULT}) {
                SetFocus(Item(Id));
                for (const WPARAM Key : {WPARAM{VK_RETURN}, WPARAM{VK_ESCAPE}}) {
                    MSG Press{Item(Id), WM_KEYDOWN, Key, 1, 0, {}};
                    DispatchWithDialogKeyboard(Press);
                    // The LParam of a release has bits 30 and 31 set, for a key that was down and
                    // is now going up, with a repeat count of 1.
                    MSG Release{Item(Id), WM_KEYUP, Key, LPARAM(0xC0000001), 0, {}};
                    DispatchWithDialogKeyboard(Release);
                }
            }
            // Tab still moves on: the loop gives the dialog keyboard its keys.
            SetFocus(Item(IDC_EDITFIRSTOP));
            MSG Tab{Item(IDC_EDITFIRSTOP), WM_KEYDOWN, VK_TAB, 1, 0, {}};
            DispatchWithDialogKeyboard(Tab);
            TabbedOn = GetFocus() == Item(IDC_EDITSECONDOP);
            // Read before the close request below, since a closed window is hidden and would look
            // the same as one that a key had closed.
            StillShown = IsWindowVisible(Shown) != FALSE;
            PostMessageW(Shown, WM_SYSCOMMAND, SC_CLOSE, 0);
        });
    EXPECT_EQ(Window.ShowModal(), 2);
    EXPECT_TRUE(StillShown);
    EXPECT_TRUE(TabbedOn) << "Tab moves from the first operand to the second";
    EXPECT_TRUE(test::Text(Item(IDC_EDITRESULT)).empty()) << "no key pressed Button1";
}

TEST(CalculatorWindowLifetime, DestroyingTheWindowFreesItsAdaptersButNotAPresenterHeldElsewhere)
{
    // A snapshot of the live objects by class, taken before anything is made. The comparison at
    // the end then finds a leftover of any counted class, not just the two adapters.
    const auto Before = test::LiveByClass();
    const int32_t EditsBefore = TLiveObjects::Live(typeid(TGUIEdit));
    const int32_t ListsBefore = TLiveObjects::Live(typeid(TGUISelectableList));
    Ref<ICalculatorPresenter> Presenter;
    HWND Handle = nullptr;
    {
        TfrmCalculatorView Window;
        Handle = Window.Handle();
        EXPECT_EQ(TLiveObjects::Live(typeid(TGUIEdit)), EditsBefore + 1);
        EXPECT_EQ(TLiveObjects::Live(typeid(TGUISelectableList)), ListsBefore + 1);
        // The reference lives outside the inner block, so the presenter outlasts the window that
        // it was made for.
        Presenter = Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>());
    }
    EXPECT_EQ(IsWindow(Handle), FALSE) << "the window and its controls are gone";
    EXPECT_EQ(TLiveObjects::Live(typeid(TGUIEdit)), EditsBefore);
    EXPECT_EQ(TLiveObjects::Live(typeid(TGUISelectableList)), ListsBefore);
    // The window held a reference too. If it had kept that one past its destruction, the presenter
    // would survive the release below and the final comparison would fail.
    EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), 1) << "kept alive by its other holder";
    Presenter = nullptr;
    EXPECT_EQ(test::LiveByClass(), Before);
}

TEST_F(CalculatorWindow, FailureEscapingAClickIsShownInAnErrorBoxAndTheWindowCarriesOn)
{
    View->SetPresenter(Make<test::TFailingPresenter>());
    std::vector<std::pair<std::u16string, std::u16string>> Shown; // title, message
    // Has to be called before each click: the error box is modal, so the click does not return
    // until something has closed the box.
    const auto CloseBox = [&] {
        test::TWhenShown::Then(test::IsMessageBox, [&](HWND Box) {
            // The title is the box's own text, and the message is read from the child control with
            // the id 0xFFFF.
            Shown.emplace_back(ReadWindowText(Box), ReadWindowText(GetDlgItem(Box, 0xFFFF)));
            PostMessageW(Box, WM_COMMAND, IDOK, 0);
        });
    };
    CloseBox();
    test::Click(Item(IDC_BUTTON1));
    CloseBox();
    test::Click(Item(IDC_BUTTON2));
    // Fatal, because the lines below index both entries. It also shows that each click brought up
    // one box.
    ASSERT_EQ(Shown.size(), 2U);
    EXPECT_EQ(Shown[0], std::make_pair(std::u16string(u"Quenby"), std::u16string(u"not a calculation failure")));
    EXPECT_EQ(Shown[1], std::make_pair(std::u16string(u"Quenby"), std::u16string(u"Cannot open \u00abanother\u00bb")));
    EXPECT_NE(IsWindow(Window.Handle()), FALSE);
}

// A window whose presenter cannot finish initialising it.
class TWindowRefusingReadOnly final : public TfrmCalculatorView {
    // Making a presenter calls this on its view, so the exception leaves Make before the caller
    // has a reference. The override is private but still reached, because the call goes through
    // the view's virtual method.
    void SetCalcResultReadOnly(bool /*Value*/) override { throw Exception(u"refused"); }
};

TEST(CalculatorWindowWithFailedPresenter, KeepsNoReferenceToIt)
{
    const int32_t PresentersBefore = TLiveObjects::Live(typeid(TCalculatorPresenter));
    TWindowRefusingReadOnly Window;
    EXPECT_THROW((void)Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>()),
                 Exception);
    // A reference kept by the window would hold the count above its old value.
    EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), PresentersBefore);
    // A click now finds no presenter and does nothing, instead of calling a freed one.
    test::Click(GetDlgItem(Window.Handle(), IDC_BUTTON1));
    EXPECT_TRUE(test::Text(GetDlgItem(Window.Handle(), IDC_EDITRESULT)).empty());
}

} // namespace
} // namespace quenby
