// TApplication: Quenby's application object in the page. It creates and owns the main window,
// runs the program's commands until that window closes, shows failures that escape a handler in
// the page's error box, and destroys the main window at teardown.
//
//     TApplication Application;
//     Application.Initialize();
//     Application.SetMainFormOnTaskBar(true);
//     Application.CreateForm(MainWindow);      // owned by Application from here on
//     ...                                      // attach the presenter
//     Application.Run();
//     Application.Teardown();                  // the main window is gone
//
// A page has no nested event loop; the program makes one as Win32 has one. The page's event
// handlers only queue a command (Listener.h), and the innermost running loop - Run, or the newest
// ShowModal, or the error box - takes commands from the queue while it waits, suspended by
// Asyncify. Only that loop is ever suspended, and a deeper modal window is a deeper C++ call.
#pragma once

#include "gui/web/CalculatorViewU.h"

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace quenby {

class TApplication final {
public:
    TApplication() = default;
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The page's title: the program's name.
    void Initialize();
    // The page is the program's one entry among the browser's tabs: nothing to choose.
    void SetMainFormOnTaskBar(bool Value);

    // Constructs a TForm owned by the application object and stores it in Reference; the first
    // form made so becomes the main window. If construction fails, Reference is left empty and
    // the failure passes on.
    template <std::derived_from<TfrmCalculatorView> TForm>
    void CreateForm(TForm*& Reference)
    {
        Reference = nullptr;
        auto Form = std::make_unique<TForm>(nullptr);
        Reference = Form.get();
        FForms.push_back(std::move(Form));
    }

    // Shows the main window and runs the program's commands until it closes; answers 0.
    int Run();
    // Destroys the windows the application object owns: the main window.
    void Teardown();

    // Shows the failure's message in the page's error box, modally, until its OK is pressed.
    static void HandleException(const std::exception& Failure) noexcept;

    // The one loop of the program: waits for the page's commands and runs each, until Done.
    static void ProcessCommandsUntil(const std::function<bool()>& Done);

private:
    // The forms made by CreateForm; the first is the main window.
    std::vector<std::unique_ptr<TfrmCalculatorView>> FForms;
};

} // namespace quenby
