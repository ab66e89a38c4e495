// What a screen reader hears of a live calculator window: each control's name, role, value and
// states read through oleacc as a client reads them, the error line's announcement when a failed
// calculation shows it, and the longest texts read whole, in the box's tooltip when it cuts them.
#include "tests/support/SpokenNames.h"
#include "tests/support/win32/AccessibleClient.h"
#include "tests/support/win32/Controls.h"
#include "tests/support/win32/SpokenControl.h"
#include "tests/support/win32/UserInput.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/CalculatorViewU.h"
#include "gui/win32/support/Win32Text.h"

#include <commctrl.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace quenby {
namespace {

// A triad as Quenby makes it, its window shown.
class SpokenCalculator : public ::testing::Test {
protected:
    SpokenCalculator()
    {
        // The members below are initialised before this body runs, so the presenter is already
        // attached when the window appears. Pumping the queue lets pending messages be handled
        // before a test reads any control.
        ShowWindow(Window.Handle(), SW_SHOW);
        test::PumpMessages();
    }

    HWND Item(int Id) const { return test::Control(Window.Handle(), Id); }

    // Declaration order matters: View is queried from Window and Presenter is made from View.
    // Destruction runs the other way, so both references are dropped while the window still
    // exists.
    TfrmCalculatorView Window;
    Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);
    Ref<ICalculatorPresenter> Presenter = Make<TCalculatorPresenter>(View, Make<TCalculatorService>());
};

struct TSpokenCase {
    const char* Control;
    int Id;
    const char* Layout; // the control's name in the window's layout, which looks up its spoken name
    LONG Role;
    std::optional<std::wstring> Value; // none: the control has no value to tell
    LONG StatesOn;
    LONG StatesOff;
};

// GoogleTest finds this overload through the namespace of the argument and prints the control's
// name in place of the raw bytes of the struct.
void PrintTo(const TSpokenCase& Case, std::ostream* Out) { *Out << Case.Control; }

class SpokenControl : public SpokenCalculator, public ::testing::WithParamInterface<TSpokenCase> {};

constexpr LONG Invisible = STATE_SYSTEM_INVISIBLE;
constexpr LONG Focusable = STATE_SYSTEM_FOCUSABLE;
constexpr LONG ReadOnly = STATE_SYSTEM_READONLY;
constexpr LONG Unavailable = STATE_SYSTEM_UNAVAILABLE;

TEST_P(SpokenControl, TellsItsNameRoleValueAndStates)
{
    const TSpokenCase& Case = GetParam();
    const test::TSpoken Spoken = test::Speak(Item(Case.Id));
    EXPECT_EQ(Spoken.Name, WideText(test::SpokenName(Case.Layout)));
    EXPECT_EQ(Spoken.Role, Case.Role);
    if (Case.Value) {
        EXPECT_EQ(Spoken.Value, *Case.Value);
    }
    EXPECT_EQ(Spoken.State & Case.StatesOn, Case.StatesOn) << std::hex << Spoken.State;
    EXPECT_EQ(Spoken.State & Case.StatesOff, 0) << std::hex << Spoken.State;
}

INSTANTIATE_TEST_SUITE_P(
    Calculator, SpokenControl,
    ::testing::Values(TSpokenCase{"FirstOperand", IDC_EDITFIRSTOP, "EditFirstOp", ROLE_SYSTEM_TEXT, L"0", Focusable,
                                  Invisible | ReadOnly | Unavailable},
                      TSpokenCase{"SecondOperand", IDC_EDITSECONDOP, "EditSecondOp", ROLE_SYSTEM_TEXT, L"0", Focusable,
                                  Invisible | ReadOnly | Unavailable},
                      TSpokenCase{"Operator", IDC_COMBOOPERATORS, "ComboOperators", ROLE_SYSTEM_COMBOBOX, L"Add",
                                  Focusable, Invisible | Unavailable},
                      TSpokenCase{"DoCalc", IDC_BUTTON1, "Button1", ROLE_SYSTEM_PUSHBUTTON, std::nullopt, Focusable,
                                  Invisible | Unavailable},
                      TSpokenCase{"Result", IDC_EDITRESULT, "EditResult", ROLE_SYSTEM_TEXT, L"", Focusable | ReadOnly,
                                  Invisible | Unavailable},
                      TSpokenCase{"Error", IDC_EDITERROR, "EditError", ROLE_SYSTEM_TEXT, L"", Invisible | ReadOnly,
                                  Focusable},
                      TSpokenCase{"OpenAnotherTriad", IDC_BUTTON2, "Button2", ROLE_SYSTEM_PUSHBUTTON, std::nullopt,
                                  Focusable, Invisible | Unavailable}),
    [](const auto& Info) { return std::string(Info.param.Control); });

// A button says its caption, whatever the layout or the program makes of it.
TEST_F(SpokenCalculator, SaysAButtonsCaptionAsItsName)
{
    for (const int Id : {IDC_BUTTON1, IDC_BUTTON2}) {
        SetWindowTextW(Item(Id), L"Renamed");
        EXPECT_EQ(test::Speak(Item(Id)).Name, L"Renamed") << "button " << Id;
    }
}

LRESULT CALLBACK PassOn(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR /*Id*/,
                        DWORD_PTR /*Data*/) noexcept
{
    return DefSubclassProc(Window, Message, WParam, LParam);
}

// A procedure chained onto a box after the window made it speak, as a tooltip or a tool may chain
// one, leaves the box its own behaviour and its spoken name.
TEST_F(SpokenCalculator, KeepsABoxsBehaviourAndNameUnderAProcedureChainedOnLater)
{
    const HWND Box = Item(IDC_EDITFIRSTOP);
    ASSERT_NE(SetWindowSubclass(Box, &PassOn, 1, 0), FALSE);
    SetWindowTextW(Box, L"42");
    EXPECT_EQ(ReadWindowText(Box), u"42");
    EXPECT_EQ(test::Speak(Box).Name, WideText(test::SpokenName("EditFirstOp")));
    RemoveWindowSubclass(Box, &PassOn, 1);
}

TEST_F(SpokenCalculator, TellsWhichControlHasTheFocus)
{
    // Moving the focus three times and asking four controls each time also shows that the previous
    // holder loses the state. The first operand never receives the focus here and must never
    // report it.
    for (const int Focused : {IDC_EDITSECONDOP, IDC_COMBOOPERATORS, IDC_BUTTON1}) {
        SetFocus(Item(Focused));
        for (const int Id : {IDC_EDITFIRSTOP, IDC_EDITSECONDOP, IDC_COMBOOPERATORS, IDC_BUTTON1}) {
            EXPECT_EQ((test::Speak(Item(Id)).State & STATE_SYSTEM_FOCUSED) != 0, Id == Focused)
                << "control " << Id << " with the focus on " << Focused;
        }
    }
}

// Every failed calculation is announced, whatever came before it: the same message again at once,
// another one, a success between, and the same message as before that success.
TEST_F(SpokenCalculator, AnnouncesEveryFailedCalculation)
{
    const HWND Error = Item(IDC_EDITERROR);
    test::TWinEvents Heard;
    const struct {
        const char16_t* First;
        bool Fails;
    } Calculations[] = {{u"x", true}, {u"x", true}, {u"y", true}, {u"1", false}, {u"y", true}};
    int Step = 0;
    for (const auto& [First, Fails] : Calculations) {
        SCOPED_TRACE(++Step);
        Heard.Clear();
        View->SetFirstOperand(First);
        test::Click(Item(IDC_BUTTON1));
        test::PumpMessages();
        EXPECT_EQ(Heard.Saw(EVENT_SYSTEM_ALERT, Error), Fails);
    }
}

TEST_F(SpokenCalculator, AnnouncesTheErrorLineWhenAFailedCalculationShowsItAndTellsWhenItGoes)
{
    const HWND Error = Item(IDC_EDITERROR);
    // Listening has to start before the click, or the events raised by showing the error line
    // would be missed.
    test::TWinEvents Heard;
    View->SetFirstOperand(u"x");
    test::Click(Item(IDC_BUTTON1));
    test::PumpMessages();
    EXPECT_TRUE(Heard.Saw(EVENT_OBJECT_SHOW, Error));
    EXPECT_TRUE(Heard.Saw(EVENT_SYSTEM_ALERT, Error)) << "the alert a screen reader reads out";
    const test::TSpoken Shown = test::Speak(Error);
    EXPECT_EQ(Shown.State & STATE_SYSTEM_INVISIBLE, 0);
    EXPECT_TRUE(Shown.Value.starts_with(L"Error: ")) << "it reads the message itself";

    // Without this the alert from the failed calculation would still be on record, and the check
    // below that no alert was heard would fail.
    Heard.Clear();
    // The second operand still holds its starting "0" and the operator is still "Add", so this one
    // change makes the calculation valid.
    View->SetFirstOperand(u"1");
    test::Click(Item(IDC_BUTTON1));
    test::PumpMessages();
    EXPECT_TRUE(Heard.Saw(EVENT_OBJECT_HIDE, Error));
    EXPECT_FALSE(Heard.Saw(EVENT_SYSTEM_ALERT, Error)) << "a calculation that works says nothing";
    EXPECT_NE(test::Speak(Error).State & STATE_SYSTEM_INVISIBLE, 0);
}

// The longest texts a calculation shows, in the boxes' designed sizes: a text cut at the box's
// edge shows whole in the tooltip of the box the mouse points at, one that fits shows none, and a
// screen reader reads the box's whole text either way.
struct TShownText {
    const char* Name;
    std::u16string First;
    const wchar_t* Operator;
    std::u16string Second;
    int Box;
    std::u16string Shown;
    bool Cut;
};

void PrintTo(const TShownText& Case, std::ostream* Out) { *Out << Case.Name; }

struct TTooltipSearch {
    HWND Owner = nullptr;
    HWND Found = nullptr;
};

BOOL CALLBACK FindTooltip(HWND Candidate, LPARAM Into)
{
    auto& Search = *reinterpret_cast<TTooltipSearch*>(Into);
    if (test::ClassOf(Candidate) == TOOLTIPS_CLASSW && GetWindow(Candidate, GW_OWNER) == Search.Owner) {
        Search.Found = Candidate;
        return FALSE;
    }
    return TRUE;
}

// How wide Line is in Window's font.
LONG WidthIn(HWND Window, std::u16string_view Line)
{
    const HDC Context = GetDC(Window);
    const HGDIOBJ Before = SelectObject(Context, reinterpret_cast<HGDIOBJ>(SendMessageW(Window, WM_GETFONT, 0, 0)));
    SIZE Extent{};
    GetTextExtentPoint32W(Context, reinterpret_cast<const wchar_t*>(Line.data()), static_cast<int>(Line.size()),
                          &Extent);
    SelectObject(Context, Before);
    ReleaseDC(Window, Context);
    return Extent.cx;
}

class ShownTexts : public SpokenCalculator, public ::testing::WithParamInterface<TShownText> {
protected:
    // The window's tooltip control: a window of the tooltip class that the calculator window owns.
    HWND Tooltip() const
    {
        TTooltipSearch Search{Window.Handle()};
        EnumThreadWindows(GetCurrentThreadId(), &FindTooltip, reinterpret_cast<LPARAM>(&Search));
        return Search.Found;
    }
};

TEST_P(ShownTexts, AreReachableWhole)
{
    const TShownText& Case = GetParam();
    test::Type(Item(IDC_EDITFIRSTOP), Case.First);
    test::Choose(Item(IDC_COMBOOPERATORS), Case.Operator);
    test::Type(Item(IDC_EDITSECONDOP), Case.Second);
    test::Click(Item(IDC_BUTTON1));
    ASSERT_EQ(test::Text(Item(Case.Box)), Case.Shown);

    test::PointAt(Item(Case.Box));
    // The window makes its tooltip control when the mouse first points at a box, and the system
    // shows a tooltip after the mouse has rested for a while.
    HWND Tip = Tooltip();
    for (int Waited = 0; Waited < 2000 && (Tip == nullptr || IsWindowVisible(Tip) == FALSE); Waited += 50) {
        test::PumpMessages();
        Tip = Tooltip();
    }
    ASSERT_NE(Tip, nullptr);
    EXPECT_EQ(IsWindowVisible(Tip) != FALSE, Case.Cut);
    if (Case.Cut) {
        std::u16string Whole;
        RECT Room{};
        GetClientRect(Tip, &Room);
        const std::u16string Lines = test::Text(Tip);
        for (std::size_t Start = 0; Start <= Lines.size();) {
            const std::size_t End = std::min(Lines.find(u"\r\n", Start), Lines.size());
            const std::u16string_view Line = std::u16string_view(Lines).substr(Start, End - Start);
            EXPECT_LE(WidthIn(Tip, Line), Room.right - Room.left) << "a line of the tooltip is cut";
            Whole += Line;
            Start = End + 2;
        }
        EXPECT_EQ(Whole, Case.Shown);
    }
    const std::optional<test::TSpoken> Spoken = test::ReadSpoken(Item(Case.Box));
    ASSERT_TRUE(Spoken.has_value());
    EXPECT_EQ(U16Text(Spoken->Value), Case.Shown);
}

std::u16string NotANumber(const std::u16string& Operand)
{
    return u"Error: ''" + Operand + u"'' is not a valid integer value";
}

INSTANTIATE_TEST_SUITE_P(
    Longest, ShownTexts,
    ::testing::Values(
        TShownText{"SmallestWholeNumber", u"2147483647", L"Add", u"1", IDC_EDITRESULT, u"-2147483648", true},
        // Narrower than the box, but not than the formatting rectangle inside its margins.
        TShownText{"NarrowerThanTheBox", u"21474836", L"Add", u"0", IDC_EDITRESULT, u"21474836", true},
        TShownText{"SmallestQuotient", u"-2147483648", L"Div", u"1", IDC_EDITRESULT, u"-2147483648.00", true},
        TShownText{"LargestQuotient", u"-2147483648", L"Div", u"-1", IDC_EDITRESULT, u"2147483648.00", true},
        TShownText{"ShortResult", u"2", L"Add", u"3", IDC_EDITRESULT, u"5", false},
        TShownText{"Letters", u"abc", L"Add", u"1", IDC_EDITERROR, NotANumber(u"abc"), true},
        TShownText{"LongOperand", std::u16string(300, u'7'), L"Add", u"1", IDC_EDITERROR,
                   NotANumber(std::u16string(300, u'7')), true},
        TShownText{"DivisionByZero", u"1", L"Div", u"0", IDC_EDITERROR, u"Error: Div by 0", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
