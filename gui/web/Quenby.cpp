// Quenby in the browser. Builds the main triad, runs the program's commands until the main
// window closes, and ends in a fixed order: the main window, then the main presenter and with it
// the service, then the leak report on the browser's console; the page then says that the
// program has ended.
#include "gui/program/RunMainTriad.h"
#include "gui/web/Application.h"
#include "gui/web/CalculatorViewU.h"
#include "gui/web/LeakReport.h"
#include "runtime/Platform.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <exception>

EM_JS(void, ShowProgramEnded, (), { QuenbyPage.ended(); });

int main()
{
    using namespace quenby;
    const TLeakReport LeakReport(DebuggerPresent());
    int ExitCode = 0;
    {
        TApplication Application;
        ExitCode = RunMainTriad<TfrmCalculatorView>(
            Application, [](const std::exception& Failure) { std::fprintf(stderr, "Quenby: %s\n", Failure.what()); });
    }
    (void)LeakReport.Run();
    ShowProgramEnded();
    return ExitCode;
}
