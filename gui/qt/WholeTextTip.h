// TWholeTextTip: a box too narrow for its text shows the whole text in its tooltip, in lines that
// fit on the screen (TipLines) and as it is even where it looks like markup. The boxes keep their
// designed size, and a number cut at the box's edge reads as another number; hovering over the
// box shows it whole. A text that fits shows no tooltip. Screen readers read the box's own text,
// which is always whole.
//
//     new TWholeTextTip(this, {EditResult, EditError});    // in a window's constructor
//
// Whether a text fits is the box's presentation, decided where it is shown, when the tooltip is
// asked for: the presenter hands over the text and nothing more.
#pragma once

#include <QObject>

#include <initializer_list>

class QLineEdit;

namespace quenby {

class TWholeTextTip final : public QObject {
public:
    // Watches each of Boxes; Window owns the object.
    TWholeTextTip(QObject* Window, std::initializer_list<QLineEdit*> Boxes);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

} // namespace quenby
