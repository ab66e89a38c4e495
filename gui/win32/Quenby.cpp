// Quenby, the desktop calculator, on Win32. Builds the main triad, runs the message loop until
// the main window closes, and ends in a fixed order: the main window, then the main presenter
// and with it the service, then the leak report.
#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/Application.h"
#include "gui/win32/CalculatorViewU.h"
#include "gui/win32/LeakReport.h"
#include "runtime/Platform.h"

#include <windows.h>

#include <exception>

using namespace quenby;

namespace {

// Start-up, then the message loop; answers the loop's exit code.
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

int WINAPI WinMain(HINSTANCE /*Instance*/, HINSTANCE /*Previous*/, LPSTR /*CommandLine*/, int /*Show*/)
{
    const TLeakReport LeakReport(DebuggerPresent());
    int ExitCode = 0;
    {
        TApplication Application;
        // The main presenter's own reference, beside the window's: it outlives the window.
        Ref<ICalculatorPresenter> MainPresenter;
        try {
            ExitCode = StartAndRun(Application, MainPresenter);
        } catch (const std::exception& Failure) {
            TApplication::HandleException(Failure);
            ExitCode = 1;
        }
        Application.Teardown();
        MainPresenter = nullptr;
    }
    LeakReport.Run();
    return ExitCode;
}
