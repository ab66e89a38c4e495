// The window of a further triad, as the presenter gets it without naming a toolkit: each view
// library linked into a program defines CreateTriadWindow and the destroyer for its own window.
#pragma once

#include "calculator/CalculatorViewIntfU.h"

#include <memory>

namespace quenby {

// Frees a window made by CreateTriadWindow: windows do not count references, their maker frees
// them.
struct TTriadWindowDestroyer {
    void operator()(ICalculatorView* Window) const;
};

// A further triad's window, owned by whoever asked for it.
using TTriadWindow = std::unique_ptr<ICalculatorView, TTriadWindowDestroyer>;

// Builds a calculator window with its adapters and without owner. Opener is the view whose
// command asks for it, so that the toolkit can keep the new window over it.
TTriadWindow CreateTriadWindow(ICalculatorView& Opener);

} // namespace quenby
