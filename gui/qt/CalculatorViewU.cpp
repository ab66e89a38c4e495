#include "CalculatorViewU.h"

#include "gui/qt/Application.h"
#include "gui/qt/EditIntf.h"
#include "gui/qt/SelectableListIntf.h"
#include "gui/qt/WholeTextTip.h"
#include "gui/qt/support/EnterPressesButton.h"
#include "gui/qt/support/QtText.h"
#include "ui_CalculatorViewU.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QShowEvent>
#include <QWindow>

namespace quenby {

namespace {

// Fixed size, minimise and close, no maximise.
constexpr Qt::WindowFlags FrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;

// Screen readers meet each calculator window as a frame named by its title, as any top-level
// window; Qt would announce a plain QWidget as a filler. Qt's accessibility cache owns what
// this makes.
QAccessibleInterface* WindowAccessible(const QString& /*ClassName*/, QObject* Object)
{
    if (auto* Window = dynamic_cast<TfrmCalculatorView*>(Object)) {
        return new QAccessibleWidget(Window, QAccessible::Window);
    }
    return nullptr;
}

// A text longer than its box is shown from its start, sign and all, as the error line shows
// its own (TGUIEdit::SetText): a line edit given a text scrolls to its end.
void ShowFromStart(QLineEdit& Edit, const std::u16string& Value)
{
    Edit.setText(ToQString(Value));
    Edit.setCursorPosition(0);
}

// Runs a presenter operation for a click. Nothing may unwind through Qt's event dispatch, so a
// failure goes to the application object, which shows it; the window stays usable.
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

TfrmCalculatorView::TfrmCalculatorView(QWidget* AOwner)
    : QWidget(AOwner, FrameFlags), FUi(std::make_unique<Ui::frmCalculatorView>())
{
    static const bool Announced = [] {
        QAccessible::installFactory(&WindowAccessible);
        return true;
    }();
    (void)Announced;
    FUi->setupUi(this);
    new TEnterPressesButton(this);
    new TWholeTextTip(this, {FUi->EditResult, FUi->EditError});
    FUi->EditFirstOp->setFocus();
    connect(FUi->Button1, &QPushButton::clicked, this, &TfrmCalculatorView::Button1Click);
    connect(FUi->Button2, &QPushButton::clicked, this, &TfrmCalculatorView::Button2Click);
    FormCreate();
}

TfrmCalculatorView::~TfrmCalculatorView()
{
    // The controls go first; the adapters over them and the presenter are released after, in
    // this order. A presenter released here does not reach back into the window.
    const QObjectList Controls = children();
    qDeleteAll(Controls);
    IError = nullptr;
    IOperators = nullptr;
    FPresenter = nullptr;
}

void TfrmCalculatorView::FormCreate()
{
    IOperators = Make<TGUISelectableList>(FUi->ComboOperators);
    IError = Make<TGUIEdit>(FUi->EditError);
}

std::u16string TfrmCalculatorView::FirstOperand() { return FromQString(FUi->EditFirstOp->text()); }

std::u16string TfrmCalculatorView::SecondOperand() { return FromQString(FUi->EditSecondOp->text()); }

void TfrmCalculatorView::SetFirstOperand(const std::u16string& Value) { ShowFromStart(*FUi->EditFirstOp, Value); }

void TfrmCalculatorView::SetSecondOperand(const std::u16string& Value) { ShowFromStart(*FUi->EditSecondOp, Value); }

Ref<IGUISelectableList> TfrmCalculatorView::GetOperator() { return IOperators; }

void TfrmCalculatorView::SetCalcResult(const std::u16string& Value) { ShowFromStart(*FUi->EditResult, Value); }

void TfrmCalculatorView::SetCalcResultReadOnly(bool Value) { FUi->EditResult->setReadOnly(Value); }

Ref<IGUIEdit> TfrmCalculatorView::Error() { return IError; }

void TfrmCalculatorView::SetPresenter(const Ref<ICalculatorPresenter>& APresenter) { FPresenter = APresenter; }

int32_t TfrmCalculatorView::ShowModal()
{
    FModalResult = 0;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop ModalLoop;
    FModalLoop = &ModalLoop;
    ModalLoop.exec(QEventLoop::DialogExec);
    FModalLoop = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    return FModalResult;
}

void TfrmCalculatorView::closeEvent(QCloseEvent* Event)
{
    // A window below a modal one takes no input, and a request to close is input. Qt holds back
    // an X11 window manager's request itself; a Wayland compositor's reaches the window directly.
    if (const QWidget* Modal = QApplication::activeModalWidget(); Modal != nullptr && Modal != this) {
        Event->ignore();
        return;
    }
    FModalResult = mrCancel;
    if (FModalLoop != nullptr) {
        FModalLoop->quit();
    }
    Event->accept();
}

void TfrmCalculatorView::showEvent(QShowEvent* Event)
{
    // The box that has the focus as the window opens holds the presenter's text with all of it
    // selected, as a box reached by Tab holds it, so that what the user types replaces it. A
    // window shown again by the system (restored from its icon) keeps the user's selection.
    auto* Box = qobject_cast<QLineEdit*>(focusWidget());
    if (Box != nullptr && !Event->spontaneous()) {
        Box->selectAll();
    }
    // The window exists on the screen from here on; it may have been made anew since the last
    // showing (a change of its flags does that), so connect again, once.
    connect(windowHandle(), &QWindow::windowStateChanged, this, &TfrmCalculatorView::RefuseMaximise,
            Qt::UniqueConnection);
    QWidget::showEvent(Event);
}

// The frame offers no maximise, yet the title bar that Qt draws itself on Wayland does, and a
// compositor that holds a maximised window to the maximised size ends the program when the
// fixed-size window does not grow. Taking the request back at once, before the compositor has
// answered it, keeps the window as it is.
void TfrmCalculatorView::RefuseMaximise(Qt::WindowState State)
{
    if (State == Qt::WindowMaximized) {
        windowHandle()->setWindowStates(windowHandle()->windowStates() & ~Qt::WindowMaximized);
    }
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

} // namespace quenby
