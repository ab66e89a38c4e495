// Further triads in the Qt view get a calculator window of their own.
#include "calculator/TriadWindow.h"

#include "gui/qt/CalculatorViewU.h"

namespace quenby {

TTriadWindow CreateTriadWindow(ICalculatorView& /*Opener*/) { return TTriadWindow(new TfrmCalculatorView(nullptr)); }

void TTriadWindowDestroyer::operator()(ICalculatorView* Window) const
{
    // Every window handed out by CreateTriadWindow is a TfrmCalculatorView.
    delete dynamic_cast<TfrmCalculatorView*>(Window);
}

} // namespace quenby
