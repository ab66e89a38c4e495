// Quenby, the desktop calculator. Builds the main triad, runs the event loop until the main
// window closes, and ends in a fixed order: the main window, then the main presenter and with
// it the service, then the leak report.
#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/Application.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/LeakReport.h"
#include "runtime/Platform.h"

#include <exception>
#include <iostream>

using namespace quenby;

namespace {

// Start-up, then the event loop; answers the loop's exit code.
int StartAndRun(TApplication& Application, Ref<ICalculatorPresenter>& MainPresenter)
{
    Application.Initialize();
    Application.SetMainFormOnTaskBar(true);
    TfrmCalculatorView* MainWindow = nullptr;
    Application.CreateForm(MainWindow);
    const Ref<ICalculatorService> Service = Make<TCalculatorService>();
    // Released when the loop has ended; the window does not count it.
    const Ref<ICalculatorView> View = Query<ICalculatorView>(MainWindow);
    MainPresenter = Make<TCalculatorPresenter>(View, Service);
    return Application.Run();
}

} // namespace

int main(int argc, char** argv)
{
    const TLeakReport LeakReport(DebuggerPresent());
    int ExitCode = 0;
    {
        TApplication Application(argc, argv);
        // The main presenter's own reference, beside the window's: it outlives the window.
        Ref<ICalculatorPresenter> MainPresenter;
        try {
            ExitCode = StartAndRun(Application, MainPresenter);
        } catch (const std::exception& Failure) {
            std::cerr << "Quenby: " << Failure.what() << '\n';
            ExitCode = 1;
        }
        Application.Teardown();
        MainPresenter = nullptr;
    }
    LeakReport.Run(std::cerr);
    return ExitCode;
}
