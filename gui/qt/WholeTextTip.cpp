#include "WholeTextTip.h"

#include "gui/TipLines.h"
#include "gui/qt/support/QtText.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>

#include <string_view>

namespace quenby {

namespace {

// QLineEdit keeps this much room free at either side of the text, inside its contents.
constexpr int LineEditMargin = 2;

// Whether Box shows less than its whole text: the text is wider than the room the line edit
// leaves for it inside its frame and margins.
bool IsCut(const QLineEdit& Box)
{
    // The option the line edit paints its frame with, and so the room it leaves for the text.
    QStyleOptionFrame Frame;
    Frame.initFrom(&Box);
    Frame.lineWidth = Box.hasFrame() ? Box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Frame, &Box) : 0;
    Frame.midLineWidth = 0;
    Frame.state |= QStyle::State_Sunken;
    if (Box.isReadOnly()) {
        Frame.state |= QStyle::State_ReadOnly;
    }
    const QRect Contents =
        Box.style()->subElementRect(QStyle::SE_LineEditContents, &Frame, &Box).marginsRemoved(Box.textMargins());
    // The line edit scrolls once the text and the caret after it no longer fit.
    return Box.fontMetrics().horizontalAdvance(Box.text()) + 1 > Contents.width() - 2 * LineEditMargin;
}

// What the tooltip shows of Box's text: lines no wider than half the screen, as rich text made from
// the plain text, so that a text that looks like markup shows as it is and its blanks all show.
QString TipOf(const QLineEdit& Box)
{
    const QFontMetrics Metrics(QToolTip::font());
    const std::u16string Lines =
        TipLines(FromQString(Box.text()), Box.screen()->availableGeometry().width() / 2, u"\n",
                 [&Metrics](std::u16string_view Character) { return Metrics.horizontalAdvance(ToQString(Character)); });
    return Qt::convertFromPlainText(ToQString(Lines), Qt::WhiteSpacePre);
}

} // namespace

TWholeTextTip::TWholeTextTip(QObject* Window, std::initializer_list<QLineEdit*> Boxes) : QObject(Window)
{
    for (QLineEdit* Box : Boxes) {
        Box->installEventFilter(this);
    }
}

bool TWholeTextTip::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* Box = qobject_cast<QLineEdit*>(Watched);
    const auto* Hover = dynamic_cast<const QHelpEvent*>(Event);
    if (Box == nullptr || Hover == nullptr || Event->type() != QEvent::ToolTip) {
        return false;
    }
    if (IsCut(*Box)) {
        QToolTip::showText(Hover->globalPos(), TipOf(*Box), Box, Box->rect());
    } else {
        QToolTip::hideText();
    }
    return true;
}

} // namespace quenby
