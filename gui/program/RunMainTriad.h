// RunMainTriad: Quenby's composition root, the one place that puts a view library together with
// the presenter and the service. The same over every toolkit's application object and calculator
// window, it builds the main triad, runs the loop until the main window closes, and ends in a
// fixed order: the main window, then the main presenter and with it the service; the leak
// report, run after it returns, finds nothing of the triad left.
//
//     TApplication Application(argc, argv);
//     const int ExitCode = RunMainTriad<TfrmCalculatorView>(Application, ShowFailure);
//     LeakReport.Run(std::cerr);
//
// A failure before or outside the loop is handed to ReportFailure, and the exit code is then 1.
#pragma once

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "calculator/ViewLibrary.h"

#include <concepts>
#include <exception>

namespace quenby {

template <class TForm, class TApp, std::invocable<const std::exception&> TReport>
    requires ViewLibrary<TApp, TForm>
int RunMainTriad(TApp& Application, TReport ReportFailure)
{
    // The main presenter's own reference, beside the window's: it outlives the window.
    Ref<ICalculatorPresenter> MainPresenter;
    int ExitCode = 0;
    try {
        Application.Initialize();
        Application.SetMainFormOnTaskBar(true);
        TForm* MainWindow = nullptr;
        Application.CreateForm(MainWindow);
        const Ref<ICalculatorService> Service = Make<TCalculatorService>();
        // Released when the loop has ended; the window does not count it.
        const Ref<ICalculatorView> View = Query<ICalculatorView>(MainWindow);
        MainPresenter = Make<TCalculatorPresenter>(View, Service);
        ExitCode = Application.Run();
    } catch (const std::exception& Failure) {
        ReportFailure(Failure);
        ExitCode = 1;
    }
    Application.Teardown();
    MainPresenter = nullptr;
    return ExitCode;
}

} // namespace quenby
