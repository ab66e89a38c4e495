/*
 * Answers a presenter's calls from a script: getters record the call and convert the matched
 * answer, raising EMockException if there is none, while the recording setters need no answer.
 */
#include "CalculatorViewMockU.h"

namespace quenby {

std::u16string TCalculatorViewMock::FirstOperand() { return AddCall(u"FirstOperand").ReturnValue().AsText(); }

std::u16string TCalculatorViewMock::SecondOperand() { return AddCall(u"SecondOperand").ReturnValue().AsText(); }

// The text is dropped, so an expectation that lists a parameter here fails in Verify, one expected
// value against none recorded.
void TCalculatorViewMock::SetFirstOperand(const std::u16string&) { AddCall(u"SetFirstOperand"); }

void TCalculatorViewMock::SetSecondOperand(const std::u16string&) { AddCall(u"SetSecondOperand"); }

Ref<IGUISelectableList> TCalculatorViewMock::GetOperator()
{
    return Query<IGUISelectableList>(AddCall(u"GetOperator").ReturnValueAsInterface());
}

void TCalculatorViewMock::SetCalcResult(const std::u16string& Value) { AddCall(u"SetCalcResult").WithParams({Value}); }

void TCalculatorViewMock::SetCalcResultReadOnly(bool) { AddCall(u"SetCalcResultReadOnly"); }

Ref<IGUIEdit> TCalculatorViewMock::Error() { return Query<IGUIEdit>(AddCall(u"Error").ReturnValueAsInterface()); }

void TCalculatorViewMock::SetPresenter(const Ref<ICalculatorPresenter>&) {}

// No defined result: nothing shows a mock.
int32_t TCalculatorViewMock::ShowModal() { return 0; }

} // namespace quenby
