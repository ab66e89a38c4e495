#include "CalculatorServiceU.h"

#include "runtime/Extended.h"
#include "runtime/FailureKinds.h"

namespace quenby {

// Unsigned arithmetic wraps modulo 2^32 by definition, and since C++20 the conversion back to
// int32_t reads those bits as two's complement: the wrap-around with no signed overflow.

int32_t TCalculatorService::DoSum(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t TCalculatorService::DoDiff(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t TCalculatorService::DoMul(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

long double TCalculatorService::DoDiv(long double a, long double b)
{
    if (b == 0.0L) {
        throw EZeroDivide(u"Div by 0");
    }
    // The quotient in Extended, also where long double is wider.
    return ToExtended(a / b);
}

} // namespace quenby
