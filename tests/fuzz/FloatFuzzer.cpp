// Fuzzer for the float reader, TryStrToFloat, with a full stop and with a comma as the decimal
// separator. A table-driven acceptor written here from the grammar
//
//     [blanks] [+|-] mantissa [(E|e) [+|-] digits] [blanks]
//
// (a mantissa is digits with at most one separator and at least one digit) decides whether the
// text is a float; an accepted text must then read as the value strtold gives for it, and is
// refused only when that value lies beyond the extended range.
#include "FuzzInput.h"

#include "runtime/Conversions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using quenby::fuzz::Fail;

enum TClass { Blank, Sign, Digit, Separator, Exponent, Other, ClassCount };
enum TState { Lead, Signed, Whole, SeparatorOnly, Fraction, ExponentMark, ExponentSign, ExponentDigits, Trail, Dead };

// clang-format off
constexpr std::array<std::array<TState, ClassCount>, Dead> Next = {{
    //                    Blank  Sign          Digit           Separator      Exponent      Other
    /* Lead */           {{Lead,  Signed,       Whole,          SeparatorOnly, Dead,         Dead}},
    /* Signed */         {{Dead,  Dead,         Whole,          SeparatorOnly, Dead,         Dead}},
    /* Whole */          {{Trail, Dead,         Whole,          Fraction,      ExponentMark, Dead}},
    /* SeparatorOnly */  {{Dead,  Dead,         Fraction,       Dead,          Dead,         Dead}},
    /* Fraction */       {{Trail, Dead,         Fraction,       Dead,          ExponentMark, Dead}},
    /* ExponentMark */   {{Dead,  ExponentSign, ExponentDigits, Dead,          Dead,         Dead}},
    /* ExponentSign */   {{Dead,  Dead,         ExponentDigits, Dead,          Dead,         Dead}},
    /* ExponentDigits */ {{Trail, Dead,         ExponentDigits, Dead,          Dead,         Dead}},
    /* Trail */          {{Trail, Dead,         Dead,           Dead,          Dead,         Dead}},
}};
// clang-format on

TClass ClassOf(char16_t C, char16_t DecimalSeparator)
{
    if (C == DecimalSeparator) {
        return Separator;
    }
    switch (C) {
    case u' ':
        return Blank;
    case u'+':
    case u'-':
        return Sign;
    case u'E':
    case u'e':
        return Exponent;
    default:
        return (C >= u'0' && C <= u'9') ? Digit : Other;
    }
}

bool IsFloat(const std::u16string& Text, char16_t DecimalSeparator)
{
    TState State = Lead;
    for (const char16_t C : Text) {
        State = Next[static_cast<std::size_t>(State)][static_cast<std::size_t>(ClassOf(C, DecimalSeparator))];
        if (State == Dead) {
            return false;
        }
    }
    return State == Whole || State == Fraction || State == ExponentDigits || State == Trail;
}

// The C library's reading of an accepted text, blanks dropped and the separator made a full stop.
long double Strtold(const std::u16string& Text, char16_t DecimalSeparator)
{
    std::string Narrow;
    for (const char16_t C : Text) {
        if (C != u' ') {
            Narrow += C == DecimalSeparator ? '.' : static_cast<char>(C);
        }
    }
    return std::strtold(Narrow.c_str(), nullptr);
}

bool SameBits(long double A, long double B)
{
    // Only the 80 bits of the x87 format carry the value; the padding is left undefined.
    return std::memcmp(&A, &B, 10) == 0;
}

void Check(const std::u16string& Text, char16_t DecimalSeparator)
{
    quenby::TFormatSettings Settings;
    Settings.DecimalSeparator = DecimalSeparator;
    long double Value = 0;
    const bool Accepted = quenby::TryStrToFloat(Text, Value, Settings);
    if (!IsFloat(Text, DecimalSeparator)) {
        if (Accepted) {
            Fail("TryStrToFloat accepts a text outside the grammar");
        }
        return;
    }
    const long double Expected = Strtold(Text, DecimalSeparator);
    if (std::isinf(Expected)) {
        if (Accepted) {
            Fail("TryStrToFloat accepts a value beyond the extended range");
        }
        return;
    }
    if (!Accepted) {
        Fail("TryStrToFloat refuses a float");
    }
    if (!SameBits(Value, Expected)) {
        Fail("TryStrToFloat reads a different value than strtold");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::u16string Text = quenby::fuzz::DecodeText(Data, Size);
    Check(Text, u'.');
    Check(Text, u',');
    return 0;
}
