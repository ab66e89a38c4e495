// TFakeCalculatorService: logs each call and answers with the real service's arithmetic, so a
// test sees both the arguments the presenter passed and a real result.
#pragma once

#include "runtime/NoRefCountObject.h"
#include "tests/support/CallLog.h"
#include "tests/support/ForwardingCalculatorService.h"

#include <string>

namespace quenby {

class TFakeCalculatorService final : public TForwardingCalculatorService<TNoRefCount<ICalculatorService>> {
public:
    explicit TFakeCalculatorService(TCallLog& Log) : FLog(Log) {}

private:
    void Called(std::string_view Operation, int32_t a, int32_t b) override { FLog.Add(Logged(Operation), a, b); }
    void Called(std::string_view Operation, long double a, long double b) override
    {
        FLog.Add(Logged(Operation), a, b);
    }

    static std::string Logged(std::string_view Operation) { return "Service." + std::string(Operation); }

    TCallLog& FLog;
};

} // namespace quenby
