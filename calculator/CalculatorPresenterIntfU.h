// ICalculatorPresenter: the behaviour behind one calculator view, reached by the view's two
// commands.
#pragma once

#include "runtime/Interface.h"

namespace quenby {

class ICalculatorPresenter : public IInterface {
public:
    static constexpr TGUID IID = "{11A1B1FE-FFFD-4F17-96E3-FC16DA6B398B}"_guid;

    // Computes from the view's operands and operator and writes the result, or "Error: " and the
    // failure's message, into the view. Never fails towards the caller for an Exception.
    virtual void DoCalc() = 0;
    // Opens an independent calculator in a modal window; returns when that window has closed.
    virtual void OpenAnotherTriad() = 0;

protected:
    ~ICalculatorPresenter() = default;
};

} // namespace quenby
