// TApplication: Quenby's application object on Win32. It creates and owns the main window, runs
// the message loop until that window closes and destroys the main window at teardown; the loop
// and the error box of a failure that escapes a handler are the Win32 support library's
// (MessageLoop.h, FailureBox.h). The latest one made is the program's.
//
//     TApplication Application;
//     Application.Initialize();
//     Application.SetMainFormOnTaskBar(true);
//     Application.CreateForm(MainWindow);      // owned by Application from here on
//     ...                                      // attach the presenter
//     Application.Run();
//     Application.Teardown();                  // the main window is gone
#pragma once

#include <windows.h>

#include <exception>
#include <memory>
#include <vector>

namespace quenby {

class TApplication final {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The common controls of the program's manifest (version 6, in the system's visual style).
    void Initialize();
    // True: the main window, unowned, carries the program's one taskbar button.
    void SetMainFormOnTaskBar(bool Value);

    // Constructs a TForm owned by the application object and stores it in Reference; the first
    // form made so becomes the main window. If construction fails, Reference is left empty and
    // the failure passes on.
    template <class TForm>
    void CreateForm(TForm*& Reference)
    {
        Reference = nullptr;
        auto Form = std::make_unique<TForm>(nullptr);
        Reference = Form.get();
        const HWND Handle = Form->Handle();
        Adopt(Handle, std::shared_ptr<void>(std::move(Form)));
    }

    // Shows the main window and processes messages until it closes; answers the loop's exit code.
    int Run();
    // Destroys the windows the application object owns: the main window.
    void Teardown();

    // Shows the failure's message in an error box titled "Quenby" and carries on (ShowFailure).
    static void HandleException(const std::exception& Failure) noexcept;
    // A window was closed by its user: when it is the main window, Run ends. Answers whether it was.
    static bool FormClosed(HWND Form);

private:
    void Adopt(HWND Handle, std::shared_ptr<void> Form);

    // The forms made by CreateForm; the first is the main window.
    std::vector<std::shared_ptr<void>> FForms;
    HWND FMainForm = nullptr;
    bool FMainFormOnTaskBar = false;
    // The program's application object before this one, again the program's when this one goes.
    TApplication* FPrevious;
};

} // namespace quenby
