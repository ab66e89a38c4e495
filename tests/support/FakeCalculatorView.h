// TFakeCalculatorView: an ICalculatorView without a window. It keeps what a window would show in
// public fields, owns a fake operator list and error box, and logs every call. Showing it modally
// runs FWhileShown, what a user does in the window before closing it.
#pragma once

#include "calculator/CalculatorViewIntfU.h"
#include "runtime/NoRefCountObject.h"
#include "tests/support/CallLog.h"
#include "tests/support/FakeEdit.h"
#include "tests/support/FakeSelectableList.h"

#include <functional>

namespace quenby {

class TFakeCalculatorView : public TNoRefCount<ICalculatorView> {
public:
    explicit TFakeCalculatorView(TCallLog& Log) : FOperators(Log), FErrorBox(Log), FLog(Log) {}

    std::u16string FirstOperand() override
    {
        FLog.Add("View.FirstOperand");
        return FFirstOperand;
    }
    std::u16string SecondOperand() override
    {
        FLog.Add("View.SecondOperand");
        return FSecondOperand;
    }
    void SetFirstOperand(const std::u16string& Value) override
    {
        FLog.Add("View.SetFirstOperand", Value);
        FFirstOperand = Value;
    }
    void SetSecondOperand(const std::u16string& Value) override
    {
        FLog.Add("View.SetSecondOperand", Value);
        FSecondOperand = Value;
    }
    Ref<IGUISelectableList> GetOperator() override
    {
        FLog.Add("View.GetOperator");
        return Ref<IGUISelectableList>(&FOperators);
    }
    void SetCalcResult(const std::u16string& Value) override
    {
        FLog.Add("View.SetCalcResult", Value);
        FCalcResult = Value;
    }
    void SetCalcResultReadOnly(bool Value) override
    {
        FLog.Add("View.SetCalcResultReadOnly", Value);
        FCalcResultReadOnly = Value;
    }
    Ref<IGUIEdit> Error() override
    {
        FLog.Add("View.Error");
        return Ref<IGUIEdit>(&FErrorBox);
    }
    void SetPresenter(const Ref<ICalculatorPresenter>& APresenter) override
    {
        FLog.Add("View.SetPresenter", APresenter ? "presenter" : "empty");
        FPresenter = APresenter;
    }
    int32_t ShowModal() override
    {
        FLog.Add("View.ShowModal");
        if (FWhileShown) {
            FWhileShown();
        }
        // Closed by its title bar.
        return mrCancel;
    }

    std::u16string FFirstOperand;
    std::u16string FSecondOperand;
    std::u16string FCalcResult = u"untouched";
    bool FCalcResultReadOnly = false;
    TFakeSelectableList FOperators;
    TFakeEdit FErrorBox;
    std::function<void()> FWhileShown;
    // Last, so that the presenter goes before the list and the box it may still name.
    Ref<ICalculatorPresenter> FPresenter;

private:
    TCallLog& FLog;
};

} // namespace quenby
