/*
 * Turns the variant a mock stores into the type a getter must answer with, into report text, and
 * into an equality test for expected against recorded arguments. Each conversion switches on the
 * kind, which is the index of the alternative the variant holds, and ends in one shared raise when
 * that kind has no such form. Text conversion follows the program's decimal separator, while
 * report text keeps a point. Equality tries numbers first and only then demands the same kind.
 */
#include "MockValue.h"

#include "runtime/Conversions.h"
#include "runtime/Extended.h"
#include "runtime/FailureKinds.h"
#include "runtime/FormatSettings.h"
#include "runtime/Utf.h"

#include <array>
#include <cmath>
#include <limits>

namespace quenby {

namespace {

// Indexed by kind number, so the order must follow the variant's alternatives; a new alternative
// needs its name at the same position.
constexpr std::array<const char16_t*, 6> KindNames = {u"Null", u"Integer", u"Extended",
                                                      u"Text", u"Boolean", u"Interface"};

// The shortest text that reads back as the same extended value.
std::u16string FloatText(long double Value, char16_t Separator)
{
    std::array<char, 64> Buffer{};
    const auto [End, Error] = ExtendedToShortestChars(Buffer.data(), Buffer.data() + Buffer.size(), Value);
    std::u16string Text = FromUtf8(std::string_view(Buffer.data(), static_cast<std::size_t>(End - Buffer.data())));
    // With a point as Separator the loop leaves the text as it is; with a comma, 0.5 becomes
    // "0,5".
    for (char16_t& C : Text) {
        if (C == u'.') {
            C = Separator;
        }
    }
    return Text;
}

std::u16string FlagText(bool Value) { return Value ? u"True" : u"False"; }

// Both values as numbers, when both are whole numbers or floats.
bool AsNumbers(const TMockValue& A, const TMockValue& B, long double& NumberA, long double& NumberB)
{
    // Flags and texts are left out on purpose: True does not equal 1, nor the text "10" the number
    // 10. It also means the AsExtended calls below cannot raise.
    const auto IsNumber = [](const TMockValue& V) {
        return V.Kind() == TMockValueKind::Integer || V.Kind() == TMockValueKind::Extended;
    };
    if (!IsNumber(A) || !IsNumber(B)) {
        return false;
    }
    NumberA = A.AsExtended();
    NumberB = B.AsExtended();
    return true;
}

} // namespace

std::u16string TMockValue::AsText() const
{
    // Null gives an empty text here, whereas the other conversions raise for it. Only an interface
    // reaches the default.
    switch (Kind()) {
    case TMockValueKind::Null:
        return {};
    case TMockValueKind::Integer:
        return IntToStr(std::get<int32_t>(FValue));
    case TMockValueKind::Extended:
        return FloatText(std::get<long double>(FValue), FormatSettings().DecimalSeparator);
    case TMockValueKind::Text:
        return std::get<std::u16string>(FValue);
    case TMockValueKind::Boolean:
        return FlagText(std::get<bool>(FValue));
    default:
        RaiseNoConversion(u"Text");
    }
}

int32_t TMockValue::AsInteger() const
{
    switch (Kind()) {
    case TMockValueKind::Integer:
        return std::get<int32_t>(FValue);
    case TMockValueKind::Extended: {
        // Halves go to the even neighbour, as the default rounding mode does.
        const long double Rounded = std::nearbyint(std::get<long double>(FValue));
        // The range is tested after rounding and before the cast, which would be undefined outside
        // it: 2147483647.4 rounds down and passes, 2147483647.5 rounds to 2147483648 and raises. A
        // NaN fails both comparisons and raises too.
        if (Rounded >= static_cast<long double>(std::numeric_limits<int32_t>::min()) &&
            Rounded <= static_cast<long double>(std::numeric_limits<int32_t>::max())) {
            return static_cast<int32_t>(Rounded);
        }
        RaiseNoConversion(u"Integer");
    }
    case TMockValueKind::Text:
        return StrToInt(std::get<std::u16string>(FValue));
    default:
        RaiseNoConversion(u"Integer");
    }
}

long double TMockValue::AsExtended() const
{
    switch (Kind()) {
    case TMockValueKind::Integer:
        return static_cast<long double>(std::get<int32_t>(FValue));
    case TMockValueKind::Extended:
        return std::get<long double>(FValue);
    case TMockValueKind::Text: {
        const auto& Text = std::get<std::u16string>(FValue);
        long double Value = 0;
        if (!TryStrToFloat(Text, Value)) {
            throw EConvertError(u"''" + Text + u"'' is not a valid floating point value");
        }
        return Value;
    }
    default:
        RaiseNoConversion(u"Extended");
    }
}

IInterface* TMockValue::AsInterface() const
{
    // A null pointer stored as an interface still has the Interface kind and is returned as null;
    // a value holding nothing raises.
    if (Kind() != TMockValueKind::Interface) {
        RaiseNoConversion(u"Interface");
    }
    return std::get<IInterface*>(FValue);
}

std::u16string TMockValue::Describe() const
{
    switch (Kind()) {
    case TMockValueKind::Null:
        return u"ignored";
    case TMockValueKind::Extended:
        return FloatText(std::get<long double>(FValue), u'.');
    case TMockValueKind::Text:
        return u"'" + std::get<std::u16string>(FValue) + u"'";
    case TMockValueKind::Interface:
        return u"(interface)";
    // Only whole numbers and flags get here, and their text does not depend on the separator.
    default:
        return AsText();
    }
}

bool operator==(const TMockValue& A, const TMockValue& B)
{
    long double NumberA = 0;
    long double NumberB = 0;
    if (AsNumbers(A, B, NumberA, NumberB)) {
        // The comparison is exact, without tolerance; every int32_t widens to long double without
        // loss, so 10 equals 10.0.
        return NumberA == NumberB;
    }
    if (A.Kind() != B.Kind()) {
        return false;
    }
    if (A.Kind() == TMockValueKind::Interface) {
        // One object answers IInterface with one pointer, whichever contract it was held by.
        return TryQuery<IInterface>(A.AsInterface()).Get() == TryQuery<IInterface>(B.AsInterface()).Get();
    }
    // Two nulls, texts or flags remain. Null is no wildcard here, so a caller that wants "any
    // value" must test for it first.
    return A.FValue == B.FValue;
}

// A flag asked for as a number reads "Could not convert variant of type (Boolean) into type
// (Integer)". It never returns, which lets the switches above end without a value.
void TMockValue::RaiseNoConversion(const char16_t* Target) const
{
    throw EConvertError(u"Could not convert variant of type (" +
                        std::u16string(KindNames[static_cast<std::size_t>(Kind())]) + u") into type (" + Target + u")");
}

} // namespace quenby
