#include "EditIntf.h"

#include "gui/web/DomElement.h"

namespace quenby {

TGUIEdit::TGUIEdit(const TDomElement& AEdit, const TDomElement* AAnnouncer) : FEdit(AEdit), FAnnouncer(AAnnouncer) {}

void TGUIEdit::SetText(const std::u16string& Text)
{
    FEdit.SetValue(Text);
    if (FVisible) {
        Announce(Text);
    }
}

std::u16string TGUIEdit::GetText() { return FEdit.Value(); }

void TGUIEdit::SetReadOnly(bool ReadOnly) { FEdit.SetReadOnly(ReadOnly); }

void TGUIEdit::SetVisible(bool Visible)
{
    FEdit.SetHidden(!Visible);
    FVisible = Visible;
    Announce(Visible ? FEdit.Value() : std::u16string());
}

// The live region's text is emptied first, so that the same message said again is heard again.
void TGUIEdit::Announce(const std::u16string& Text)
{
    if (FAnnouncer != nullptr) {
        FAnnouncer->SetText(u"");
        FAnnouncer->SetText(Text);
    }
}

} // namespace quenby
