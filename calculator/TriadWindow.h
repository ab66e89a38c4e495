// The window of a further triad, as the presenter gets it without naming a toolkit: each view
// library linked into a program defines CreateTriadWindow for its own window, and the owner it
// returns frees that window as the class it was made as.
//
//     TTriadWindow CreateTriadWindow(ICalculatorView& Opener)
//     {
//         auto Window = std::make_unique<TfrmCalculatorView>(...);
//         ...                                  // set-up that needs the window's own class
//         return TTriadWindow(std::move(Window));
//     }
#pragma once

#include "calculator/CalculatorViewIntfU.h"

#include <concepts>
#include <memory>

namespace quenby {

// A further triad's window, owned by whoever asked for it. Windows do not count references and
// their contract has no public destructor, so the owner keeps the object as it was made, with
// the deleter of its own class: the contract is never cast back to a class to free it.
class TTriadWindow {
public:
    template <class TWindow>
        requires std::derived_from<TWindow, ICalculatorView> && std::destructible<TWindow>
    explicit TTriadWindow(std::unique_ptr<TWindow> Window) noexcept
        : FView(Window.get()), FWindow(Window.release(), [](void* Made) { delete static_cast<TWindow*>(Made); })
    {}
    TTriadWindow(const TTriadWindow&) = delete;
    TTriadWindow& operator=(const TTriadWindow&) = delete;
    TTriadWindow(TTriadWindow&&) = delete;
    TTriadWindow& operator=(TTriadWindow&&) = delete;
    ~TTriadWindow() = default;

    [[nodiscard]] ICalculatorView* Get() const noexcept { return FView; }
    ICalculatorView* operator->() const noexcept { return FView; }

private:
    ICalculatorView* FView;
    std::unique_ptr<void, void (*)(void*)> FWindow;
};

// Builds a calculator window with its adapters and without owner. Opener is the view whose
// command asks for it, so that the toolkit can keep the new window over it.
TTriadWindow CreateTriadWindow(ICalculatorView& Opener);

} // namespace quenby
