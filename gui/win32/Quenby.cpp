// Quenby, the desktop calculator, on Win32. Builds the main triad, runs the message loop until
// the main window closes, and ends in a fixed order: the main window, then the main presenter
// and with it the service, then the leak report.
#include "gui/program/RunMainTriad.h"
#include "gui/win32/Application.h"
#include "gui/win32/CalculatorViewU.h"
#include "gui/win32/LeakReport.h"
#include "runtime/Platform.h"

#include <windows.h>

using namespace quenby;

int WINAPI WinMain(HINSTANCE /*Instance*/, HINSTANCE /*Previous*/, LPSTR /*CommandLine*/, int /*Show*/)
{
    LoadLibrariesFromSystemOnly();
    const TLeakReport LeakReport(DebuggerPresent());
    int ExitCode = 0;
    {
        TApplication Application;
        ExitCode = RunMainTriad<TfrmCalculatorView>(Application, &TApplication::HandleException);
    }
    LeakReport.Run();
    return ExitCode;
}
