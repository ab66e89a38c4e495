// Further triads in the Qt view get a calculator window of their own, opened down and right of
// the window that opened it.
#include "calculator/TriadWindow.h"

#include "calculator/ViewLibrary.h"
#include "gui/qt/Application.h"
#include "gui/qt/CalculatorViewU.h"

#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace quenby {

// The checklist of a view library, held against this one.
static_assert(ViewLibrary<TApplication, TfrmCalculatorView>);

namespace {

// Opened at its opener's place, a window of the same title and size looks like the opener
// reset, and the stack of windows cannot be seen. So each one opens down and right of its
// opener by the height of the opener's title bar, kept on the opener's screen. The title bar is
// the frame above the client area where that is thicker than the frame beside it; a frame
// without one (the offscreen platform's) takes the style's height. A Wayland compositor places
// windows itself.
void PlaceBelowAndRightOf(QWidget& Window, const QWidget& Opener)
{
    const QRect OpenerFrame = Opener.frameGeometry();
    const QPoint Border = Opener.geometry().topLeft() - OpenerFrame.topLeft();
    const int Step =
        Border.y() > Border.x() ? Border.y() : Opener.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &Opener);
    QPoint At = OpenerFrame.topLeft() + QPoint(Step, Step);
    if (const QScreen* Screen = Opener.screen()) {
        const QRect Free = Screen->availableGeometry();
        At.setX(std::clamp(At.x(), Free.left(), std::max(Free.left(), Free.right() + 1 - OpenerFrame.width())));
        At.setY(std::clamp(At.y(), Free.top(), std::max(Free.top(), Free.bottom() + 1 - OpenerFrame.height())));
    }
    // The new window's frame is not known before it is shown, so its client area is placed, inside
    // a frame taken to be its opener's.
    Window.setGeometry(QRect(At + Border, Window.size()));
}

} // namespace

TTriadWindow CreateTriadWindow(ICalculatorView& Opener)
{
    auto Window = std::make_unique<TfrmCalculatorView>(nullptr);
    // No parent widget, which would own and free the window; but transient for its opener, so
    // the window manager keeps it above the opener and gives the program no second taskbar entry.
    // On X11 Qt writes the transient parent for dialogs only, so the window is typed as one; its
    // frame keeps minimise and close.
    if (const auto* OpenerWindow = dynamic_cast<const TfrmCalculatorView*>(&Opener)) {
        if (QWindow* OpenerHandle = OpenerWindow->windowHandle()) {
            Window->setWindowFlags((Window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
            Window->winId();
            Window->windowHandle()->setTransientParent(OpenerHandle);
        }
        PlaceBelowAndRightOf(*Window, *OpenerWindow);
    }
    return TTriadWindow(std::move(Window));
}

} // namespace quenby
