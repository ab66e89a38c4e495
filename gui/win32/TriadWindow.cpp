// Further triads in the Win32 view get a calculator window owned by the window that opened
// them: it stays above its opener and the program keeps one taskbar button.
#include "calculator/TriadWindow.h"

#include "gui/win32/CalculatorViewU.h"

namespace quenby {

TTriadWindow CreateTriadWindow(ICalculatorView& Opener)
{
    const auto* OpenerWindow = dynamic_cast<const TfrmCalculatorView*>(&Opener);
    return TTriadWindow(new TfrmCalculatorView(OpenerWindow != nullptr ? OpenerWindow->Handle() : nullptr));
}

void TTriadWindowDestroyer::operator()(ICalculatorView* Window) const
{
    // Every window handed out by CreateTriadWindow is a TfrmCalculatorView.
    delete dynamic_cast<TfrmCalculatorView*>(Window);
}

} // namespace quenby
