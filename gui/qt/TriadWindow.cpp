// Further triads in the Qt view get a calculator window of their own.
#include "calculator/TriadWindow.h"

#include "calculator/ViewLibrary.h"
#include "gui/qt/Application.h"
#include "gui/qt/CalculatorViewU.h"

#include <QWindow>

#include <memory>

namespace quenby {

// The checklist of a view library, held against this one.
static_assert(ViewLibrary<TApplication, TfrmCalculatorView>);

TTriadWindow CreateTriadWindow(ICalculatorView& Opener)
{
    auto Window = std::make_unique<TfrmCalculatorView>(nullptr);
    // No parent widget, which would own and free the window; but transient for its opener, so
    // the window manager places it over the opener, keeps it above it and gives the program no
    // second taskbar entry. On X11 Qt writes the transient parent for dialogs only, so the window
    // is typed as one; its frame keeps minimise and close.
    if (const auto* OpenerWindow = dynamic_cast<const TfrmCalculatorView*>(&Opener)) {
        if (QWindow* OpenerHandle = OpenerWindow->windowHandle()) {
            Window->setWindowFlags((Window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            Window->winId();
            Window->windowHandle()->setTransientParent(OpenerHandle);
        }
    }
    return TTriadWindow(std::move(Window));
}

} // namespace quenby
