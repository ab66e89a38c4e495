// Further triads in the Win32 view get a calculator window owned by the window that opened
// them: it stays above its opener and the program keeps one taskbar button.
#include "calculator/TriadWindow.h"

#include "calculator/ViewLibrary.h"
#include "gui/win32/Application.h"
#include "gui/win32/CalculatorViewU.h"

#include <memory>

namespace quenby {

// The checklist of a view library, held against this one.
static_assert(ViewLibrary<TApplication, TfrmCalculatorView>);

TTriadWindow CreateTriadWindow(ICalculatorView& Opener)
{
    const auto* OpenerWindow = dynamic_cast<const TfrmCalculatorView*>(&Opener);
    return TTriadWindow(
        std::make_unique<TfrmCalculatorView>(OpenerWindow != nullptr ? OpenerWindow->Handle() : nullptr));
}

} // namespace quenby
