// QuenbyTests: the verification program. Registers the service suite, then the presenter suite,
// over the real classes, and hands control to the runner the program is built with: the runner
// window, or the text runner when QUENBY_TEXT_RUNNER is defined.
#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "runtime/InterfacedObject.h"
#include "runtime/Platform.h"
#include "verification/Runner.h"
#include "verification/TestCalculatorPresenterIntfU.h"
#include "verification/TestCalculatorServiceIntfU.h"

int main(int argc, char** argv)
{
    using namespace quenby;
    LoadLibrariesFromSystemOnly();
    RegisterTestICalculatorService([] { return Ref<ICalculatorService>(Make<TCalculatorService>()); });
    RegisterTestICalculatorPresenter([](const Ref<ICalculatorView>& View, const Ref<ICalculatorService>& Service) {
        return Ref<ICalculatorPresenter>(Make<TCalculatorPresenter>(View, Service));
    });
    return RunRegisteredTests(argc, argv);
}
