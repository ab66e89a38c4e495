// Further triads in the Win32 view get a calculator window owned by the window that opened
// them: it stays above its opener and the program keeps one taskbar button.
#include "calculator/TriadWindow.h"

#include "gui/win32/CalculatorViewU.h"

#include <memory>

namespace quenby {

TTriadWindow CreateTriadWindow(ICalculatorView& Opener)
{
    const auto* OpenerWindow = dynamic_cast<const TfrmCalculatorView*>(&Opener);
    return TTriadWindow(
        std::make_unique<TfrmCalculatorView>(OpenerWindow != nullptr ? OpenerWindow->Handle() : nullptr));
}

} // namespace quenby
