// TApplication, the application object under the program: the forms it creates and destroys,
// its run, and the safety net that shows failures escaping an event handler.
#include "tests/support/qt/Controls.h"

#include "gui/qt/Application.h"
#include "gui/qt/CalculatorViewU.h"
#include "runtime/Exception.h"

#include <QImage>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quenby {
namespace {

// Exercises the one TApplication object that the test program already runs under. The tests fetch
// it through QCoreApplication::instance(), and the cast throws std::bad_cast if that instance has
// another class. It lives as long as the process, so settings such as the icon or the desktop file
// name carry over from test to test. Forms follow a fixed order: CreateForm builds, Run shows and
// loops, Teardown destroys.
TApplication& Application() { return dynamic_cast<TApplication&>(*QCoreApplication::instance()); }

TEST(ApplicationObject, GivesEveryWindowTheProgramIcon)
{
    Application().Initialize();
    const QImage Compiled =
        QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage Installed =
        QImage(QStringLiteral(QUENBY_ICON_PNG)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(Installed.size(), QSize(32, 32));
    ASSERT_EQ(Compiled.size(), Installed.size());
    // Both sizes are asserted first, so pixel() stays in range, and the shared image format makes
    // equal colours compare equal.
    for (int Y = 0; Y < 32; ++Y) {
        for (int X = 0; X < 32; ++X) {
            ASSERT_EQ(Compiled.pixel(X, Y), Installed.pixel(X, Y))
                << "the compiled-in pixels are the installed icon's, "
                << "unlike at " << X << "," << Y;
        }
    }
    TfrmCalculatorView Window;
    // A window without an icon of its own answers with the application's, so equal cache keys show
    // it was not given a separate one.
    EXPECT_EQ(Window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

// The desktop finds the program's entry, and with it the taskbar's name and icon, by this name.
TEST(ApplicationObject, NamesTheInstalledDesktopEntry)
{
    Application().SetMainFormOnTaskBar(true);
    EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), QStringLiteral(QUENBY_DESKTOP_ENTRY));
}

TEST(ApplicationObject, OwnsTheMainWindowFromCreateFormToTeardown)
{
    const int32_t WindowsBefore = TLiveObjects::Live(typeid(TfrmCalculatorView));
    TfrmCalculatorView* MainWindow = nullptr;
    Application().CreateForm(MainWindow);
    ASSERT_NE(MainWindow, nullptr);
    EXPECT_FALSE(MainWindow->isVisible()) << "not shown before Run";
    bool ShownByRun = false;
    // Queued before Run because exit() has no effect until an event loop is running. The timer
    // fires inside the loop, records whether Run has shown the window, then ends the loop with the
    // 0 that Run returns.
    QTimer::singleShot(0, [&] {
        ShownByRun = MainWindow->isVisible();
        QCoreApplication::exit(0);
    });
    EXPECT_EQ(Application().Run(), 0);
    EXPECT_TRUE(ShownByRun);
    // The window outlives Run. Teardown destroys it, so MainWindow must not be used after that
    // call.
    EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), WindowsBefore + 1);
    Application().Teardown();
    EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), WindowsBefore);
}

class TUnbuildableForm final : public QWidget {
public:
    // By the time this throws, the QWidget base is complete, so the language destroys it again
    // during unwinding.
    explicit TUnbuildableForm(QWidget* AOwner) : QWidget(AOwner) { throw Exception(u"cannot build"); }
};

TEST(ApplicationObject, CreateFormThatFailsLeavesTheReferenceEmpty)
{
    TUnbuildableForm* Form = nullptr;
    EXPECT_THROW(Application().CreateForm(Form), Exception);
    EXPECT_EQ(Form, nullptr);
}

// Throws out of its event handler, as a faulty handler anywhere in the program could.
class TThrowingReceiver final : public QObject {
    bool event(QEvent*) override { throw std::runtime_error("escaped a handler"); }
};

TEST(ApplicationObject, ShowsAFailureEscapingAnEventHandlerAndCarriesOn)
{
    std::vector<QString> Shown;
    // Set up before the event is sent, because the box appears and must be closed while sendEvent
    // is still running.
    test::WhenModalShown(nullptr, [&](QWidget& Modal) {
        auto* Box = qobject_cast<QMessageBox*>(&Modal);
        ASSERT_NE(Box, nullptr);
        Shown.push_back(Box->windowTitle() + QStringLiteral(": ") + Box->text());
        Box->close();
    });
    TThrowingReceiver Receiver;
    QEvent Event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&Receiver, &Event));
    EXPECT_EQ(Shown, std::vector<QString>{QStringLiteral("Quenby: escaped a handler")});
}

} // namespace
} // namespace quenby
