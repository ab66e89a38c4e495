#include "FakeTriadWindows.h"

#include <stdexcept>

namespace quenby {

namespace {

TFakeTriadWindows* Alive = nullptr;

} // namespace

TFakeTriadWindows::TFakeTriadWindows(TCallLog& Log) : FLog(Log)
{
    if (Alive != nullptr) {
        throw std::logic_error("another TFakeTriadWindows is alive");
    }
    Alive = this;
}

TFakeTriadWindows::~TFakeTriadWindows() { Alive = nullptr; }

TTriadWindow CreateTriadWindow(ICalculatorView& /*Opener*/)
{
    if (Alive == nullptr) {
        throw std::logic_error("this program has no windows for further triads");
    }
    TFakeTriadWindows& Windows = *Alive;
    Windows.FLog.Add("Window.Create");
    auto* View = new TFakeCalculatorView(Windows.FLog);
    TTriadWindow Window(View);
    ++Windows.FOpen;
    View->FWhileShown = [&Windows, View] {
        if (Windows.WhileShown) {
            Windows.WhileShown(*View);
        }
    };
    return Window;
}

void TTriadWindowDestroyer::operator()(ICalculatorView* Window) const
{
    // Every window handed out here is a TFakeCalculatorView, made while Alive was set.
    Alive->FLog.Add("Window.Destroy");
    --Alive->FOpen;
    delete dynamic_cast<TFakeCalculatorView*>(Window);
}

} // namespace quenby
