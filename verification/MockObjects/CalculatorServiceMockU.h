// TCalculatorServiceMock: stands in for the arithmetic service. Each operation records its two
// operands, in order, and answers with the scripted value.
#pragma once

#include "calculator/CalculatorServiceIntfU.h"
#include "runtime/NoRefCountObject.h"
#include "verification/MockPack/Mock.h"

namespace quenby {

class TCalculatorServiceMock final : public TMock, public TNoRefCount<ICalculatorService> {
public:
    int32_t DoSum(int32_t a, int32_t b) override;
    int32_t DoDiff(int32_t a, int32_t b) override;
    int32_t DoMul(int32_t a, int32_t b) override;
    long double DoDiv(long double a, long double b) override;
};

} // namespace quenby
