// TApplication: Quenby's application object, a thin layer over QApplication. It makes the
// calculator windows' designed font the application's, creates and owns the main window, runs
// the event loop until that window closes, shows failures that escape an event handler in an
// error box, and destroys the main window at teardown.
//
//     TApplication Application(argc, argv);
//     Application.Initialize();
//     Application.SetMainFormOnTaskBar(true);
//     Application.CreateForm(MainWindow);      // owned by Application from here on
//     ...                                      // attach the presenter
//     Application.Run();
//     Application.Teardown();                  // the main window is gone
#pragma once

#include <QApplication>
#include <QWidget>

#include <exception>
#include <memory>
#include <vector>

namespace quenby {

class TApplication final : public QApplication {
public:
    TApplication(int& Argc, char** Argv);
    ~TApplication() override;

    // The program's name and icon, which every window shows.
    void Initialize();
    // True: the main window carries the program's own taskbar entry, tied to its desktop entry.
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
        Adopt(std::move(Form));
    }

    // Shows the main window and processes events until it closes; answers the loop's exit code.
    int Run();
    // Destroys the windows the application object owns: the main window.
    void Teardown();

    // Shows the failure's message in the standard error box and carries on.
    static void HandleException(const std::exception& Failure);

    // Safety net: a failure that escapes an event handler is shown, never left to unwind
    // through the event dispatch.
    bool notify(QObject* Receiver, QEvent* Event) override;

private:
    void Adopt(std::unique_ptr<QWidget> Form);

    // The forms made by CreateForm; the first is the main window.
    std::vector<std::unique_ptr<QWidget>> FForms;
};

} // namespace quenby
