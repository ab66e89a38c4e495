// "Open Another MVP Triad" three levels deep, driven from timers while each modal window runs
// its loop: every window starts fresh (what is typed first replaces its first operand), keeps
// its own state, refuses to close while a window above it is open, and takes its whole triad
// with it when it closes, in the reverse order of opening.
#include "tests/support/LiveByClass.h"
#include "tests/support/qt/Controls.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "calculator/TriadWindow.h"
#include "gui/qt/CalculatorViewU.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenby {
namespace {

using test::Control;

QString Text(const QWidget& Window, const char* Box) { return Control<QLineEdit>(Window, Box)->text(); }

// Types Depth * 100 and Depth into Window's operand boxes and adds them with Button1.
void AddInWindow(const QWidget& Window, int Depth)
{
    for (const char* Box : {"EditFirstOp", "EditSecondOp"}) {
        auto* Edit = Control<QLineEdit>(Window, Box);
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
    }
    QTest::keyClicks(Control<QLineEdit>(Window, "EditFirstOp"), QString::number(Depth * 100));
    QTest::keyClicks(Control<QLineEdit>(Window, "EditSecondOp"), QString::number(Depth));
    QTest::mouseClick(Control<QPushButton>(Window, "Button1"), Qt::LeftButton);
}

class NestedTriads : public ::testing::Test {
protected:
    static constexpr int Deepest = 3;

    // Checks the window at Depth, opens the next one from it and, once that has closed, checks
    // that this one works on; then closes it.
    void Drive(QWidget& Window, int Depth)
    {
        // Without owner, which would free it, but kept over the window that opened it.
        EXPECT_EQ(Window.parentWidget(), nullptr) << "depth " << Depth;
        const QWindow* Handle = Window.windowHandle();
        EXPECT_TRUE(Handle != nullptr && Handle->transientParent() == Open.back()->windowHandle())
            << "depth " << Depth << " is not transient for its opener";
        Open.push_back(&Window);
        EXPECT_EQ(Text(Window, "EditFirstOp"), QStringLiteral("0")) << "depth " << Depth;
        EXPECT_EQ(Text(Window, "EditSecondOp"), QStringLiteral("0"));
        EXPECT_EQ(Control<QComboBox>(Window, "ComboOperators")->currentText(), QStringLiteral("Add"));
        EXPECT_TRUE(Control<QLineEdit>(Window, "EditError")->isHidden());
        // The window may not be active yet under load; the keys go to the box it gives the focus.
        EXPECT_EQ(Window.focusWidget(), Control<QLineEdit>(Window, "EditFirstOp")) << "depth " << Depth;
        QTest::keyClicks(Window.focusWidget(), QString::number(Depth));
        EXPECT_EQ(Text(Window, "EditFirstOp"), QString::number(Depth)) << "typing replaces the 0 at depth " << Depth;
        EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), Depth + 1);
        EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), Depth + 1);
        EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorService)), Depth + 1);

        AddInWindow(Window, Depth);
        EXPECT_EQ(Text(Window, "EditResult"), QString::number(Depth * 101));
        if (Depth < Deepest) {
            OpenFrom(Window, Depth + 1);
            EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), Depth + 1) << "the window above is gone";
            EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), Depth + 1);
            EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorService)), Depth + 1);
            EXPECT_EQ(Text(Window, "EditResult"), QString::number(Depth * 101)) << "untouched by the window above";
            AddInWindow(Window, Depth + 10);
            EXPECT_EQ(Text(Window, "EditResult"), QString::number((Depth + 10) * 101));
        }
        // A Wayland compositor's request to close reaches a window the way close() does.
        for (QWidget* Below : Open) {
            if (Below != &Window) {
                EXPECT_FALSE(Below->close()) << "a window below depth " << Depth << " closed";
            }
        }
        Open.pop_back();
        Closed.push_back(Depth);
        Window.close();
    }

    // Clicks "Open Another MVP Triad" in Window; returns when the window it opens has closed.
    void OpenFrom(QWidget& Window, int NextDepth)
    {
        test::WhenModalShown(&Window, [this, NextDepth](QWidget& Next) { Drive(Next, NextDepth); });
        QTest::mouseClick(Control<QPushButton>(Window, "Button2"), Qt::LeftButton);
        Returned.push_back(NextDepth);
    }

    std::vector<QWidget*> Open;
    std::vector<int> Closed;
    std::vector<int> Returned;
};

TEST_F(NestedTriads, EachWindowHasItsOwnTriadAndTheyCloseInReverseOrder)
{
    const auto Before = test::LiveByClass();
    {
        TfrmCalculatorView Main;
        const Ref<ICalculatorPresenter> Presenter =
            Make<TCalculatorPresenter>(Query<ICalculatorView>(&Main), Make<TCalculatorService>());
        Main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));
        AddInWindow(Main, 7);
        Open.push_back(&Main);
        OpenFrom(Main, 1);
        EXPECT_EQ(Text(Main, "EditResult"), QString::number(707)) << "the main window kept its result";
        AddInWindow(Main, 2);
        EXPECT_EQ(Text(Main, "EditResult"), QString::number(202)) << "and works on";
    }
    EXPECT_EQ(Closed, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Returned, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(test::LiveByClass(), Before);
}

// Where a further window opens: down and right of its opener by a title bar's height, but never
// past the edge of the opener's screen.
struct TOpenerPlace {
    const char* Name;
    bool AtRightEdge;
    bool AtBottomEdge;
};

class FurtherWindowPlace : public ::testing::TestWithParam<TOpenerPlace> {};

TEST_P(FurtherWindowPlace, IsDownAndRightOfItsOpenerAndOnTheScreen)
{
    TfrmCalculatorView Opener;
    Opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Opener));
    const QRect Free = Opener.screen()->availableGeometry();
    const QSize Size = Opener.frameGeometry().size();
    const QPoint OpenerAt(GetParam().AtRightEdge ? Free.right() + 1 - Size.width() : Free.left() + 40,
                          GetParam().AtBottomEdge ? Free.bottom() + 1 - Size.height() : Free.top() + 40);
    Opener.move(OpenerAt);
    ASSERT_EQ(Opener.frameGeometry().topLeft(), OpenerAt);

    const TTriadWindow Next = CreateTriadWindow(*Query<ICalculatorView>(&Opener));
    auto* NextWindow = dynamic_cast<TfrmCalculatorView*>(Next.Get());
    ASSERT_NE(NextWindow, nullptr);
    NextWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(NextWindow));
    const QPoint Offset = NextWindow->frameGeometry().topLeft() - OpenerAt;
    const int Step = Opener.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &Opener);
    EXPECT_EQ(Offset.x(), GetParam().AtRightEdge ? 0 : Step);
    EXPECT_EQ(Offset.y(), GetParam().AtBottomEdge ? 0 : Step);
    EXPECT_TRUE(Free.contains(NextWindow->frameGeometry())) << "off the screen";
}

INSTANTIATE_TEST_SUITE_P(Openers, FurtherWindowPlace,
                         ::testing::Values(TOpenerPlace{"Anywhere", false, false},
                                           TOpenerPlace{"AtTheRightEdge", true, false},
                                           TOpenerPlace{"AtTheBottomEdge", false, true},
                                           TOpenerPlace{"InTheCorner", true, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
