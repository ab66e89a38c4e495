// TForwardingCalculatorService: the real arithmetic behind a test's own service. Each operation
// is announced to Called and then handed to a TCalculatorService; a test's service overrides
// Called, or only the operations it changes, so an operation added to the service is one more
// forward here and nowhere else. Base is the object base the test's service counts by:
//
//     class TBrokenService final : public TForwardingCalculatorService<TInterfaced<ICalculatorService>> {
//         int32_t DoSum(int32_t a, int32_t b) override { return TForwardingCalculatorService::DoSum(a, b) + 1; }
//     };
#pragma once

#include "calculator/CalculatorServiceU.h"
#include "runtime/Ref.h"

#include <cstdint>
#include <string_view>

namespace quenby {

template <class Base>
class TForwardingCalculatorService : public Base {
public:
    int32_t DoSum(int32_t a, int32_t b) override
    {
        Called("DoSum", a, b);
        return FReal->DoSum(a, b);
    }
    int32_t DoDiff(int32_t a, int32_t b) override
    {
        Called("DoDiff", a, b);
        return FReal->DoDiff(a, b);
    }
    int32_t DoMul(int32_t a, int32_t b) override
    {
        Called("DoMul", a, b);
        return FReal->DoMul(a, b);
    }
    long double DoDiv(long double a, long double b) override
    {
        Called("DoDiv", a, b);
        return FReal->DoDiv(a, b);
    }

protected:
    TForwardingCalculatorService() = default;
    ~TForwardingCalculatorService() override = default;

    // Hears each operation by name with its operands, before the real one runs; may raise.
    virtual void Called(std::string_view /*Operation*/, int32_t /*a*/, int32_t /*b*/) {}
    virtual void Called(std::string_view /*Operation*/, long double /*a*/, long double /*b*/) {}

private:
    const Ref<ICalculatorService> FReal = Make<TCalculatorService>();
};

} // namespace quenby
