#include "CalculatorPresenterU.h"

#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorServiceU.h"
#include "calculator/TriadWindow.h"
#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"

namespace quenby {

namespace {

ICalculatorView* Required(const Ref<ICalculatorView>& View)
{
    if (!View) {
        throw EArgumentException(u"A presenter needs a view");
    }
    return View.Get();
}

const Ref<ICalculatorService>& Required(const Ref<ICalculatorService>& Service)
{
    if (!Service) {
        throw EArgumentException(u"A presenter needs a service");
    }
    return Service;
}

} // namespace

TCalculatorPresenter::TCalculatorPresenter(const Ref<ICalculatorView>& CalculatorView,
                                           const Ref<ICalculatorService>& CalculatorService)
    : FCalculatorView(Required(CalculatorView)), FCalculatorService(Required(CalculatorService))
{
    FCalculatorView->SetPresenter(Ref<ICalculatorPresenter>(this));
    try {
        InitView();
    } catch (...) {
        // This object dies with the failure: the view must not keep a reference to it.
        FCalculatorView->SetPresenter(nullptr);
        throw;
    }
}

void TCalculatorPresenter::InitView()
{
    FCalculatorView->SetFirstOperand(u"0");
    FCalculatorView->SetSecondOperand(u"0");
    const Ref<IGUISelectableList> Operators = FCalculatorView->GetOperator();
    Operators->Clear();
    for (const TCalculatorOperator& Operator : CalculatorOperators()) {
        Operators->AddPair(std::u16string(1, Operator.Key), std::u16string(Operator.Shown));
    }
    Operators->SetValue(std::u16string(1, CalculatorOperators().front().Key));
    FCalculatorView->SetCalcResultReadOnly(true);
    const Ref<IGUIEdit> ErrorBox = FCalculatorView->Error();
    ErrorBox->SetReadOnly(true);
    ErrorBox->SetVisible(false);
}

void TCalculatorPresenter::DoCalc()
{
    try {
        const std::u16string Key = FCalculatorView->GetOperator()->GetSelected()->GetKey();
        // Only the first character names the operator, and it is known before any operand is read.
        const TCalculatorOperator* Operator = Key.empty() ? nullptr : FindCalculatorOperator(Key.front());
        if (Operator == nullptr) {
            throw Exception(u"Not valid operator");
        }
        // Two statements, so that the first operand is converted before the second is read.
        const int32_t First = StrToInt(FCalculatorView->FirstOperand());
        const int32_t Second = StrToInt(FCalculatorView->SecondOperand());
        FCalculatorView->SetCalcResult(Operator->Calculate(*FCalculatorService, First, Second));
        FCalculatorView->Error()->SetVisible(false);
    } catch (const Exception& Failure) {
        const Ref<IGUIEdit> ErrorBox = FCalculatorView->Error();
        ErrorBox->SetVisible(true);
        ErrorBox->SetText(u"Error: " + Failure.Message());
    }
}

void TCalculatorPresenter::OpenAnotherTriad()
{
    // Declared before the window so that it is released after the window has been destroyed,
    // whether the window closed normally or something failed while it was built or shown.
    Ref<ICalculatorPresenter> Presenter;
    const TTriadWindow Window = CreateTriadWindow(*FCalculatorView);
    Presenter = Make<TCalculatorPresenter>(Query<ICalculatorView>(Window.Get()), Make<TCalculatorService>());
    Window->ShowModal();
}

} // namespace quenby
