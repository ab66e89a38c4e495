// A program that leaves a counted object alive at its end on purpose, then runs Quenby's leak
// report: silent alone, reported to the debugger and in a message box under one.
#include "calculator/CalculatorServiceU.h"
#include "gui/win32/LeakReport.h"
#include "runtime/Platform.h"

#include <windows.h>

using namespace quenby;

int WINAPI WinMain(HINSTANCE /*Instance*/, HINSTANCE /*Previous*/, LPSTR /*CommandLine*/, int /*Show*/)
{
    const Ref<ICalculatorService> Leaked = Make<TCalculatorService>();
    Leaked->AddRef();
    TLeakReport(DebuggerPresent()).Run();
    return 0;
}
