// TfrmCalculatorView: the calculator window, the passive view of one triad. It hands out the
// raw operand texts and two widget adapters, writes the texts it is given and forwards its two
// button clicks to its presenter. Its layout is the resource TFRMCALCULATORVIEW
// (CalculatorViewU.rc).
#pragma once

#include "calculator/CalculatorViewIntfU.h"
#include "gui/win32/WholeTextTip.h"
#include "gui/win32/support/AccessibleControl.h"
#include "gui/win32/support/FocusKeeper.h"
#include "gui/win32/support/Handles.h"
#include "gui/win32/support/LayoutWindow.h"
#include "runtime/LiveObjects.h"
#include "runtime/NoRefCountObject.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace quenby {

// Not counted: whoever creates the window destroys it, and references to its ICalculatorView
// never keep it alive.
class TfrmCalculatorView : public TLayoutWindow<TfrmCalculatorView>, public TNoRefCount<ICalculatorView> {
public:
    // Builds the window and its controls from the layout, then runs FormCreate; the window is not
    // shown yet. AOwner, when given, owns it in the system's sense: it stays above AOwner and
    // shares its taskbar button.
    explicit TfrmCalculatorView(HWND AOwner = nullptr);
    ~TfrmCalculatorView() override;

    // Shows the window, disables the program's other windows and runs a message loop until it
    // closes; answers the modal result, mrCancel when closed by the title bar, the system menu
    // or Alt+F4.
    int32_t ShowModal() override;

private:
    friend TBaseWindow;
    friend TLayoutWindow;

    std::u16string FirstOperand() override;
    std::u16string SecondOperand() override;
    void SetFirstOperand(const std::u16string& Value) override;
    void SetSecondOperand(const std::u16string& Value) override;
    Ref<IGUISelectableList> GetOperator() override;
    void SetCalcResult(const std::u16string& Value) override;
    void SetCalcResultReadOnly(bool Value) override;
    Ref<IGUIEdit> Error() override;
    void SetPresenter(const Ref<ICalculatorPresenter>& APresenter) override;

    // The controls at their places at Dpi, in the layout's font and the error line in its bold one.
    void LayOut(int Dpi);
    LRESULT HandleMessage(UINT Message, WPARAM wParam, LPARAM lParam);
    void OnCommand(HWND Window, int Id, HWND Control, UINT Code);
    HBRUSH OnCtlColor(HWND Window, HDC Context, HWND Control, int Kind);
    void OnActivate(HWND Window, UINT State, HWND Other, BOOL Minimized);
    LRESULT OnNotify(HWND Window, int Id, NMHDR* Notification);
    void OnClose(HWND Window);

    void FormCreate();
    void Button1Click();
    void Button2Click();

    // The window's font and the error line's bold one; they outlive the controls that show them.
    TFont FFont;
    TFont FErrorFont;

    HWND EditFirstOp = nullptr;
    HWND EditSecondOp = nullptr;
    HWND ComboOperators = nullptr;
    HWND Button1 = nullptr;
    HWND Label2 = nullptr;
    HWND EditResult = nullptr;
    HWND EditError = nullptr;
    HWND Button2 = nullptr;

    // What a screen reader hears of each control; destroyed after the controls.
    std::vector<std::unique_ptr<TAccessibleControl>> FAccessible;
    // The result's and the error line's tooltip, for a text cut at the box's edge.
    std::unique_ptr<TWholeTextTip> FWholeText;

    Ref<IGUIEdit> IError;
    Ref<IGUISelectableList> IOperators;
    Ref<ICalculatorPresenter> FPresenter;

    // The result ShowModal answers; 0 while the window is shown.
    int32_t FModalResult = 0;
    bool FModal = false;
    TFocusKeeper FFocus;
    TLiveObjects::TMark<TfrmCalculatorView> FLiveMark;
};

} // namespace quenby
