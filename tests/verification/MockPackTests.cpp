// The mock pack on its own: how values compare and convert, how calls are matched to
// expectations, and what Verify reports.
#include "common/CommonTypes.h"
#include "runtime/FailureKinds.h"
#include "runtime/FormatSettings.h"
#include "runtime/Utf.h"
#include "tests/verification/FailureMessages.h"
#include "verification/MockObjects/EditIntfMockU.h"
#include "verification/MockObjects/SelectableListIntfMockU.h"
#include "verification/MockPack/Mock.h"
#include "verification/MockPack/MockExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quenby {
namespace {

// ---- values ----

struct TEqualityCase {
    const char* Name;
    // Both operands are built in the table by implicit conversion from plain literals, so a row
    // also fixes which kind of value each literal becomes.
    TMockValue A;
    TMockValue B;
    bool Equal;
};

class MockValueEquality : public testing::TestWithParam<TEqualityCase> {};

TEST_P(MockValueEquality, ComparesByValue)
{
    // Compared both ways round, because the operands may be of different kinds and the result must
    // not depend on which one stands on the left.
    EXPECT_EQ(GetParam().Equal, GetParam().A == GetParam().B);
    EXPECT_EQ(GetParam().Equal, GetParam().B == GetParam().A);
}

// Whole numbers and floats compare as numbers, so 10 equals 10.0L. The other mixed pairs here are
// unequal even when they look alike, such as u"10" and 10, or true and 1. A default-built value
// and nullptr are the same null, which differs from zero and from empty text. Null acts as a
// wildcard only in argument matching, not in this comparison.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MockValueEquality,
    testing::Values(TEqualityCase{"WholeEqualsSameFloat", 10, 10.0L, true},
                    TEqualityCase{"WholeDiffersFromFraction", 10, 10.5L, false},
                    TEqualityCase{"NegativeWholes", -1, -1, true}, TEqualityCase{"TextIsNoNumber", u"10", 10, false},
                    TEqualityCase{"TextCaseSensitive", u"Add", u"add", false},
                    TEqualityCase{"SameText", u"Add", u"Add", true}, TEqualityCase{"FlagIsNoNumber", true, 1, false},
                    TEqualityCase{"SameFlag", false, false, true},
                    TEqualityCase{"NullEqualsNull", TMockValue(), nullptr, true},
                    TEqualityCase{"NullIsNotZero", TMockValue(), 0, false},
                    TEqualityCase{"NullIsNotEmptyText", TMockValue(), u"", false}),
    [](const testing::TestParamInfo<TEqualityCase>& Info) { return std::string(Info.param.Name); });

TEST(MockValue, InterfacesEqualWhenTheyAreOneObject)
{
    TGUIEditMock Edit;
    TGUIEditMock Other;
    // The two references have different interface types and need not hold the same address, so
    // equality has to be decided by the object behind them.
    EXPECT_EQ(TMockValue(Query<IGUIEdit>(&Edit)), TMockValue(Query<IInterface>(&Edit)));
    // Two mocks of one class are still two objects, so an equal type is not enough.
    EXPECT_FALSE(TMockValue(Query<IGUIEdit>(&Edit)) == TMockValue(Query<IGUIEdit>(&Other)));
    EXPECT_FALSE(TMockValue(Query<IGUIEdit>(&Edit)) == TMockValue());
}

TEST(MockValue, ConvertsForTheGetters)
{
    EXPECT_EQ(u"12", TMockValue(12).AsText());
    EXPECT_EQ(u"True", TMockValue(true).AsText());
    EXPECT_EQ(-7, TMockValue(u"-7").AsInteger());
    // A float converts to an integer when it has no fraction, as 4.0L does.
    EXPECT_EQ(4, TMockValue(4.0L).AsInteger());
    EXPECT_EQ(10.0L / 3.0L, TMockValue(10.0L / 3.0L).AsExtended());
    EXPECT_EQ(3.0L, TMockValue(3).AsExtended());
    EXPECT_THROW((void)TMockValue(u"abc").AsInteger(), EConvertError);
    // A flag can be written as text, as True above, but it is not accepted as a number.
    EXPECT_THROW((void)TMockValue(true).AsExtended(), EConvertError);
    EXPECT_THROW((void)TMockValue(u"x").AsInterface(), EConvertError);
    // The value is whole but far above 2147483647, the largest 32-bit integer, so the conversion
    // is refused instead of wrapping round to a wrong number.
    EXPECT_THROW((void)TMockValue(1e12L).AsInteger(), EConvertError);
}

TEST(MockValue, FloatTextUsesTheDecimalSeparator)
{
    // FormatSettings() hands out settings that other tests share, so a copy is kept and put back
    // before anything is checked.
    const TFormatSettings Saved = FormatSettings();
    FormatSettings().DecimalSeparator = u',';
    // The text is made while the comma is in force and kept, so the check can wait until the
    // settings are restored.
    const std::u16string Text = TMockValue(2.5L).AsText();
    FormatSettings() = Saved;
    EXPECT_EQ(u"2,5", Text);
    EXPECT_EQ(u"2.5", TMockValue(2.5L).Describe());
}

TEST(MockValue, DescribesEachKindForReports)
{
    // Null is described this way because, as an expected argument, it accepts whatever was passed.
    // A report then shows SetText(ignored).
    EXPECT_EQ(u"ignored", TMockValue().Describe());
    // The quotes let a report tell the text '10' from the number 10.
    EXPECT_EQ(u"'abc'", TMockValue(u"abc").Describe());
    EXPECT_EQ(u"-3", TMockValue(-3).Describe());
    EXPECT_EQ(u"False", TMockValue(false).Describe());
}

// ---- matching and verification ----

struct TVerifyCase {
    const char* Name;
    // Runs before Calls on the same new mock, as a test would script its mock before using it.
    std::function<void(TMock&)> Script;
    std::function<void(TMock&)> Calls;
    // The second line of Verify's message, "" when it passes.
    std::u16string Reason;
};

class MockVerify : public testing::TestWithParam<TVerifyCase> {};

TEST_P(MockVerify, ReportsTheFirstMismatch)
{
    // A bare TMock is enough: the rows add calls by hand, so the matching rules are tested apart
    // from what a particular mock records.
    TMock Mock;
    GetParam().Script(Mock);
    GetParam().Calls(Mock);
    const std::u16string Message = VerifyMessage(Mock);
    // Passing needs its own branch, since VerifyMessage then gives an empty string without even
    // the title line.
    if (GetParam().Reason.empty()) {
        EXPECT_EQ(u"", Message);
    } else {
        // Position 0 means the message starts with the title and the reason. The closing line
        // break stops a longer reason line from passing, and the lists that follow are left to the
        // report test below.
        EXPECT_EQ(0U, Message.find(u"Mock\n" + GetParam().Reason + u"\n")) << ToUtf8(Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MockVerify,
    testing::Values(TVerifyCase{"ExactCallsPass",
                                [](TMock& M) {
                                    M.Expects(u"A");
                                    M.Expects(u"B");
                                },
                                [](TMock& M) {
                                    M.AddCall(u"A");
                                    M.AddCall(u"B");
                                },
                                u""},
                    TVerifyCase{"NothingExpectedNothingCalled", [](TMock&) {}, [](TMock&) {}, u""},
                    TVerifyCase{"TooFewCalls",
                                [](TMock& M) {
                                    // The one call made matches A, and B is left over, so the
                                    // failure is about the number of calls.
                                    M.Expects(u"A");
                                    M.Expects(u"B");
                                },
                                [](TMock& M) { M.AddCall(u"A"); }, u"Number of calls < expectations."},
                    TVerifyCase{"TooManyCalls", [](TMock& M) { M.Expects(u"A"); },
                                [](TMock& M) {
                                    // The first call uses up the only expectation, so the second
                                    // is one too many even though its label is the expected one.
                                    M.AddCall(u"A");
                                    M.AddCall(u"A");
                                },
                                u"Number of calls > expectations."},
                    TVerifyCase{"CallWithoutAnyExpectation", [](TMock&) {}, [](TMock& M) { M.AddCall(u"A"); },
                                u"Number of calls > expectations."},
                    TVerifyCase{"OtherOrder",
                                [](TMock& M) {
                                    // Both sides hold two entries, so the totals agree and only
                                    // the order is wrong. The first recorded call, B, meets the
                                    // expected A and is the one reported.
                                    M.Expects(u"A");
                                    M.Expects(u"B");
                                },
                                [](TMock& M) {
                                    M.AddCall(u"B");
                                    M.AddCall(u"A");
                                },
                                u"Unexpected call to B"},
                    TVerifyCase{"LabelsAreCaseSensitive", [](TMock& M) { M.Expects(u"Clear"); },
                                [](TMock& M) { M.AddCall(u"clear"); }, u"Unexpected call to clear"},
                    TVerifyCase{"CountOfFourTakesFourCalls", [](TMock& M) { M.Expects(u"AddPair", 4); },
                                [](TMock& M) {
                                    // A count of 4 stands for four expectations in a row, each
                                    // taking one call.
                                    for (int I = 0; I < 4; ++I) {
                                        M.AddCall(u"AddPair");
                                    }
                                },
                                u""},
                    TVerifyCase{"CountOfFourRefusesThree",
                                [](TMock& M) {
                                    // This makes five expectations against four calls. The first
                                    // three pairs match, then SetValue meets the fourth AddPair.
                                    // The message names that call and not the shortage, so calls
                                    // are compared position by position before the totals are.
                                    M.Expects(u"AddPair", 4);
                                    M.Expects(u"SetValue");
                                },
                                [](TMock& M) {
                                    for (int I = 0; I < 3; ++I) {
                                        M.AddCall(u"AddPair");
                                    }
                                    M.AddCall(u"SetValue").WithParams({u"+"});
                                },
                                u"Unexpected call to SetValue('+')"},
                    TVerifyCase{"NullArgumentMatchesAny", [](TMock& M) { M.Expects(u"SetText").WithParams({nullptr}); },
                                [](TMock& M) { M.AddCall(u"SetText").WithParams({u"Error: Div by 0"}); }, u""},
                    TVerifyCase{"ArgumentDiffers", [](TMock& M) { M.Expects(u"SetVisible").WithParams({false}); },
                                [](TMock& M) { M.AddCall(u"SetVisible").WithParams({true}); },
                                u"Unexpected call to SetVisible(True)"},
                    TVerifyCase{"WholeArgumentsMatchFloats",
                                [](TMock& M) {
                                    // Scripts may use whole numbers for float arguments: 10 and 3
                                    // equal the recorded 10.0L and 3.0L by the value rules above.
                                    M.Expects(u"DoDiv").WithParams({10, 3});
                                },
                                [](TMock& M) {
                                    M.AddCall(u"DoDiv").WithParams({10.0L, 3.0L});
                                },
                                u""},
                    TVerifyCase{"ArgumentCountDiffers", [](TMock& M) { M.Expects(u"DoSum").WithParams({1}); },
                                [](TMock& M) {
                                    // The first argument matches, but one was expected and two
                                    // were recorded, so the numbers of arguments have to agree as
                                    // well.
                                    M.AddCall(u"DoSum").WithParams({1, 2});
                                },
                                u"Unexpected call to DoSum(1, 2)"},
                    TVerifyCase{"NoExpectedArgumentsMatchAny", [](TMock& M) { M.Expects(u"DoSum"); },
                                [](TMock& M) {
                                    // An expectation without WithParams checks the label only,
                                    // which is different from expecting an empty list of
                                    // arguments.
                                    M.AddCall(u"DoSum").WithParams({1, 2});
                                },
                                u""},
                    TVerifyCase{"ExpectedArgumentsNeedRecordedOnes",
                                [](TMock& M) { M.Expects(u"SetFirstOperand").WithParams({u"0"}); },
                                [](TMock& M) { M.AddCall(u"SetFirstOperand"); },
                                u"Unexpected call to SetFirstOperand"}),
    [](const testing::TestParamInfo<TVerifyCase>& Info) { return std::string(Info.param.Name); });

TEST(MockVerify, ReportListsExpectedAndRecordedCalls)
{
    TGUISelectableListMock List;
    List.Expects(u"Clear");
    // The call made below fills only one of these two places, so SetValue arrives where the second
    // AddPair is due.
    List.Expects(u"AddPair", 2);
    List.Expects(u"SetText").WithParams({nullptr});
    List.Clear();
    List.AddPair(u"+", u"Add");
    List.SetValue(u"+");
    // The lists are complete, not cut at the mismatch: Clear and the first AddPair matched but are
    // still shown. A count of 2 appears as two lines, and the text ends without a line break.
    EXPECT_EQ(u"Mock\nUnexpected call to SetValue('+')\n"
              u"Expected: \n  Clear\n  AddPair\n  AddPair\n  SetText(ignored)\n"
              u"Called: \n  Clear\n  AddPair\n  SetValue('+')",
              VerifyMessage(List));
}

TEST(MockVerify, BothListsAreEmptyAfterVerifyEitherWay)
{
    TMock Mock;
    Mock.Expects(u"A");
    Mock.AddCall(u"B");
    EXPECT_NE(u"", VerifyMessage(Mock));
    // The failed Verify above emptied both lists. Had the expectation for A stayed, this would
    // report too few calls.
    EXPECT_EQ(u"", VerifyMessage(Mock));

    Mock.Expects(u"A");
    Mock.AddCall(u"A");
    EXPECT_EQ(u"", VerifyMessage(Mock));
    // The expectation met before was cleared with its call, so the same call is now one without an
    // expectation.
    Mock.AddCall(u"A");
    EXPECT_EQ(0U, VerifyMessage(Mock).find(u"Mock\nNumber of calls > expectations."));
}

TEST(MockVerify, VerifyEndsWithTheVirtualReset)
{
    // Counts how often Verify reaches the reset through the virtual call, which is how a derived
    // mock can add clearing of its own.
    struct TCountingMock : TMock {
        int Resets = 0;
        void ResetMockData() override
        {
            ++Resets;
            // The override replaces the base version, so it has to call it for the mock's own data
            // to be reset.
            TMock::ResetMockData();
        }
    };
    TCountingMock Mock;
    Mock.Verify(u"passes");
    Mock.AddCall(u"A");
    EXPECT_THROW(Mock.Verify(u"fails"), EMockVerifyException);
    // One reset comes from the Verify that passed and one from the Verify that threw, so a failure
    // does not skip it.
    EXPECT_EQ(2, Mock.Resets);
}

// ---- answers ----

TEST(MockAnswers, ExpectationsWithOneLabelAreConsumedInOrder)
{
    TMock Mock;
    // Both calls covered by the count get the same answer. The calls below therefore read 1, 1 and
    // 2, and the fourth finds no expectation left.
    Mock.Expects(u"Get", 2).Returns(1);
    Mock.Expects(u"Get").Returns(2);
    EXPECT_EQ(1, Mock.AddCall(u"Get").ReturnValue().AsInteger());
    EXPECT_EQ(1, Mock.AddCall(u"Get").ReturnValue().AsInteger());
    EXPECT_EQ(2, Mock.AddCall(u"Get").ReturnValue().AsInteger());
    // Nothing is left to answer the fourth call, which is recorded all the same.
    EXPECT_EQ(u"Function 'Get' was called but no return value has been set.",
              RaisedMessage<EMockException>([&Mock] { (void)Mock.AddCall(u"Get").ReturnValue(); }));
    // Four calls were recorded against three expectations, so the unanswered call still counts.
    EXPECT_EQ(0U, VerifyMessage(Mock).find(u"Mock\nNumber of calls > expectations."));
}

TEST(MockAnswers, AnExpectationWithoutReturnsAnswersNothing)
{
    TMock Mock;
    Mock.Expects(u"FirstOperand");
    // The label matches, yet a matching expectation is not an answer: without Returns, reading the
    // value fails just as it does when nothing was expected.
    EXPECT_THROW((void)Mock.AddCall(u"FirstOperand").ReturnValue(), EMockException);
    EXPECT_THROW((void)Mock.AddCall(u"Other").ReturnValueAsInterface(), EMockException);
}

TEST(MockAnswers, RaisingExpectationRaisesItsClassWithAnEmptyMessageAndKeepsTheCall)
{
    TMock Mock;
    // When both are scripted the exception wins, and the value set by Returns is never handed out.
    Mock.Expects(u"DoDiv").Raises<EDivByZero>().Returns(1);
    // AddCall itself throws, without ReturnValue being asked, so an operation that returns nothing
    // can be scripted to fail too.
    EXPECT_EQ(u"", RaisedMessage<EDivByZero>([&Mock] { Mock.AddCall(u"DoDiv"); }));
    // Verify passes only because the call was recorded before the exception left AddCall.
    // Otherwise one expectation would remain unmet.
    EXPECT_EQ(u"", VerifyMessage(Mock));
}

TEST(MockAnswers, InterfaceAnswerIsThePlainScriptedReference)
{
    TMock Mock;
    const Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(u"+", u"add");
    Mock.Expects(u"GetSelected").Returns(Pair);
    // The answer is a plain pointer that owns nothing and stays valid only while Pair, or some
    // other reference, keeps the object alive.
    IInterface* Answer = Mock.AddCall(u"GetSelected").ReturnValueAsInterface();
    // Query makes a counted reference of its own, but it is a temporary and is released when this
    // statement ends, so it does not disturb the count checked next.
    EXPECT_EQ(Pair.Get(), Query<ISSKeyValue>(Answer).Get());
    // Pair is still the only counted reference: scripting took none.
    EXPECT_EQ(2, Pair->AddRef());
    // Takes back the reference added by hand in the check above. Without it the count would not
    // reach zero when Pair goes out of scope, and the object would leak.
    Pair->Release();
}

// ---- refused scripts ----

TEST(MockScript, RefusesAnExpectationWithoutLabelOrCount)
{
    TMock Mock;
    EXPECT_THROW(Mock.Expects(u""), EMockException);
    EXPECT_THROW(Mock.Expects(u"A", 0), EMockException);
    // The refused calls must leave no half-made expectation behind, or Verify would report too few
    // calls.
    EXPECT_EQ(u"", VerifyMessage(Mock));
}

TEST(MockScript, RefusesArgumentKindsItCannotHoldByNumber)
{
    TMock Mock;
    int Number = 0;
    // The leading 1 is an accepted kind, so the message is about the pointer after it. In C++ a
    // pointer converts to bool, so without the refusal it could slip in as the flag True.
    EXPECT_EQ(u"invalid data type 6", RaisedMessage<EMockException>([&] {
                  Mock.Expects(u"A").WithParams({1, &Number});
              }));
    // Text has to be written as a u"" literal. A narrow one is refused under a number of its own,
    // so the message tells the two mistakes apart.
    EXPECT_EQ(u"invalid data type 7",
              RaisedMessage<EMockException>([&] { Mock.Expects(u"A").WithParams({"narrow"}); }));
}

} // namespace
} // namespace quenby
