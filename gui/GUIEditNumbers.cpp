/*
 * Converts an edit's text to numbers and back through the virtual GetText and SetText, so no
 * number is stored and each read parses the text afresh.
 */
#include "GUIEditNumbers.h"

#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"

namespace quenby {

namespace {

// "<text>" followed by the complaint: the control's text goes in exactly as it stands.
[[noreturn]] void RaiseNotValid(const std::u16string& Text, std::u16string_view Complaint)
{
    std::u16string Message;
    // The 2 is for the quotes: "12x" with the integer complaint needs 3 + 23 + 2 = 28 code units.
    Message.reserve(Text.size() + Complaint.size() + 2);
    Message.append(u"\"").append(Text).append(u"\"").append(Complaint);
    throw Exception(std::move(Message));
}

} // namespace

int32_t TGUIEditNumbers::GetAsInteger()
{
    // Read once, so that the message quotes the very text that failed to parse.
    const std::u16string Text = GetText();
    int32_t Value = 0;
    if (!TryStrToInt(Text, Value)) {
        RaiseNotValid(Text, u" is not a valid integer");
    }
    return Value;
}

long double TGUIEditNumbers::GetAsFloat() { return ReadFloat(u" is not a valid float"); }

// A failure here is StrToInt's own and does not pass through RaiseNotValid.
int32_t TGUIEditNumbers::GetTextAsInteger() { return StrToInt(GetText()); }

void TGUIEditNumbers::SetTextAsinteger(int32_t Value) { SetText(IntToStr(Value)); }

long double TGUIEditNumbers::GetTextAsFloat() { return ReadFloat(u" is not a valid float number"); }

long double TGUIEditNumbers::ReadFloat(std::u16string_view Complaint)
{
    const std::u16string Text = GetText();
    long double Value = 0;
    if (!TryStrToFloat(Text, Value)) {
        RaiseNotValid(Text, Complaint);
    }
    return Value;
}

} // namespace quenby
