// TFakeCalculatorService: logs each call and answers with the real service's arithmetic, so a
// test sees both the arguments the presenter passed and a real result.
#pragma once

#include "calculator/CalculatorServiceU.h"
#include "runtime/NoRefCountObject.h"
#include "tests/support/CallLog.h"

namespace quenby {

class TFakeCalculatorService final : public TNoRefCount<ICalculatorService> {
public:
    explicit TFakeCalculatorService(TCallLog& Log) : FLog(Log) {}

    int32_t DoSum(int32_t a, int32_t b) override
    {
        FLog.Add("Service.DoSum", a, b);
        return FService->DoSum(a, b);
    }
    int32_t DoDiff(int32_t a, int32_t b) override
    {
        FLog.Add("Service.DoDiff", a, b);
        return FService->DoDiff(a, b);
    }
    int32_t DoMul(int32_t a, int32_t b) override
    {
        FLog.Add("Service.DoMul", a, b);
        return FService->DoMul(a, b);
    }
    long double DoDiv(long double a, long double b) override
    {
        FLog.Add("Service.DoDiv", a, b);
        return FService->DoDiv(a, b);
    }

private:
    TCallLog& FLog;
    const Ref<ICalculatorService> FService = Make<TCalculatorService>();
};

} // namespace quenby
