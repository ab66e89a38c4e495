// Fuzzer for the quotient's text: the service's extended division of two arbitrary 32-bit whole
// numbers, written as the presenter writes it, against the exact whole-number reference, with a
// full stop and with a comma as the decimal separator.
#include "QuotientReference.h"

#include "FuzzInput.h"

#include "calculator/CalculatorServiceU.h"
#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"
#include "runtime/InterfacedObject.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    int32_t Operands[2] = {0, 0};
    if (Size < sizeof Operands) {
        return 0;
    }
    std::memcpy(Operands, Data, sizeof Operands);
    const auto [Dividend, Divisor] = Operands;

    const quenby::Ref<quenby::ICalculatorService> Service = quenby::Make<quenby::TCalculatorService>();
    long double Quotient = 0;
    try {
        Quotient = Service->DoDiv(static_cast<long double>(Dividend), static_cast<long double>(Divisor));
    } catch (const quenby::EZeroDivide&) {
        if (Divisor != 0) {
            quenby::fuzz::Fail("DoDiv refuses a divisor that is not zero");
        }
        return 0;
    }
    if (Divisor == 0) {
        quenby::fuzz::Fail("DoDiv divides by zero");
    }
    for (const char16_t Separator : {u'.', u','}) {
        quenby::TFormatSettings Settings;
        Settings.DecimalSeparator = Separator;
        if (quenby::FloatToStrFixed(Quotient, 10, 2, Settings) !=
            quenby::reference::QuotientText(Dividend, Divisor, Separator)) {
            quenby::fuzz::Fail("the quotient's text differs from the exact one");
        }
    }
    return 0;
}
