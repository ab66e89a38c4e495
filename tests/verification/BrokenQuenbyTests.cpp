// The verification program over a service broken on purpose: its sum is off by one and its
// product raises. Only the runners' tests start it, to see failures and errors reported.
#include "calculator/CalculatorPresenterU.h"
#include "runtime/FailureKinds.h"
#include "runtime/InterfacedObject.h"
#include "tests/support/ForwardingCalculatorService.h"
#include "verification/Runner.h"
#include "verification/TestCalculatorPresenterIntfU.h"
#include "verification/TestCalculatorServiceIntfU.h"

namespace {

using namespace quenby;

class TBrokenService final : public TForwardingCalculatorService<TInterfaced<ICalculatorService>> {
    int32_t DoSum(int32_t a, int32_t b) override { return TForwardingCalculatorService::DoSum(a, b) + 1; }
    int32_t DoMul(int32_t, int32_t) override { throw EConvertError(u"broken on purpose"); }
};

} // namespace

int main(int argc, char** argv)
{
    RegisterTestICalculatorService([] { return Ref<ICalculatorService>(Make<TBrokenService>()); });
    RegisterTestICalculatorPresenter([](const Ref<ICalculatorView>& View, const Ref<ICalculatorService>& Service) {
        return Ref<ICalculatorPresenter>(Make<TCalculatorPresenter>(View, Service));
    });
    return RunRegisteredTests(argc, argv);
}
