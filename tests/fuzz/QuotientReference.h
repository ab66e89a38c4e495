// The quotient's text computed exactly, in whole-number arithmetic, for testing the program's
// floating-point road to it. The quotient of two 32-bit whole numbers never lies within the
// 18-digit step's error of a rounding boundary unless it lies exactly on one, so the text is
// exactly a / b rounded, halves away from zero, to at most 10 significant digits and 2 decimals.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace quenby::reference {

// Divisor must not be zero.
inline std::u16string QuotientText(int32_t Dividend, int32_t Divisor, char16_t DecimalSeparator)
{
    const int64_t A = std::llabs(Dividend);
    const int64_t B = std::llabs(Divisor);
    const int64_t Whole = A / B;
    // Ten significant digits leave two decimals below 10^8, one below 10^9 and none above.
    const int Decimals = Whole < 100'000'000 ? 2 : (Whole < 1'000'000'000 ? 1 : 0);
    int64_t Scale = 1;
    for (int K = 0; K < Decimals; ++K) {
        Scale *= 10;
    }
    int64_t Rounded = A * Scale / B;
    if (2 * (A * Scale % B) >= B) {
        ++Rounded;
    }
    for (int K = Decimals; K < 2; ++K) {
        Rounded *= 10;
    }

    std::string Digits = std::to_string(Rounded);
    if (Digits.size() < 3) {
        Digits.insert(0, 3 - Digits.size(), '0');
    }
    std::u16string Text;
    if ((Dividend < 0) != (Divisor < 0) && Rounded != 0) {
        Text += u'-';
    }
    Text.append(Digits.begin(), Digits.end() - 2);
    Text += DecimalSeparator;
    Text.append(Digits.end() - 2, Digits.end());
    return Text;
}

} // namespace quenby::reference
