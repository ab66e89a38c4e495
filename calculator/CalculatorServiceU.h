// TCalculatorService: the model of the triad. Stateless arithmetic; it knows nothing of views,
// texts or formats, and its only failure is a division by zero.
#pragma once

#include "calculator/CalculatorServiceIntfU.h"
#include "runtime/InterfacedObject.h"

namespace quenby {

class TCalculatorService final : public TInterfaced<ICalculatorService> {
public:
    TCalculatorService() = default;

private:
    int32_t DoSum(int32_t a, int32_t b) override;
    int32_t DoDiff(int32_t a, int32_t b) override;
    int32_t DoMul(int32_t a, int32_t b) override;
    long double DoDiv(long double a, long double b) override;
};

} // namespace quenby
