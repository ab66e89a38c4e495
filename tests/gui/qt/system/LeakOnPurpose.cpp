// A program that leaks on purpose, to show that the leak report speaks when something is left:
// one counted service and one calculator window are never freed. Run it under a debugger.
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/LeakReport.h"
#include "runtime/Platform.h"

#include <QApplication>

#include <iostream>

using namespace quenby;

int main(int argc, char** argv)
{
    const TLeakReport LeakReport(DebuggerPresent());
    QApplication Application(argc, argv);
    // Detached: the only reference is given up without being released.
    (void)Make<TCalculatorService>().Detach();
    (void)new TfrmCalculatorView(nullptr);
    return LeakReport.Run(std::cerr) ? 3 : 0;
}
