// TfrmCalculatorView: the calculator window, the passive view of one triad. It hands out the
// raw operand texts and two widget adapters, writes the texts it is given and forwards its two
// button clicks to its presenter. Its layout comes from CalculatorViewU.ui.
#pragma once

#include "calculator/CalculatorViewIntfU.h"
#include "runtime/LiveObjects.h"
#include "runtime/NoRefCountObject.h"

#include <QWidget>

#include <memory>

class QCloseEvent;
class QEventLoop;
class QShowEvent;

// Generated from CalculatorViewU.ui; only the window's source file sees its definition.
namespace Ui {
class frmCalculatorView;
}

namespace quenby {

// Not counted: whoever creates the window destroys it, and references to its ICalculatorView
// never keep it alive.
class TfrmCalculatorView : public QWidget, public TNoRefCount<ICalculatorView> {
public:
    // Builds the controls from the layout, then runs FormCreate. AOwner is a Qt parent (none for
    // a window of its own).
    explicit TfrmCalculatorView(QWidget* AOwner = nullptr);
    ~TfrmCalculatorView() override;

    // Shows the window application-modal and runs a nested event loop until it closes; answers
    // the modal result, mrCancel when closed by the title bar.
    int32_t ShowModal() override;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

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
    void RefuseMaximise(Qt::WindowState State);

    // The controls of the layout; Qt parenting owns them, this only names them.
    const std::unique_ptr<Ui::frmCalculatorView> FUi;
    Ref<IGUIEdit> IError;
    Ref<IGUISelectableList> IOperators;
    Ref<ICalculatorPresenter> FPresenter;

    // The result ShowModal answers; 0 until the window closes.
    int32_t FModalResult = 0;
    // The loop ShowModal runs while the window is shown modally.
    QEventLoop* FModalLoop = nullptr;
    TLiveObjects::TMark<TfrmCalculatorView> FLiveMark;
};

} // namespace quenby
