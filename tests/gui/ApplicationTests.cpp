// TApplication, the application object under the program: the forms it creates and destroys,
// its run, and the safety net that shows failures escaping an event handler.
#include "GuiTestSupport.h"

#include "gui/Application.h"
#include "gui/CalculatorViewU.h"
#include "runtime/Exception.h"

#include <QMessageBox>

#include <stdexcept>

namespace quenby {
namespace {

TApplication& Application() { return dynamic_cast<TApplication&>(*QCoreApplication::instance()); }

TEST(ApplicationObject, OwnsTheMainWindowFromCreateFormToTeardown)
{
    const int32_t WindowsBefore = TLiveObjects::Live(typeid(TfrmCalculatorView));
    TfrmCalculatorView* MainWindow = nullptr;
    Application().CreateForm(MainWindow);
    ASSERT_NE(MainWindow, nullptr);
    EXPECT_FALSE(MainWindow->isVisible()) << "not shown before Run";
    bool ShownByRun = false;
    QTimer::singleShot(0, [&] {
        ShownByRun = MainWindow->isVisible();
        QCoreApplication::exit(0);
    });
    EXPECT_EQ(Application().Run(), 0);
    EXPECT_TRUE(ShownByRun);
    EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), WindowsBefore + 1);
    Application().Teardown();
    EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), WindowsBefore);
}

class TUnbuildableForm final : public QWidget {
public:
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
