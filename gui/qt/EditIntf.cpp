#include "EditIntf.h"

#include "gui/qt/support/QtText.h"

#include <QLineEdit>

namespace quenby {

TGUIEdit::TGUIEdit(QLineEdit* AEdit) : FEdit(AEdit) {}

void TGUIEdit::SetText(const std::u16string& Text)
{
    FEdit->setText(ToQString(Text));
    // A text longer than the box is shown from its start, not scrolled to its end.
    FEdit->setCursorPosition(0);
}

std::u16string TGUIEdit::GetText() { return FromQString(FEdit->text()); }

void TGUIEdit::SetReadOnly(bool ReadOnly) { FEdit->setReadOnly(ReadOnly); }

void TGUIEdit::SetVisible(bool Visible) { FEdit->setVisible(Visible); }

} // namespace quenby
