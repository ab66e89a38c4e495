// The page of the tests of a failure that escapes a click: the real window and application
// object over a presenter whose operations fail in ways DoCalc does not catch
// (tests/support/FailingPresenter.h). Built as its own site beside the real one.
#include "gui/web/Application.h"
#include "gui/web/CalculatorViewU.h"
#include "tests/support/FailingPresenter.h"

int main()
{
    using namespace quenby;
    TApplication Application;
    Application.Initialize();
    TfrmCalculatorView* Window = nullptr;
    Application.CreateForm(Window);
    Query<ICalculatorView>(Window)->SetPresenter(Make<test::TFailingPresenter>());
    const int ExitCode = Application.Run();
    Application.Teardown();
    return ExitCode;
}
