// Quenby, the desktop calculator. Builds the main triad, runs the event loop until the main
// window closes, and ends in a fixed order: the main window, then the main presenter and with
// it the service, then the leak report.
#include "gui/program/RunMainTriad.h"
#include "gui/qt/Application.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/LeakReport.h"
#include "runtime/Platform.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

using namespace quenby;

namespace {

bool IsSet(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

// Whether Qt can find a desktop to show the window on. Qt's own platforms for a desktop, X11
// and Wayland, are reached through DISPLAY and WAYLAND_DISPLAY; without either, Qt aborts with
// a page of its own. A platform named with -platform or QT_QPA_PLATFORM that needs no desktop
// (offscreen, for one) is left to Qt.
bool DesktopReachable(int argc, char** argv)
{
    std::string_view Platform = IsSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    for (int I = 1; I + 1 < argc; ++I) {
        if (std::string_view(argv[I]) == "-platform") {
            Platform = argv[I + 1];
        }
    }
    const bool ForDesktop = Platform.empty() || Platform.starts_with("xcb") || Platform.starts_with("wayland");
    return !ForDesktop || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!DesktopReachable(argc, argv)) {
        std::cerr << "Quenby: needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n";
        return 1;
    }
    const TLeakReport LeakReport(DebuggerPresent());
    int ExitCode = 0;
    {
        TApplication Application(argc, argv);
        ExitCode = RunMainTriad<TfrmCalculatorView>(
            Application, [](const std::exception& Failure) { std::cerr << "Quenby: " << Failure.what() << '\n'; });
    }
    LeakReport.Run(std::cerr);
    return ExitCode;
}
