#include "Application.h"

#include "gui/FailureMessage.h"
#include "gui/web/DomElement.h"
#include "gui/web/Listener.h"

#include <emscripten/emscripten.h>

#include <cstdio>

// The next command the page's handlers queued, waiting for one when there is none: the one
// place the program is suspended.
EM_ASYNC_JS(int, NextPageCommand, (), { return await QuenbyPage.next(); });
EM_JS(void, SetPageTitle, (const char* Title), { document.title = UTF8ToString(Title); });

namespace quenby {

TApplication::~TApplication() { Teardown(); }

void TApplication::Initialize() { SetPageTitle("Quenby"); }

void TApplication::SetMainFormOnTaskBar(bool /*Value*/) {}

int TApplication::Run()
{
    if (FForms.empty()) {
        return 0;
    }
    TfrmCalculatorView& MainForm = *FForms.front();
    MainForm.Show();
    ProcessCommandsUntil([&MainForm] { return MainForm.Closed(); });
    return 0;
}

void TApplication::Teardown()
{
    while (!FForms.empty()) {
        FForms.pop_back();
    }
}

void TApplication::ProcessCommandsUntil(const std::function<bool()>& Done)
{
    while (!Done()) {
        TListener::Run(NextPageCommand());
    }
}

void TApplication::HandleException(const std::exception& Failure) noexcept
{
    try {
        const TDomElement Box = TDomElement::Instantiate("ErrorBox");
        Box.Find("Message").SetText(FailureMessage(Failure));
        const TDomElement Ok = Box.Find("OK");
        bool Pressed = false;
        const TListener OkPressed(Ok, "click", [&Pressed] { Pressed = true; });
        Box.ShowModal(Ok);
        ProcessCommandsUntil([&Pressed] { return Pressed; });
        Box.Hide();
        Box.Remove();
    } catch (const std::exception& BoxFailure) {
        // Without its error box the page still has the console.
        std::fprintf(stderr, "Quenby: %s (the error box failed: %s)\n", Failure.what(), BoxFailure.what());
    }
}

} // namespace quenby
