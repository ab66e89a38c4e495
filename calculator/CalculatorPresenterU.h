// TCalculatorPresenter: all of the behaviour of one calculator triad. It puts its view into the
// starting state, computes through its service on DoCalc, and opens further triads.
#pragma once

#include "calculator/CalculatorPresenterIntfU.h"
#include "calculator/CalculatorServiceIntfU.h"
#include "calculator/CalculatorViewIntfU.h"
#include "runtime/InterfacedObject.h"

namespace quenby {

class TCalculatorPresenter final : public TInterfaced<ICalculatorPresenter> {
public:
    // Hands itself to the view and initialises it. Both collaborators are required.
    TCalculatorPresenter(const Ref<ICalculatorView>& CalculatorView, const Ref<ICalculatorService>& CalculatorService);

private:
    void DoCalc() override;
    void OpenAnotherTriad() override;
    void InitView();

    // Not owning: a view does not count its references and may be destroyed before this
    // presenter, so nothing is ever called on it when the presenter goes.
    ICalculatorView* const FCalculatorView;
    // Declared last so that it is dropped first.
    const Ref<ICalculatorService> FCalculatorService;
};

} // namespace quenby
