#include "CalculatorViewU.h"

#include "gui/web/Application.h"
#include "gui/web/EditIntf.h"
#include "gui/web/SelectableListIntf.h"

namespace quenby {

namespace {

// Runs a presenter operation for a click. Nothing may unwind through the loop that runs the
// page's commands, so a failure goes to the application object, which shows it; the window stays
// usable.
template <class TAction>
void Guarded(TAction&& Action) noexcept
{
    try {
        Action();
    } catch (const std::exception& Failure) {
        TApplication::HandleException(Failure);
    }
}

} // namespace

TfrmCalculatorView::TfrmCalculatorView(std::nullptr_t /*AOwner*/)
    : FWindow(TDomElement::Instantiate("frmCalculatorView")), EditFirstOp(FWindow.Find("EditFirstOp")),
      EditSecondOp(FWindow.Find("EditSecondOp")), ComboOperators(FWindow.Find("ComboOperators")),
      EditResult(FWindow.Find("EditResult")), EditError(FWindow.Find("EditError")),
      ErrorAnnouncer(FWindow.Find("ErrorAnnouncer")), Button1(FWindow.Find("Button1")),
      Button2(FWindow.Find("Button2")), CloseButton(FWindow.Find("CloseButton")),
      Button1Clicked(Button1, "click", [this] { Button1Click(); }),
      Button2Clicked(Button2, "click", [this] { Button2Click(); }),
      CloseClicked(CloseButton, "click", [this] { CloseClick(); })
{
    FormCreate();
}

TfrmCalculatorView::~TfrmCalculatorView()
{
    // The controls go first; the adapters over them and the presenter are released after, in
    // this order. A presenter released here does not reach back into the window.
    FWindow.Hide();
    FWindow.Remove();
    IError = nullptr;
    IOperators = nullptr;
    FPresenter = nullptr;
}

void TfrmCalculatorView::FormCreate()
{
    IOperators = Make<TGUISelectableList>(ComboOperators);
    IError = Make<TGUIEdit>(EditError, &ErrorAnnouncer);
}

std::u16string TfrmCalculatorView::FirstOperand() { return EditFirstOp.Value(); }

std::u16string TfrmCalculatorView::SecondOperand() { return EditSecondOp.Value(); }

void TfrmCalculatorView::SetFirstOperand(const std::u16string& Value) { EditFirstOp.SetValue(Value); }

void TfrmCalculatorView::SetSecondOperand(const std::u16string& Value) { EditSecondOp.SetValue(Value); }

Ref<IGUISelectableList> TfrmCalculatorView::GetOperator() { return IOperators; }

void TfrmCalculatorView::SetCalcResult(const std::u16string& Value) { EditResult.SetValue(Value); }

void TfrmCalculatorView::SetCalcResultReadOnly(bool Value) { EditResult.SetReadOnly(Value); }

Ref<IGUIEdit> TfrmCalculatorView::Error() { return IError; }

void TfrmCalculatorView::SetPresenter(const Ref<ICalculatorPresenter>& APresenter) { FPresenter = APresenter; }

void TfrmCalculatorView::Show()
{
    FModalResult = 0;
    FWindow.Show(EditFirstOp);
}

int32_t TfrmCalculatorView::ShowModal()
{
    FModalResult = 0;
    FWindow.ShowModal(EditFirstOp);
    TApplication::ProcessCommandsUntil([this] { return Closed(); });
    return FModalResult;
}

// The handlers hold their own reference, so the presenter lives through its operation. Without
// a presenter a click does nothing.
void TfrmCalculatorView::Button1Click()
{
    Guarded([Presenter = FPresenter] {
        if (Presenter) {
            Presenter->DoCalc();
        }
    });
}

void TfrmCalculatorView::Button2Click()
{
    Guarded([Presenter = FPresenter] {
        if (Presenter) {
            Presenter->OpenAnotherTriad();
        }
    });
}

void TfrmCalculatorView::CloseClick()
{
    FModalResult = mrCancel;
    FWindow.Hide();
}

} // namespace quenby
