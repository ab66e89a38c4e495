// Shared by the hardening tests and the window fuzzer: a whole triad over the real window with
// its controls found by name, and a named text for tables of awkward inputs.
#pragma once

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/QtText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>
#include <stdexcept>
#include <string>

namespace quenby::test {

// A case of a table of texts; printed by name, since some are a megabyte long.
struct TNamedText {
    const char* Name;
    std::u16string Text;
};

inline void PrintTo(const TNamedText& Case, std::ostream* Out) { *Out << Case.Name; }

// A calculator window with its own presenter and service, driven through its widgets.
struct TRealTriad {
    TRealTriad() : Presenter(Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>())) {}

    // Types the two operands and presses "Do Calc".
    void Calculate(const std::u16string& A, const std::u16string& B) const
    {
        First->setText(ToQString(A));
        Second->setText(ToQString(B));
        DoCalc->click();
    }

    template <class TControl>
    TControl* Find(const char* Name) const
    {
        auto* Control = Window.findChild<TControl*>(QString::fromLatin1(Name));
        if (Control == nullptr) {
            throw std::logic_error(std::string("the window has no control ") + Name);
        }
        return Control;
    }

    TfrmCalculatorView Window;
    Ref<ICalculatorPresenter> Presenter;
    QLineEdit* const First = Find<QLineEdit>("EditFirstOp");
    QLineEdit* const Second = Find<QLineEdit>("EditSecondOp");
    QLineEdit* const Result = Find<QLineEdit>("EditResult");
    QLineEdit* const ErrorLine = Find<QLineEdit>("EditError");
    QComboBox* const Operators = Find<QComboBox>("ComboOperators");
    QPushButton* const DoCalc = Find<QPushButton>("Button1");
};

} // namespace quenby::test
