// The presenter over fakes: its construction protocol and starting state, each operator, each
// failure message, the exact calls it makes, in order, across view, widgets and service, and the
// life of a further triad's window.
#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorPresenterU.h"
#include "runtime/FailureKinds.h"
#include "runtime/FormatSettings.h"
#include "runtime/LiveObjects.h"
#include "runtime/Utf.h"
#include "tests/support/CallLog.h"
#include "tests/support/FakeCalculatorService.h"
#include "tests/support/FakeCalculatorView.h"
#include "tests/support/FakeTriadWindows.h"
#include "tests/support/LiveByClass.h"
#include "tests/support/RefCount.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace quenby {
namespace {

using TCalls = std::vector<std::string>;

// Make raises this tally only after the constructor has returned, so a presenter whose constructor
// threw is never counted here.
int32_t LivePresenters() { return TLiveObjects::Live(typeid(TCalculatorPresenter)); }

// What a new presenter calls while it is made over a view: a pair for each of the operators,
// whose list StartsTheViewInItsInitialState checks.
TCalls InitViewCalls()
{
    // The tests compare the whole log with ==, so the order here counts as much as the calls: the
    // view gets its presenter first, and only then are its operands, operator list and error box
    // set.
    TCalls Calls{"View.SetPresenter(presenter)", "View.SetFirstOperand(0)", "View.SetSecondOperand(0)",
                 "View.GetOperator", "List.Clear"};
    // The pairs come from CalculatorOperators() itself, so a new operator there changes this
    // expectation without an edit here.
    for (const TCalculatorOperator& Operator : CalculatorOperators()) {
        Calls.push_back("List.AddPair(" + ToUtf8(std::u16string(1, Operator.Key)) + ", " + ToUtf8(Operator.Shown) +
                        ")");
    }
    // The plus is written out rather than taken from the table: it has to be the selected operator
    // whatever else is listed. View.Error stands once before two Edit calls because the box is
    // fetched once and then used twice.
    Calls.insert(Calls.end(), {"List.SetValue(+)", "View.SetCalcResultReadOnly(true)", "View.Error",
                               "Edit.SetReadOnly(true)", "Edit.SetVisible(false)"});
    return Calls;
}

// A presenter made over a logging view and service. Each test starts with the construction calls
// already in FLog, so a test that checks later calls clears the log first.
class Presenter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fakes are members of the fixture, and Query on their addresses raises EIntfCastError
        // if one lacks the contract. The constructor already calls the view, which is what fills
        // the log.
        FPresenter = Make<TCalculatorPresenter>(Query<ICalculatorView>(&FView), Query<ICalculatorService>(&FService));
    }

    void TearDown() override
    {
        // Two references keep the presenter alive, the fixture's and the view's, and both must go
        // before the count can be checked. A test that has already dropped one loses nothing, as
        // clearing an empty Ref does nothing.
        FPresenter = nullptr;
        FView.FPresenter = nullptr;
        EXPECT_EQ(LivePresenters(), 0);
    }

    // Types the operands, selects the operator (adding it when the list lacks it), clears the
    // log and calls DoCalc.
    void Calculate(const std::u16string& First, const std::u16string& Key, const std::u16string& Second)
    {
        // The operands are written straight into the fake's fields, as if typed.
        FView.FFirstOperand = First;
        FView.FSecondOperand = Second;
        FView.FOperators.SetValue(Key);
        // A negative selection means that no pair has this key, as with "?", "+x" or an empty key.
        // The pair is then added and selected, so that the presenter itself meets the odd key;
        // without it the list would fail first, as ListFailureShowsItsOwnMessage shows.
        if (FView.FOperators.FSelected < 0) {
            FView.FOperators.AddPair(Key, u"Other");
            FView.FOperators.SetValue(Key);
        }
        // Drops the construction calls and the list calls made just above, so the log begins with
        // what DoCalc does. A failure planted with FailOn before Calculate outlasts this.
        FLog.Clear();
        // Goes through the view's reference, not FPresenter, so it still works after a test has
        // dropped the fixture's own.
        FView.FPresenter->DoCalc();
    }

    // The log comes first because the service and the view are built on it; members are destroyed
    // in reverse, so it also outlives them and the presenter.
    TCallLog FLog;
    TFakeCalculatorService FService{FLog};
    TFakeCalculatorView FView{FLog};
    Ref<TCalculatorPresenter> FPresenter;
};

TEST_F(Presenter, CreatorHoldsAReferenceBesideTheView)
{
    // One reference is the one Make handed over, the other the one the view took in SetPresenter.
    // A count of 3 would mean that Make had taken another of its own.
    EXPECT_EQ(RefCountOf(FPresenter), 2);
    EXPECT_EQ(FView.FPresenter, Ref<ICalculatorPresenter>(FPresenter));
    // The count falls from 2 to 1: the view alone now keeps the presenter, which must still
    // calculate.
    FPresenter = nullptr;
    EXPECT_EQ(LivePresenters(), 1);
    Calculate(u"1", u"+", u"2");
    EXPECT_EQ(FView.FCalcResult, u"3");
    FLog.Clear();
    // The last reference goes, 1 to 0, and the presenter is destroyed at this point.
    FView.FPresenter = nullptr;
    EXPECT_EQ(LivePresenters(), 0);
    // Going away calls nothing on the view or the service.
    EXPECT_EQ(FLog.Calls(), TCalls{});
}

TEST_F(Presenter, StartsTheViewInItsInitialState)
{
    EXPECT_EQ(FLog.Calls(), InitViewCalls());
    EXPECT_EQ(FView.FFirstOperand, u"0");
    EXPECT_EQ(FView.FSecondOperand, u"0");
    // The calculator's operators, key and shown text, in the table's order.
    const auto Offered = CalculatorOperators();
    // An ASSERT, since the loop below indexes FPairs by the table's size and must not run past a
    // shorter list.
    ASSERT_EQ(FView.FOperators.FPairs.size(), Offered.size());
    for (std::size_t I = 0; I < Offered.size(); ++I) {
        EXPECT_EQ(FView.FOperators.FPairs[I]->GetKey(), std::u16string(1, Offered[I].Key));
        EXPECT_EQ(FView.FOperators.FPairs[I]->GetValue(), Offered[I].Shown);
    }
    // Index 0 ties the "+" set at the start to the table's first entry.
    EXPECT_EQ(FView.FOperators.FSelected, 0);
    EXPECT_TRUE(FView.FCalcResultReadOnly);
    // Nothing in the fixture sets this text, so finding it shows that starting up writes no
    // result.
    EXPECT_EQ(FView.FCalcResult, u"untouched");
    EXPECT_TRUE(FView.FErrorBox.FReadOnly);
    EXPECT_FALSE(FView.FErrorBox.FVisible);
}

// One calculation that succeeds. ServiceCall is the log entry with the operands already converted,
// so "$10" and "0x10" appear as Service.DoSum(16, 16). Name becomes part of the test's name and
// must be unique, letters and digits only.
struct TSuccessCase {
    const char* Name;
    std::u16string First;
    std::u16string Key;
    std::u16string Second;
    std::string ServiceCall;
    std::u16string Result;
};

class PresenterSuccess : public Presenter, public ::testing::WithParamInterface<TSuccessCase> {};

TEST_P(PresenterSuccess, WritesTheResultAndHidesTheError)
{
    const TSuccessCase& Case = GetParam();
    // The box is hidden from the start, so it is shown first; otherwise the check below would pass
    // even if DoCalc never hid it.
    FView.FErrorBox.FVisible = true;
    Calculate(Case.First, Case.Key, Case.Second);
    EXPECT_EQ(FView.FCalcResult, Case.Result);
    EXPECT_FALSE(FView.FErrorBox.FVisible);
    EXPECT_EQ(FLog.Calls(), (TCalls{"View.GetOperator", "List.GetSelected", "View.FirstOperand", "View.SecondOperand",
                                    Case.ServiceCall, "View.SetCalcResult(" + ToUtf8(Case.Result) + ")", "View.Error",
                                    "Edit.SetVisible(false)"}));
}

// Quotients show two decimals, halves rounded away from zero: 1 / 8 = 0.125 gives 0.13. Only ten
// significant digits survive: 2147483647 / 7 = 306783378.142... becomes 306783378.1, then is
// padded to 306783378.10. Sums and products stay in 32 bits and wrap: 65536 * 65536 is 2^32, which
// leaves 0. Division does not wrap, so -2147483648 / -1 gives 2147483648.00.
INSTANTIATE_TEST_SUITE_P(
    Operators, PresenterSuccess,
    ::testing::Values(TSuccessCase{"Sum", u"1", u"+", u"2", "Service.DoSum(1, 2)", u"3"},
                      TSuccessCase{"Difference", u"1", u"-", u"2", "Service.DoDiff(1, 2)", u"-1"},
                      TSuccessCase{"DifferenceIsFirstMinusSecond", u"10", u"-", u"3", "Service.DoDiff(10, 3)", u"7"},
                      TSuccessCase{"Product", u"10", u"*", u"2", "Service.DoMul(10, 2)", u"20"},
                      TSuccessCase{"Quotient", u"10", u"/", u"3", "Service.DoDiv(10, 3)", u"3.33"},
                      TSuccessCase{"QuotientRoundsHalfAway", u"1", u"/", u"8", "Service.DoDiv(1, 8)", u"0.13"},
                      TSuccessCase{"NegativeQuotient", u"-7", u"/", u"2", "Service.DoDiv(-7, 2)", u"-3.50"},
                      // In double, 3 / 40 lies below 0.075 and would show 0.07.
                      TSuccessCase{"QuotientInExtendedPrecision", u"3", u"/", u"40", "Service.DoDiv(3, 40)", u"0.08"},
                      TSuccessCase{"QuotientKeepsTenDigits", u"2147483647", u"/", u"7", "Service.DoDiv(2147483647, 7)",
                                   u"306783378.10"},
                      // 16777217 is the first whole number that a float cannot hold.
                      TSuccessCase{"OperandsWidenedExactly", u"16777217", u"/", u"-1", "Service.DoDiv(16777217, -1)",
                                   u"-16777217.00"},
                      TSuccessCase{"QuotientBeyondInteger", u"-2147483648", u"/", u"-1",
                                   "Service.DoDiv(-2147483648, -1)", u"2147483648.00"},
                      TSuccessCase{"SumWraps", u"2147483647", u"+", u"1", "Service.DoSum(2147483647, 1)",
                                   u"-2147483648"},
                      TSuccessCase{"ProductWraps", u"65536", u"*", u"65536", "Service.DoMul(65536, 65536)", u"0"},
                      TSuccessCase{"HexadecimalOperands", u"$10", u"+", u"0x10", "Service.DoSum(16, 16)", u"32"},
                      TSuccessCase{"LeadingBlank", u" 5", u"+", u"1", "Service.DoSum(5, 1)", u"6"},
                      TSuccessCase{"OnlyTheFirstKeyCharacterCounts", u"1", u"+x", u"2", "Service.DoSum(1, 2)", u"3"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// One calculation that fails. Message leaves out the "Error: " that the presenter puts before it.
struct TFailureCase {
    const char* Name;
    std::u16string First;
    std::u16string Key;
    std::u16string Second;
    TCalls Reads; // the calls between reading the operator and asking for the error box
    std::u16string Message;
};

class PresenterFailure : public Presenter, public ::testing::WithParamInterface<TFailureCase> {};

TEST_P(PresenterFailure, ShowsTheMessageAndKeepsTheResult)
{
    const TFailureCase& Case = GetParam();
    // A text of the test's own, so that a result cleared or overwritten on failure would show.
    FView.FCalcResult = u"earlier";
    Calculate(Case.First, Case.Key, Case.Second);
    EXPECT_EQ(FView.FCalcResult, u"earlier");
    EXPECT_TRUE(FView.FErrorBox.FVisible);
    EXPECT_EQ(FView.FErrorBox.FText, u"Error: " + Case.Message);
    TCalls Expected{"View.GetOperator", "List.GetSelected"};
    Expected.insert(Expected.end(), Case.Reads.begin(), Case.Reads.end());
    // The box is made visible before its text is set, and no View.SetCalcResult may appear
    // anywhere in the log.
    Expected.insert(Expected.end(),
                    {"View.Error", "Edit.SetVisible(true)", "Edit.SetText(Error: " + ToUtf8(Case.Message) + ")"});
    EXPECT_EQ(FLog.Calls(), Expected);
}

// The first operand is converted before the second is read, so a bad first one ends the reading
// there. With "abc" and "def" both bad, the message names only "abc".
const TCalls FirstRead{"View.FirstOperand"};
const TCalls BothRead{"View.FirstOperand", "View.SecondOperand"};

// The operator is judged before any operand is read, so an unknown one leaves Reads empty even
// over bad operands. Division by zero gets further: both operands are read and the service is
// called before the failure. The quotes in the message are doubled, so an empty operand shows as
// four in a row. 2147483648 is one above the 32-bit maximum, and a trailing blank is refused where
// a leading one is accepted.
INSTANTIATE_TEST_SUITE_P(
    Causes, PresenterFailure,
    ::testing::Values(
        TFailureCase{"FirstNotANumber", u"abc", u"+", u"1", FirstRead, u"''abc'' is not a valid integer value"},
        TFailureCase{"SecondNotANumber", u"1", u"+", u"abc", BothRead, u"''abc'' is not a valid integer value"},
        TFailureCase{"BothBadNamesTheFirst", u"abc", u"-", u"def", FirstRead, u"''abc'' is not a valid integer value"},
        TFailureCase{"EmptyOperand", u"", u"*", u"1", FirstRead, u"'''' is not a valid integer value"},
        TFailureCase{"TrailingBlank", u"5 ", u"+", u"1", FirstRead, u"''5 '' is not a valid integer value"},
        TFailureCase{"OutOfRange", u"1", u"+", u"2147483648", BothRead, u"''2147483648'' is not a valid integer value"},
        TFailureCase{"FractionForDivision", u"1.5", u"/", u"2", FirstRead, u"''1.5'' is not a valid integer value"},
        TFailureCase{"DivisionByZero",
                     u"10",
                     u"/",
                     u"0",
                     {"View.FirstOperand", "View.SecondOperand", "Service.DoDiv(10, 0)"},
                     u"Div by 0"},
        TFailureCase{"UnknownOperatorBeforeBadOperands", u"abc", u"?", u"def", {}, u"Not valid operator"},
        TFailureCase{"EmptyKey", u"1", u"", u"2", {}, u"Not valid operator"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Presenter, ListFailureShowsItsOwnMessage)
{
    // Set directly, because Calculate would add a pair and select it. GetSelected then fails on
    // its own, before any operand is read.
    FView.FOperators.FSelected = -1;
    FLog.Clear();
    FView.FPresenter->DoCalc();
    EXPECT_EQ(FLog.Calls(), (TCalls{"View.GetOperator", "List.GetSelected", "View.Error", "Edit.SetVisible(true)",
                                    "Edit.SetText(Error: Argument out of range)"}));
}

TEST_F(Presenter, EmptySelectedPairShowsAFailure)
{
    // Pair 0 is the selected "+". The list hands out the empty reference without complaint; the
    // failure comes when the presenter reaches through it, and Ref turns that into an
    // EAccessViolation with a message instead of a crash.
    FView.FOperators.FPairs[0] = nullptr;
    FLog.Clear();
    FView.FPresenter->DoCalc();
    EXPECT_EQ(FLog.Calls(), (TCalls{"View.GetOperator", "List.GetSelected", "View.Error", "Edit.SetVisible(true)",
                                    "Edit.SetText(Error: Access violation: empty reference)"}));
}

TEST_F(Presenter, ViewFailureShowsItsOwnMessage)
{
    // Shows that a failure raised by the view while an operand is read is reported like one from
    // the conversion.
    FLog.FailOn("View.SecondOperand", std::make_exception_ptr(Exception(u"no second operand")));
    Calculate(u"1", u"+", u"2");
    EXPECT_EQ(FView.FErrorBox.FText, u"Error: no second operand");
    EXPECT_TRUE(FView.FErrorBox.FVisible);
}

TEST_F(Presenter, ForeignFailurePassesThrough)
{
    // The call is named without its arguments, though the log shows them. std::bad_alloc is not
    // one of the runtime's own Exception kinds, so DoCalc must let it out: no error box, no
    // result, and no call after the service's.
    FLog.FailOn("Service.DoSum", std::make_exception_ptr(std::bad_alloc()));
    EXPECT_THROW(Calculate(u"1", u"+", u"2"), std::bad_alloc);
    EXPECT_EQ(FLog.Calls().back(), "Service.DoSum(1, 2)");
    EXPECT_FALSE(FView.FErrorBox.FVisible);
    EXPECT_EQ(FView.FCalcResult, u"untouched");
}

TEST_F(Presenter, FailureAfterSuccessKeepsTheOldResult)
{
    Calculate(u"1", u"+", u"2");
    // "x" is refused during conversion, so the 3 from the first calculation has to stay beside the
    // new message.
    Calculate(u"x", u"+", u"2");
    EXPECT_EQ(FView.FCalcResult, u"3");
    EXPECT_TRUE(FView.FErrorBox.FVisible);
    EXPECT_EQ(FView.FErrorBox.FText, u"Error: ''x'' is not a valid integer value");
}

TEST_F(Presenter, SuccessAfterFailureHidesTheOldMessage)
{
    Calculate(u"10", u"/", u"0");
    Calculate(u"10", u"/", u"4");
    EXPECT_EQ(FView.FCalcResult, u"2.50");
    EXPECT_FALSE(FView.FErrorBox.FVisible);
    // Success only hides the box; the old text stays in it, unseen, until the next failure
    // replaces it.
    EXPECT_EQ(FView.FErrorBox.FText, u"Error: Div by 0");
}

TEST_F(Presenter, QuotientUsesTheDecimalSeparator)
{
    // The settings are shared beyond this test, so they are put back before the check and later
    // tests see the usual separator.
    const TFormatSettings Saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    Calculate(u"10", u"/", u"3");
    FormatSettings() = Saved;
    EXPECT_EQ(FView.FCalcResult, u"3,33");
}

// Further triads over the fake windows: their own log, so the opener's log shows that its own
// triad is left alone.
class AnotherTriad : public Presenter {
protected:
    TCallLog FWindowLog;
    // Built on FWindowLog, which must therefore be declared before it.
    TFakeTriadWindows FWindows{FWindowLog};
};

TEST_F(AnotherTriad, MakesInitialisesShowsAndFreesItsWindow)
{
    // The fixture's own presenter is alive throughout, so the test compares before with after
    // instead of expecting zero.
    const auto Before = test::LiveByClass();
    FLog.Clear();
    FView.FPresenter->OpenAnotherTriad();
    TCalls Expected{"Window.Create"};
    // Kept in a variable because begin and end must come from the same vector; two calls to
    // InitViewCalls would give two.
    const TCalls Initialised = InitViewCalls();
    Expected.insert(Expected.end(), Initialised.begin(), Initialised.end());
    Expected.insert(Expected.end(), {"View.ShowModal", "Window.Destroy"});
    EXPECT_EQ(FWindowLog.Calls(), Expected);
    EXPECT_EQ(FLog.Calls(), TCalls{});
    EXPECT_EQ(FWindows.Open(), 0);
    // The new presenter and its service are gone with the window.
    EXPECT_EQ(test::LiveByClass(), Before);
}

TEST_F(AnotherTriad, ComputesOnItsOwnAndNestsClosingInReverseOrder)
{
    FView.FCalcResult = u"earlier";
    std::vector<int> OpenWhenClosing;
    // Each window calculates 1 + 2 on its own and opens another while fewer than three are open.
    // The third finds three open and opens none.
    FWindows.WhileShown = [this, &OpenWhenClosing](TFakeCalculatorView& Window) {
        Window.FFirstOperand = u"1";
        Window.FSecondOperand = u"2";
        Window.FPresenter->DoCalc();
        EXPECT_EQ(Window.FCalcResult, u"3");
        if (FWindows.Open() < 3) {
            Window.FPresenter->OpenAnotherTriad();
        }
        // Reached only after the nested window has closed: the third notes 3, the second 2, the
        // first 1.
        OpenWhenClosing.push_back(FWindows.Open());
    };
    FView.FPresenter->OpenAnotherTriad();
    EXPECT_EQ(OpenWhenClosing, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(FWindows.Open(), 0);
    EXPECT_EQ(FView.FCalcResult, u"earlier");
}

// A step of opening a further triad that is made to fail. WindowMade is false when creating the
// window is that step, as there is then nothing to destroy.
struct TTriadFailureCase {
    const char* Name;
    std::string FailingCall;
    bool WindowMade;
};

class AnotherTriadFailure : public AnotherTriad, public ::testing::WithParamInterface<TTriadFailureCase> {};

TEST_P(AnotherTriadFailure, FreesWhatItMadeAndPassesTheFailureOn)
{
    const TTriadFailureCase& Case = GetParam();
    const auto Before = test::LiveByClass();
    FLog.Clear();
    FWindowLog.FailOn(Case.FailingCall, std::make_exception_ptr(Exception(u"planted")));
    try {
        FView.FPresenter->OpenAnotherTriad();
        // Records the failure and leaves the test at once, so the checks below run only after the
        // exception was caught.
        FAIL() << "the failure did not reach the caller";
    } catch (const Exception& Failure) {
        EXPECT_EQ(Failure.Message(), u"planted");
    }
    // With a window made, destroying it must be the last thing logged; with none, the failed
    // creation itself is.
    EXPECT_EQ(FWindowLog.Calls().back(), Case.WindowMade ? "Window.Destroy" : "Window.Create");
    EXPECT_EQ(FWindows.Open(), 0);
    EXPECT_EQ(test::LiveByClass(), Before);
    // Unlike DoCalc, OpenAnotherTriad does not put the failure in the opener's error box: it
    // reaches the caller, and the opener's view is not called at all.
    EXPECT_EQ(FLog.Calls(), TCalls{});
}

// View.Error comes late in the initialisation, when the new view already holds its presenter, so
// that case also covers undoing a half-finished triad.
INSTANTIATE_TEST_SUITE_P(Steps, AnotherTriadFailure,
                         ::testing::Values(TTriadFailureCase{"MakingTheWindow", "Window.Create", false},
                                           TTriadFailureCase{"InitialisingIt", "View.Error", true},
                                           TTriadFailureCase{"ShowingIt", "View.ShowModal", true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Stands outside the fixture, whose SetUp would already have built a presenter over the view.
TEST(PresenterConstruction, FailedInitViewTakesBackTheViewsReference)
{
    TCallLog Log;
    TFakeCalculatorService Service(Log);
    TFakeCalculatorView View(Log);
    // View.Error is called after SetPresenter(this), so the view holds a reference when the
    // constructor fails. The language then frees the object whatever its count, and a reference
    // left in the view would point at freed memory.
    Log.FailOn("View.Error", std::make_exception_ptr(Exception(u"no error box")));
    try {
        (void)Make<TCalculatorPresenter>(Query<ICalculatorView>(&View), Query<ICalculatorService>(&Service));
        FAIL() << "the presenter was built over a view without an error box";
    } catch (const Exception& Failure) {
        EXPECT_EQ(Failure.Message(), u"no error box");
    }
    EXPECT_EQ(View.FPresenter, nullptr);
    // Giving the reference back is the last call, made after the failure and before the exception
    // leaves the constructor.
    EXPECT_EQ(Log.Calls().back(), "View.SetPresenter(empty)");
    EXPECT_EQ(LivePresenters(), 0);
}

TEST(PresenterConstruction, NeedsBothCollaborators)
{
    TCallLog Log;
    TFakeCalculatorService Service(Log);
    TFakeCalculatorView View(Log);
    // The empty reference is refused in construction with an EArgumentException, not later as an
    // access violation on first use.
    EXPECT_THROW((void)Make<TCalculatorPresenter>(Ref<ICalculatorView>(), Query<ICalculatorService>(&Service)),
                 EArgumentException);
    EXPECT_THROW((void)Make<TCalculatorPresenter>(Query<ICalculatorView>(&View), Ref<ICalculatorService>()),
                 EArgumentException);
    // Both collaborators are checked before either is used: even the valid view in the second case
    // gets no SetPresenter, so there is nothing to take back.
    EXPECT_EQ(Log.Calls(), TCalls{});
    EXPECT_EQ(LivePresenters(), 0);
}

} // namespace
} // namespace quenby
