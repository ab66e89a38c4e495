// The four mocks: the label and arguments each operation records, the answers of the getters,
// and the contracts they answer for without counting.
#include "common/CommonTypes.h"
#include "runtime/FailureKinds.h"
#include "runtime/InterfacedObject.h"
#include "runtime/Utf.h"
#include "tests/verification/FailureMessages.h"
#include "verification/MockObjects/CalculatorServiceMockU.h"
#include "verification/MockObjects/CalculatorViewMockU.h"
#include "verification/MockObjects/EditIntfMockU.h"
#include "verification/MockObjects/SelectableListIntfMockU.h"
#include "verification/MockPack/MockExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quenby {
namespace {

// The description of the only call a mock has recorded, read from the "Called: " part of the
// report of a Verify that expected nothing.
std::u16string RecordedCall(TMock& Mock)
{
    // Works only on a mock that holds no expectation: the recorded call is then one too many,
    // Verify fails, and its message carries the report. Verify also empties the mock, so asking
    // twice finds nothing the second time.
    const std::u16string Text = VerifyMessage(Mock);
    // The marker takes in the line break and the two-space indent before the first listed call, so
    // what follows it is the bare call. "Called: \n  DoSum(1, 2)" gives "DoSum(1, 2)".
    const std::u16string Marker = u"Called: \n  ";
    const std::size_t At = Text.find(Marker);
    // A Verify that passes gives an empty message without the marker, and the fallback text then
    // shows up in the failed comparison. The substring runs to the end of the report, so a second
    // recorded call would be included and break the comparison too.
    return At == std::u16string::npos ? u"(nothing recorded)" : Text.substr(At + Marker.size());
}

// A getter called with nothing scripted records its call and arguments, then fails.
template <class Call>
void Unanswered(Call Getter)
{
    // The exception ends here, so the lambda that called the getter can go on and return its mock
    // for the record to be read.
    EXPECT_THROW(Getter(), EMockException);
}

// One mock for each contract, passed as a group so that a case can pick the one it calls. They are
// plain members and live exactly as long as the struct, whatever references are handed out to
// them.
struct TMocks {
    TGUIEditMock Edit;
    TGUISelectableListMock List;
    TCalculatorServiceMock Service;
    TCalculatorViewMock View;
};

class MockObjects : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so scripts and records never carry
    // over from one test or table row to the next.
    TMocks F;
};

struct TRecordCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Name;
    // Makes one call and answers the mock it was made on.
    std::function<TMock&(TMocks&)> Call;
    // The call as a report writes it: text in single quotes, flags as True or False, numbers bare,
    // arguments parted by a comma and a space. A call recorded without arguments is its label
    // alone, without brackets.
    std::u16string Recorded;
};

// MockObjects already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class MockRecords : public MockObjects, public testing::WithParamInterface<TRecordCase> {};

TEST_P(MockRecords, RecordsLabelAndArguments)
{
    // The returned reference points into F, so the record is read from the very mock the lambda
    // called.
    TMock& Mock = GetParam().Call(F);
    // Both sides are turned into UTF-8 so that a failed comparison prints as readable text.
    EXPECT_EQ(ToUtf8(GetParam().Recorded), ToUtf8(RecordedCall(Mock)));
}

// Each lambda states TMock& as its return type. Left to deduction it would return by value, and
// the test would not be reading the fixture's own mock. A row makes exactly one call, since
// RecordedCall expects a single entry. Setters are called directly, while getters go through
// Unanswered because they throw when nothing is scripted.
INSTANTIATE_TEST_SUITE_P(Operations, MockRecords,
                         testing::Values(TRecordCase{"EditSetText",
                                                     [](TMocks& M) -> TMock& {
                                                         M.Edit.SetText(u"Error: x");
                                                         return M.Edit;
                                                     },
                                                     u"SetText('Error: x')"},
                                         TRecordCase{"EditSetReadOnly",
                                                     [](TMocks& M) -> TMock& {
                                                         M.Edit.SetReadOnly(true);
                                                         return M.Edit;
                                                     },
                                                     u"SetReadOnly(True)"},
                                         TRecordCase{"EditSetVisible",
                                                     [](TMocks& M) -> TMock& {
                                                         M.Edit.SetVisible(false);
                                                         return M.Edit;
                                                     },
                                                     u"SetVisible(False)"},
                                         TRecordCase{"EditSetTextAsinteger",
                                                     [](TMocks& M) -> TMock& {
                                                         M.Edit.SetTextAsinteger(-5);
                                                         return M.Edit;
                                                     },
                                                     u"SetTextAsinteger(-5)"},
                                         TRecordCase{"EditGetTextAsFloat",
                                                     [](TMocks& M) -> TMock& {
                                                         Unanswered([&] { M.Edit.GetTextAsFloat(); });
                                                         return M.Edit;
                                                     },
                                                     u"GetTextAsFloat"},
                                         TRecordCase{"ListSetText",
                                                     [](TMocks& M) -> TMock& {
                                                         M.List.SetText(u"Add");
                                                         return M.List;
                                                     },
                                                     u"SetText('Add')"},
                                         TRecordCase{"ListSetValue",
                                                     [](TMocks& M) -> TMock& {
                                                         M.List.SetValue(u"+");
                                                         return M.List;
                                                     },
                                                     u"SetValue('+')"},
                                         TRecordCase{"ListAddPairRecordsNoArguments",
                                                     [](TMocks& M) -> TMock& {
                                                         // Key and caption are dropped from the record. An
                                                         // expectation for AddPair should therefore name only
                                                         // the label, because expected arguments never match
                                                         // a call recorded without any.
                                                         M.List.AddPair(u"+", u"Add");
                                                         return M.List;
                                                     },
                                                     u"AddPair"},
                                         TRecordCase{"ListClear",
                                                     [](TMocks& M) -> TMock& {
                                                         M.List.Clear();
                                                         return M.List;
                                                     },
                                                     u"Clear"},
                                         TRecordCase{"ListGetSelected",
                                                     [](TMocks& M) -> TMock& {
                                                         Unanswered([&] { M.List.GetSelected(); });
                                                         return M.List;
                                                     },
                                                     u"GetSelected"},
                                         TRecordCase{"ServiceDoSumOperandsInOrder",
                                                     [](TMocks& M) -> TMock& {
                                                         // The operands differ so that a swap would show:
                                                         // recorded the wrong way round, this would read
                                                         // DoSum(2, 1).
                                                         Unanswered([&] { M.Service.DoSum(1, 2); });
                                                         return M.Service;
                                                     },
                                                     u"DoSum(1, 2)"},
                                         TRecordCase{"ServiceDoDiffOperandsInOrder",
                                                     [](TMocks& M) -> TMock& {
                                                         // Here the larger operand comes first, so a record
                                                         // that sorted its operands would fail as well.
                                                         Unanswered([&] { M.Service.DoDiff(2, 1); });
                                                         return M.Service;
                                                     },
                                                     u"DoDiff(2, 1)"},
                                         TRecordCase{"ServiceDoDivRecordsFloats",
                                                     [](TMocks& M) -> TMock& {
                                                         // One operand has a fraction and the other is whole.
                                                         // The whole one is written as -3, with no decimal
                                                         // part, although the operation takes floats.
                                                         Unanswered([&] { M.Service.DoDiv(10.5L, -3); });
                                                         return M.Service;
                                                     },
                                                     u"DoDiv(10.5, -3)"},
                                         TRecordCase{"ViewSetFirstOperandRecordsNoArguments",
                                                     [](TMocks& M) -> TMock& {
                                                         // The text passed here leaves no trace in the
                                                         // record, so a test can check that the operand was
                                                         // set but not to what.
                                                         M.View.SetFirstOperand(u"0");
                                                         return M.View;
                                                     },
                                                     u"SetFirstOperand"},
                                         TRecordCase{"ViewSetSecondOperandRecordsNoArguments",
                                                     [](TMocks& M) -> TMock& {
                                                         M.View.SetSecondOperand(u"0");
                                                         return M.View;
                                                     },
                                                     u"SetSecondOperand"},
                                         TRecordCase{"ViewSetCalcResult",
                                                     [](TMocks& M) -> TMock& {
                                                         // Unlike the two operand setters, this one does
                                                         // record its text, so a script can check the
                                                         // displayed result.
                                                         M.View.SetCalcResult(u"3.33");
                                                         return M.View;
                                                     },
                                                     u"SetCalcResult('3.33')"},
                                         TRecordCase{"ViewSetCalcResultReadOnlyRecordsNoArguments",
                                                     [](TMocks& M) -> TMock& {
                                                         // The flag is not recorded, whereas SetReadOnly on
                                                         // the edit mock does record its own.
                                                         M.View.SetCalcResultReadOnly(true);
                                                         return M.View;
                                                     },
                                                     u"SetCalcResultReadOnly"},
                                         TRecordCase{"ViewError",
                                                     [](TMocks& M) -> TMock& {
                                                         // Despite its name this is a getter: it answers an
                                                         // edit box, and so it fails like the others when
                                                         // nothing is scripted.
                                                         Unanswered([&] { M.View.Error(); });
                                                         return M.View;
                                                     },
                                                     u"Error"}),
                         [](const testing::TestParamInfo<TRecordCase>& Info) { return std::string(Info.param.Name); });

// Scripts an answer under each getter's label and then calls the getters in the same order. Some
// answers are scripted in another kind than the getter returns, which shows that the conversion
// happens when the answer is read. Verify is not called, so only the answers are checked.
TEST_F(MockObjects, GettersAnswerTheScriptedValueInTheirType)
{
    F.Edit.Expects(u"GetText").Returns(u"abc");
    F.Edit.Expects(u"GetAsInteger").Returns(7);
    F.Edit.Expects(u"GetAsFloat").Returns(2.5L);
    // Scripted as text but read as an integer: "-8" is parsed and comes back as the number -8.
    F.Edit.Expects(u"GetTextAsInteger").Returns(u"-8");
    // A whole number serves a float getter, so 4 comes back as 4.0L.
    F.Edit.Expects(u"GetTextAsFloat").Returns(4);
    EXPECT_EQ(u"abc", F.Edit.GetText());
    EXPECT_EQ(7, F.Edit.GetAsInteger());
    EXPECT_EQ(2.5L, F.Edit.GetAsFloat());
    EXPECT_EQ(-8, F.Edit.GetTextAsInteger());
    EXPECT_EQ(4.0L, F.Edit.GetTextAsFloat());

    F.List.Expects(u"GetText").Returns(u"Add");
    F.List.Expects(u"GetValue").Returns(u"+");
    EXPECT_EQ(u"Add", F.List.GetText());
    EXPECT_EQ(u"+", F.List.GetValue());

    F.Service.Expects(u"DoDiff").Returns(-1);
    F.Service.Expects(u"DoMul").Returns(20);
    // The quotient has no exact binary form. The comparison below is exact, so it holds only if
    // the value passes through the mock without being rounded again, for instance by way of text.
    F.Service.Expects(u"DoDiv").Returns(10.0L / 3.0L);
    EXPECT_EQ(-1, F.Service.DoDiff(1, 2));
    EXPECT_EQ(20, F.Service.DoMul(10, 2));
    EXPECT_EQ(10.0L / 3.0L, F.Service.DoDiv(10, 3));

    // The leading space has to survive, which shows that a text answer is handed over untrimmed.
    F.View.Expects(u"FirstOperand").Returns(u" 1");
    // A number scripted for a text getter is written out, so 2 is answered as "2".
    F.View.Expects(u"SecondOperand").Returns(2);
    EXPECT_EQ(u" 1", F.View.FirstOperand());
    EXPECT_EQ(u"2", F.View.SecondOperand());
}

TEST_F(MockObjects, GetterWithNothingScriptedFailsAndIsStillRecorded)
{
    // The message names the label that was called, which tells the reader of a failed test which
    // answer the script lacks.
    EXPECT_EQ(u"Function 'FirstOperand' was called but no return value has been set.",
              RaisedMessage<EMockException>([this] { (void)F.View.FirstOperand(); }));
    // The call is recorded before the missing answer is noticed, so the exception does not remove
    // it from the report.
    EXPECT_EQ(u"FirstOperand", RecordedCall(F.View));
}

TEST_F(MockObjects, InterfaceGettersAskTheScriptedObjectForTheirContract)
{
    // Keep this reference until the last call that answers it. Scripting takes no count of its
    // own, so the pair would be gone if only the script pointed to it.
    const Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(u"/", u"div");
    F.List.Expects(u"GetSelected").Returns(Pair);
    // The temporary reference ends with this statement, but the list mock behind it is a fixture
    // member and is still there when GetOperator answers it.
    F.View.Expects(u"GetOperator").Returns(Query<IGUISelectableList>(&F.List));
    F.View.Expects(u"Error").Returns(Query<IGUIEdit>(&F.Edit));
    EXPECT_EQ(u"/", F.List.GetSelected()->GetKey());
    EXPECT_EQ(Query<IGUISelectableList>(&F.List), F.View.GetOperator());
    // This call uses up the first expectation for Error, so the one scripted below answers the
    // next call.
    EXPECT_EQ(Query<IGUIEdit>(&F.Edit), F.View.Error());

    // Scripted with an object that is no edit box.
    F.View.Expects(u"Error").Returns(Query<IGUISelectableList>(&F.List));
    // An answer was scripted, so this is not the missing-answer failure. The getter asks the
    // object for IGUIEdit, the list mock does not provide it, and the cast fails.
    EXPECT_THROW((void)F.View.Error(), EIntfCastError);
}

TEST_F(MockObjects, SetPresenterAndShowModalLeaveNoRecord)
{
    // The least that satisfies the contract. The bodies are empty because the test only hands the
    // object over.
    class TIdlePresenter final : public TInterfaced<ICalculatorPresenter> {
        void DoCalc() override {}
        void OpenAnotherTriad() override {}
    };
    F.View.SetPresenter(Make<TIdlePresenter>());
    (void)F.View.ShowModal();
    // Nothing was expected, so Verify passes only if nothing was recorded. Had either call left an
    // entry, it would fail with more calls than expectations.
    EXPECT_NO_THROW(F.View.Verify(u"CalculatorView"));
}

TEST_F(MockObjects, AnswerForTheirContractAndIInterfaceWithoutCounting)
{
    const Ref<IGUIEdit> Edit = Query<IGUIEdit>(&F.Edit);
    // The constant -1 shows that no count is kept, so releasing a reference never destroys the
    // mock. That is what lets mocks be fixture members or locals.
    EXPECT_EQ(-1, Edit->AddRef());
    EXPECT_EQ(-1, Edit->Release());
    EXPECT_TRUE(TryQuery<IInterface>(&F.Edit));
    // The edit mock does not answer for this interface, so code given the mock has to ask for
    // IGUIEdit itself.
    EXPECT_FALSE(TryQuery<IGUIBaseInterface>(&F.Edit));
    EXPECT_FALSE(TryQuery<IGUIEdit>(&F.List));
    EXPECT_TRUE(TryQuery<ICalculatorService>(&F.Service));
    EXPECT_TRUE(TryQuery<ICalculatorView>(&F.View));
    // The view is handed a presenter through SetPresenter, but it does not answer for the
    // presenter's contract on its behalf.
    EXPECT_FALSE(TryQuery<ICalculatorPresenter>(&F.View));
}

} // namespace
} // namespace quenby
