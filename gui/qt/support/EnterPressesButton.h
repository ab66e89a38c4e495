// TEnterPressesButton: Enter, and Enter on the keypad, press the focused push button of a window
// as Space does. Qt presses a button on Enter only in a dialog and only when it is a default
// button, which no window of ours has.
//
//     new TEnterPressesButton(this);     // in a window's constructor, after its buttons are made
#pragma once

#include <QObject>

class QWidget;

namespace quenby {

class TEnterPressesButton final : public QObject {
public:
    // Watches every push button of Window as it is now; Window owns the object.
    explicit TEnterPressesButton(QWidget* Window);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace quenby
