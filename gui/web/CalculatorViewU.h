// TfrmCalculatorView: the calculator window, the passive view of one triad, as a window in the
// page: a <dialog> made from the page's template frmCalculatorView (CalculatorViewU.html, laid
// out by CalculatorViewU.css). It hands out the raw operand texts and two widget adapters,
// writes the texts it is given and forwards its two button clicks to its presenter.
#pragma once

#include "calculator/CalculatorViewIntfU.h"
#include "gui/web/DomElement.h"
#include "gui/web/Listener.h"
#include "runtime/LiveObjects.h"
#include "runtime/NoRefCountObject.h"

#include <cstddef>

namespace quenby {

// Not counted: whoever creates the window destroys it, and references to its ICalculatorView
// never keep it alive.
class TfrmCalculatorView final : public TNoRefCount<ICalculatorView> {
public:
    // Adds the window to the page, hidden, then runs FormCreate. A page has no owner windows.
    explicit TfrmCalculatorView(std::nullptr_t AOwner = nullptr);
    ~TfrmCalculatorView() override;
    TfrmCalculatorView(const TfrmCalculatorView&) = delete;
    TfrmCalculatorView& operator=(const TfrmCalculatorView&) = delete;

    // Shows the window modally over the newest one and runs the program's commands until it
    // closes; answers the modal result, mrCancel when closed by its title bar.
    int32_t ShowModal() override;

    // Shows the window as the program's main window, the focus in the first operand: not modal,
    // so the rest of the page (its link to the tests' page) stays usable, as the desktop's main
    // window leaves the desktop. It hides itself when closed. Closed: it has been, since it was
    // last shown.
    void Show();
    [[nodiscard]] bool Closed() const noexcept { return FModalResult != 0; }

private:
    std::u16string FirstOperand() override;
    std::u16string SecondOperand() override;
    void SetFirstOperand(const std::u16string& Value) override;
    void SetSecondOperand(const std::u16string& Value) override;
    Ref<IGUISelectableList> GetOperator() override;
    void SetCalcResult(const std::u16string& Value) override;
    void SetCalcResultReadOnly(bool Value) override;
    Ref<IGUIEdit> Error() override;
    void SetPresenter(const Ref<ICalculatorPresenter>& APresenter) override;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void CloseClick();

    // The window and its controls, found once in the copy of the template.
    const TDomElement FWindow;
    const TDomElement EditFirstOp;
    const TDomElement EditSecondOp;
    const TDomElement ComboOperators;
    const TDomElement EditResult;
    const TDomElement EditError;
    const TDomElement ErrorAnnouncer;
    const TDomElement Button1;
    const TDomElement Button2;
    const TDomElement CloseButton;
    const TListener Button1Clicked;
    const TListener Button2Clicked;
    const TListener CloseClicked;

    Ref<IGUIEdit> IError;
    Ref<IGUISelectableList> IOperators;
    Ref<ICalculatorPresenter> FPresenter;

    // The result ShowModal answers; 0 while the window is shown.
    int32_t FModalResult = 0;
    TLiveObjects::TMark<TfrmCalculatorView> FLiveMark;
};

} // namespace quenby
