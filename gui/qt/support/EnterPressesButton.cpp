/*
 * Makes a plain Return or Enter click the push button that receives it, by filtering key presses
 * before the button does.
 */
#include "EnterPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace quenby {

TEnterPressesButton::TEnterPressesButton(QWidget* Window) : QObject(Window)
{
    // Reaches buttons at any depth, but only those already made, so the window's controls must
    // exist first.
    for (QPushButton* Button : Window->findChildren<QPushButton*>()) {
        Button->installEventFilter(this);
    }
}

bool TEnterPressesButton::eventFilter(QObject* Watched, QEvent* Event)
{
    const auto* Key = Event->type() == QEvent::KeyPress ? dynamic_cast<const QKeyEvent*>(Event) : nullptr;
    auto* Button = qobject_cast<QPushButton*>(Watched);
    if (Key == nullptr) {
        return false;
    }
    const bool Enter = Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter;
    // The keypad's Enter arrives with KeypadModifier set, so that bit is ignored.
    const bool Plain = (Key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (Button == nullptr || !Enter || !Plain || !Button->isEnabled()) {
        return false;
    }
    // Held down, the key presses once, as Space does.
    if (!Key->isAutoRepeat()) {
        Button->click();
    }
    // Repeats are consumed too, though they click nothing.
    return true;
}

} // namespace quenby
