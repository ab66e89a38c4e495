// ViewLibrary: what a view library (gui/qt, gui/win32, a further toolkit) supplies to make Quenby,
// as the compiler checks it. Each toolkit asserts it of its own classes, and RunMainTriad takes
// nothing else:
//
//     static_assert(ViewLibrary<TApplication, TfrmCalculatorView>);
//
// The list in full: the calculator window (CalculatorWindow), the application object start-up
// runs (ApplicationObject), and CreateTriadWindow of calculator/TriadWindow.h defined once for
// that window (the linker holds each program to one definition); the window brings its two widget
// adapters, TGUIEdit and TGUISelectableList.
#pragma once

#include "calculator/CalculatorViewIntfU.h"
#include "calculator/TriadWindow.h"

#include <concepts>
#include <cstddef>
#include <exception>
#include <memory>

namespace quenby {

// The calculator window: an ICalculatorView made without owner, which the owner of a further
// triad's window can free as its own class.
template <class TForm>
concept CalculatorWindow = std::derived_from<TForm, ICalculatorView> &&
    std::constructible_from<TForm, std::nullptr_t> && std::constructible_from<TTriadWindow, std::unique_ptr<TForm>>;

// The application object: it creates and owns the main window, runs the loop until that window
// closes, destroys it at teardown, and shows a failure that escapes a handler in its error box.
template <class TApp, class TForm>
concept ApplicationObject = requires(TApp& Application, TForm*& MainWindow, const std::exception& Failure)
{
    Application.Initialize();
    Application.SetMainFormOnTaskBar(true);
    Application.CreateForm(MainWindow);
    requires std::same_as<decltype(Application.Run()), int>;
    Application.Teardown();
    TApp::HandleException(Failure);
};

template <class TApp, class TForm>
concept ViewLibrary = CalculatorWindow<TForm> && ApplicationObject<TApp, TForm>;

} // namespace quenby
