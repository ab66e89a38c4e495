// The floor Quenby's start-up is measured against: a bare Qt Widgets window with the same
// controls at the same places, titled "Floor", and nothing behind them; the list shows the
// calculator's operators.
#include "calculator/CalculatorOperators.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

template <class TControl>
TControl* Place(QWidget& Window, TControl* Control, int Left, int Top, int Width, int Height)
{
    Control->setParent(&Window);
    Control->setGeometry(Left, Top, Width, Height);
    return Control;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication Application(argc, argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("Floor"));
    Place(Window, new QLabel(QStringLiteral("=")), 247, 19, 8, 13);
    Place(Window, new QLineEdit(QStringLiteral("0")), 16, 16, 65, 21);
    Place(Window, new QLineEdit(QStringLiteral("0")), 176, 16, 65, 21);
    auto* Operators = Place(Window, new QComboBox, 96, 16, 65, 21);
    for (const quenby::TCalculatorOperator& Operator : quenby::CalculatorOperators()) {
        Operators->addItem(QString::fromUtf16(Operator.Shown.data(), static_cast<qsizetype>(Operator.Shown.size())));
    }
    Place(Window, new QPushButton(QStringLiteral("Do Calc")), 16, 56, 65, 25);
    Place(Window, new QLineEdit, 261, 16, 65, 21)->setReadOnly(true);
    Place(Window, new QLineEdit, 96, 58, 230, 19)->setVisible(false);
    Place(Window, new QPushButton(QStringLiteral("Open Another MVP Triad")), 16, 87, 310, 25);
    Window.setFixedSize(342, 122);
    Window.show();
    return QApplication::exec();
}
