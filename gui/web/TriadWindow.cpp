// Further triads in the web view get a calculator window of their own in the page, shown over
// the newest one.
#include "calculator/TriadWindow.h"

#include "calculator/ViewLibrary.h"
#include "gui/web/Application.h"
#include "gui/web/CalculatorViewU.h"

#include <memory>

namespace quenby {

// The checklist of a view library, held against this one.
static_assert(ViewLibrary<TApplication, TfrmCalculatorView>);

TTriadWindow CreateTriadWindow(ICalculatorView& /*Opener*/)
{
    // The page stacks its modal windows itself: the newest shown is the opener.
    return TTriadWindow(std::make_unique<TfrmCalculatorView>(nullptr));
}

} // namespace quenby
