#include "FlatLineEdit.h"

#include <QPainter>

namespace quenby {

TFlatLineEdit::TFlatLineEdit(QWidget* Parent) : QLineEdit(Parent) { setFrame(false); }

void TFlatLineEdit::paintEvent(QPaintEvent* Event)
{
    QLineEdit::paintEvent(Event);
    // Without the style's frame the text keeps its own margin of two pixels, clear of the border.
    QPainter Painter(this);
    Painter.setPen(palette().color(QPalette::WindowText));
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quenby
