/*
 * Defines CreateTriadWindow on top of the one registered TFakeTriadWindows, which Alive points to
 * from its constructor to its destructor. The windows made keep a reference to it for the log and
 * the open count, so it must outlive them.
 */
#include "FakeTriadWindows.h"

#include <memory>
#include <stdexcept>

namespace quenby {

namespace {

TFakeTriadWindows* Alive = nullptr;

} // namespace

// A further triad's fake window, which logs its own end in the log of the windows that made it.
class TFakeTriadWindow final : public TFakeCalculatorView {
public:
    explicit TFakeTriadWindow(TFakeTriadWindows& Windows) : TFakeCalculatorView(Windows.FLog), FWindows(Windows)
    {
        ++FWindows.FOpen;
    }
    ~TFakeTriadWindow() override
    {
        FWindows.FLog.Add("Window.Destroy");
        --FWindows.FOpen;
    }
    TFakeTriadWindow(const TFakeTriadWindow&) = delete;
    TFakeTriadWindow& operator=(const TFakeTriadWindow&) = delete;
    TFakeTriadWindow(TFakeTriadWindow&&) = delete;
    TFakeTriadWindow& operator=(TFakeTriadWindow&&) = delete;

private:
    TFakeTriadWindows& FWindows;
};

TFakeTriadWindows::TFakeTriadWindows(TCallLog& Log) : FLog(Log)
{
    // Throwing here leaves the first object registered, as no destructor runs for this one.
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
    // Logged first, so a failure raised here leaves no window made or counted.
    Windows.FLog.Add("Window.Create");
    auto Window = std::make_unique<TFakeTriadWindow>(Windows);
    // WhileShown is looked up when the window is shown, so it may be set after the making.
    Window->FWhileShown = [&Windows, View = Window.get()] {
        if (Windows.WhileShown) {
            Windows.WhileShown(*View);
        }
    };
    return TTriadWindow(std::move(Window));
}

} // namespace quenby
