/*
 * Turns each arithmetic call into a recorded AddCall with its operands and converts the scripted
 * answer to the result type; a call with no scripted answer raises EMockException.
 */
#include "CalculatorServiceMockU.h"

namespace quenby {

int32_t TCalculatorServiceMock::DoSum(int32_t a, int32_t b)
{
    return AddCall(u"DoSum").WithParams({a, b}).ReturnValue().AsInteger();
}

int32_t TCalculatorServiceMock::DoDiff(int32_t a, int32_t b)
{
    return AddCall(u"DoDiff").WithParams({a, b}).ReturnValue().AsInteger();
}

int32_t TCalculatorServiceMock::DoMul(int32_t a, int32_t b)
{
    return AddCall(u"DoMul").WithParams({a, b}).ReturnValue().AsInteger();
}

long double TCalculatorServiceMock::DoDiv(long double a, long double b)
{
    return AddCall(u"DoDiv").WithParams({a, b}).ReturnValue().AsExtended();
}

} // namespace quenby
