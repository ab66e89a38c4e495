#include "EditIntf.h"

#include "gui/qt/QtText.h"
#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"

#include <QLineEdit>

namespace quenby {

namespace {

// "<text>" followed by the complaint: the control's text goes in exactly as it stands.
[[noreturn]] void RaiseNotValid(const std::u16string& Text, std::u16string_view Complaint)
{
    std::u16string Message;
    Message.reserve(Text.size() + Complaint.size() + 2);
    Message.append(u"\"").append(Text).append(u"\"").append(Complaint);
    throw Exception(std::move(Message));
}

} // namespace

TGUIEdit::TGUIEdit(QLineEdit* AEdit) : FEdit(AEdit) {}

void TGUIEdit::SetText(const std::u16string& Text)
{
    FEdit->setText(ToQString(Text));
    // A text longer than the box is shown from its start, not scrolled to its end.
    FEdit->setCursorPosition(0);
}

std::u16string TGUIEdit::GetText() { return FromQString(FEdit->text()); }

int32_t TGUIEdit::GetAsInteger()
{
    const std::u16string Text = GetText();
    int32_t Value = 0;
    if (!TryStrToInt(Text, Value)) {
        RaiseNotValid(Text, u" is not a valid integer");
    }
    return Value;
}

long double TGUIEdit::GetAsFloat() { return ReadFloat(u" is not a valid float"); }

void TGUIEdit::SetReadOnly(bool ReadOnly) { FEdit->setReadOnly(ReadOnly); }

void TGUIEdit::SetVisible(bool Visible) { FEdit->setVisible(Visible); }

int32_t TGUIEdit::GetTextAsInteger() { return StrToInt(GetText()); }

void TGUIEdit::SetTextAsinteger(int32_t Value) { SetText(IntToStr(Value)); }

long double TGUIEdit::GetTextAsFloat() { return ReadFloat(u" is not a valid float number"); }

long double TGUIEdit::ReadFloat(std::u16string_view Complaint)
{
    const std::u16string Text = GetText();
    long double Value = 0;
    if (!TryStrToFloat(Text, Value)) {
        RaiseNotValid(Text, Complaint);
    }
    return Value;
}

} // namespace quenby
