// TRealTriad: a whole triad over the real window - its own presenter and service - driven
// through its widgets, found by name.
#pragma once

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/support/QtText.h"
#include "tests/support/qt/Controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace quenby::test {

struct TRealTriad {
    TRealTriad() : Presenter(Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>())) {}

    // Types the two operands and presses Button1.
    void Calculate(const std::u16string& A, const std::u16string& B) const
    {
        First->setText(ToQString(A));
        Second->setText(ToQString(B));
        DoCalc->click();
    }

    TfrmCalculatorView Window;
    Ref<ICalculatorPresenter> Presenter;
    QLineEdit* const First = Control<QLineEdit>(Window, "EditFirstOp");
    QLineEdit* const Second = Control<QLineEdit>(Window, "EditSecondOp");
    QLineEdit* const Result = Control<QLineEdit>(Window, "EditResult");
    QLineEdit* const ErrorLine = Control<QLineEdit>(Window, "EditError");
    QComboBox* const Operators = Control<QComboBox>(Window, "ComboOperators");
    QPushButton* const DoCalc = Control<QPushButton>(Window, "Button1");
};

} // namespace quenby::test
