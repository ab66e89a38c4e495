// TFakeTriadWindows: the windows of further triads in programs without a toolkit, which link this
// library's definition of CreateTriadWindow instead of a view's. While a TFakeTriadWindows is
// alive, each window asked for is a TFakeCalculatorView logging into its log, and making and
// freeing one log "Window.Create" and "Window.Destroy" there (a failure scripted for
// "Window.Create" fails the making). With none alive, asking for a window fails.
//
//     TCallLog Windows;
//     TFakeTriadWindows Fake(Windows);
//     Presenter->OpenAnotherTriad();   // Window.Create, View.SetPresenter(presenter), ...,
//                                      // View.ShowModal, Window.Destroy
#pragma once

#include "calculator/TriadWindow.h"
#include "tests/support/CallLog.h"
#include "tests/support/FakeCalculatorView.h"

#include <functional>

namespace quenby {

class TFakeTriadWindows {
public:
    // One at a time: a second one alive raises std::logic_error.
    explicit TFakeTriadWindows(TCallLog& Log);
    ~TFakeTriadWindows();
    TFakeTriadWindows(const TFakeTriadWindows&) = delete;
    TFakeTriadWindows& operator=(const TFakeTriadWindows&) = delete;

    [[nodiscard]] TCallLog& Log() const { return FLog; }
    // Windows made and not yet freed.
    [[nodiscard]] int Open() const { return FOpen; }

    // Runs while a window is shown modally, with that window, its presenter already set: what
    // the user does in it before closing it.
    std::function<void(TFakeCalculatorView&)> WhileShown;

private:
    friend class TFakeTriadWindow;
    friend TTriadWindow CreateTriadWindow(ICalculatorView& Opener);

    TCallLog& FLog;
    int FOpen = 0;
};

} // namespace quenby
