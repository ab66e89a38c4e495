// ICalculatorView: the passive calculator view. It only shows and collects text and forwards the
// user's two commands to its presenter.
#pragma once

#include "calculator/CalculatorPresenterIntfU.h"
#include "common/GUIControlsIntf.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <string>

namespace quenby {

class ICalculatorView : public IInterface {
public:
    static constexpr TGUID IID = "{471E3657-C6CE-49A3-BCB4-8FA6AF611DAD}"_guid;
    // The modal result of a view closed without one being chosen (by its title bar, say).
    static constexpr int32_t mrCancel = 2;

    // The operand texts exactly as typed, untrimmed.
    virtual std::u16string FirstOperand() = 0;
    virtual std::u16string SecondOperand() = 0;
    virtual void SetFirstOperand(const std::u16string& Value) = 0;
    virtual void SetSecondOperand(const std::u16string& Value) = 0;
    // The same adapter on every call.
    virtual Ref<IGUISelectableList> GetOperator() = 0;
    virtual void SetCalcResult(const std::u16string& Value) = 0;
    virtual void SetCalcResultReadOnly(bool Value) = 0;
    // The same adapter on every call.
    virtual Ref<IGUIEdit> Error() = 0;
    // The view keeps a counted reference and forwards its commands to it; empty clears it.
    virtual void SetPresenter(const Ref<ICalculatorPresenter>& APresenter) = 0;
    // Shows the view modally; answers the modal result when it closes (mrCancel when cancelled).
    virtual int32_t ShowModal() = 0;

protected:
    ~ICalculatorView() = default;
};

} // namespace quenby
