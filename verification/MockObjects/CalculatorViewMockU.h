// TCalculatorViewMock: stands in for the calculator window. The operand and result setters record
// no arguments except SetCalcResult's text; SetPresenter and ShowModal leave no trace at all, so
// a presenter handing itself to its view is invisible to Verify.
#pragma once

#include "calculator/CalculatorViewIntfU.h"
#include "runtime/NoRefCountObject.h"
#include "verification/MockPack/Mock.h"

namespace quenby {

class TCalculatorViewMock final : public TMock, public TNoRefCount<ICalculatorView> {
public:
    std::u16string FirstOperand() override;
    std::u16string SecondOperand() override;
    void SetFirstOperand(const std::u16string& Value) override;
    void SetSecondOperand(const std::u16string& Value) override;
    // The scripted object, asked for IGUISelectableList.
    Ref<IGUISelectableList> GetOperator() override;
    void SetCalcResult(const std::u16string& Value) override;
    void SetCalcResultReadOnly(bool Value) override;
    // The scripted object, asked for IGUIEdit.
    Ref<IGUIEdit> Error() override;
    // Keeps nothing: the presenter's lifetime is the suite's business.
    void SetPresenter(const Ref<ICalculatorPresenter>& APresenter) override;
    int32_t ShowModal() override;
};

} // namespace quenby
