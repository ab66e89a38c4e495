// ICalculatorService: the arithmetic of the calculator; a is the left operand, b the right one.
#pragma once

#include "runtime/Interface.h"

#include <cstdint>

namespace quenby {

class ICalculatorService : public IInterface {
public:
    static constexpr TGUID IID = "{AFBF5C89-AFCA-4A5E-85A2-C4EAEF70D50E}"_guid;

    // The three whole-number operations wrap around on 32 bits.
    virtual int32_t DoSum(int32_t a, int32_t b) = 0;
    virtual int32_t DoDiff(int32_t a, int32_t b) = 0;
    virtual int32_t DoMul(int32_t a, int32_t b) = 0;
    // Raises EZeroDivide "Div by 0" when b is zero.
    virtual long double DoDiv(long double a, long double b) = 0;

protected:
    ~ICalculatorService() = default;
};

} // namespace quenby
