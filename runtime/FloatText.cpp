/*
 * Reads a float in two stages: a scan checks the text's form while building a narrow copy with '.'
 * as its separator, then ReadClassicExtended parses that copy and ToExtended rounds the result.
 * Value is assigned only after every check has passed.
 */
#include "FloatText.h"

#include "DecimalDigit.h"
#include "Platform.h"

#include <cmath>
#include <string>

namespace quenby {

bool TryStrToFloat(std::u16string_view Text, long double& Value, const TFormatSettings& Settings)
{
    std::size_t I = 0;
    const std::size_t N = Text.size();
    std::string Ascii;
    while (I < N && Text[I] == u' ') {
        ++I;
    }
    if (I < N && (Text[I] == u'+' || Text[I] == u'-')) {
        Ascii += static_cast<char>(Text[I++]);
    }
    bool SeenDigit = false;
    bool SeenSeparator = false;
    for (; I < N; ++I) {
        if (IsDigit(Text[I])) {
            SeenDigit = true;
            Ascii += static_cast<char>(Text[I]);
        } else if (Text[I] == Settings.DecimalSeparator && !SeenSeparator) {
            // With ',' as the separator, "1,5" is copied as "1.5"; a second separator ends the
            // loop and is refused as leftover text.
            SeenSeparator = true;
            Ascii += '.';
        } else {
            break;
        }
    }
    if (!SeenDigit) {
        return false;
    }
    if (I < N && (Text[I] == u'E' || Text[I] == u'e')) {
        Ascii += 'e';
        ++I;
        if (I < N && (Text[I] == u'+' || Text[I] == u'-')) {
            Ascii += static_cast<char>(Text[I++]);
        }
        const std::size_t ExponentStart = I;
        while (I < N && IsDigit(Text[I])) {
            Ascii += static_cast<char>(Text[I++]);
        }
        if (I == ExponentStart) {
            return false;
        }
    }
    while (I < N && Text[I] == u' ') {
        ++I;
    }
    if (I != N) {
        return false;
    }
    long double Parsed = 0;
    if (!ReadClassicExtended(Ascii, Parsed)) {
        return false;
    }
    // Rounding must precede the infinity test, because where long double is wider than Extended
    // the rounding itself can overflow to infinity.
    Parsed = ToExtended(Parsed);
    if (std::isinf(Parsed)) {
        return false;
    }
    Value = Parsed;
    return true;
}

} // namespace quenby
