// TfrmCalculatorView on its own and with a presenter: the layout it is built from, its view
// operations, its keyboard, its modal showing, what it releases when destroyed, and how a
// failure escaping a click reaches the application object's error box.
#include "tests/support/FailingPresenter.h"
#include "tests/support/LiveByClass.h"
#include "tests/support/SpokenNames.h"
#include "tests/support/TypedOperandTexts.h"
#include "tests/support/qt/Controls.h"

#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/CalculatorViewU.h"
#include "gui/qt/EditIntf.h"
#include "gui/qt/SelectableListIntf.h"
#include "gui/qt/support/QtText.h"
#include "runtime/FailureKinds.h"

#include <QAccessible>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

namespace quenby {
namespace {

using test::Control;

// Tahoma as designed, and where it is not installed a face of the same widths.
QString DesignedFamily()
{
    // The tests compare this name with QFontInfo, which reports the face really used, not the one
    // asked for.
    return QFontDatabase::families().contains(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                        : QStringLiteral("DejaVu Sans Condensed");
}

// The window without a presenter; a test that needs one makes it. View is the same object as
// Window seen through its interface, and it does not keep the window alive.
class CalculatorWindow : public ::testing::Test {
protected:
    QLineEdit* Edit(const char* Name) { return Control<QLineEdit>(Window, Name); }
    QComboBox* Combo() { return Control<QComboBox>(Window, "ComboOperators"); }
    QPushButton* Button(const char* Name) { return Control<QPushButton>(Window, Name); }

    TfrmCalculatorView Window;
    Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);
};

// A control's object name and its place within its parent as x, y, width and height, in pixels.
struct TPlacement {
    const char* Name;
    QRect Geometry;
};

class CalculatorWindowLayout : public CalculatorWindow, public ::testing::WithParamInterface<TPlacement> {};

TEST_P(CalculatorWindowLayout, PlacesEachControlAsDesigned)
{
    // Looked up as a plain QWidget because the rows mix edits, a list, a label and buttons.
    const auto* Widget = Control<QWidget>(Window, GetParam().Name);
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->geometry(), GetParam().Geometry);
}

// The right edges line up: 261 + 65, 96 + 230 and 16 + 310 all make 326, which leaves 16 pixels in
// a window 342 wide, the same as on the left.
INSTANTIATE_TEST_SUITE_P(
    Controls, CalculatorWindowLayout,
    ::testing::Values(TPlacement{"EditFirstOp", {16, 16, 65, 21}}, TPlacement{"ComboOperators", {96, 16, 65, 21}},
                      TPlacement{"EditSecondOp", {176, 16, 65, 21}}, TPlacement{"Label2", {247, 19, 8, 13}},
                      TPlacement{"EditResult", {261, 16, 65, 21}}, TPlacement{"Button1", {16, 56, 65, 25}},
                      TPlacement{"EditError", {96, 58, 230, 19}}, TPlacement{"Button2", {16, 87, 310, 25}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CalculatorWindow, IsAFixedSizeWindowWithMinimiseAndCloseOnly)
{
    EXPECT_EQ(Window.objectName(), QStringLiteral("frmCalculatorView"));
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Quenby"));
    EXPECT_EQ(Window.size(), QSize(342, 122));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(Window.minimumSize(), Window.maximumSize());
    const Qt::WindowFlags Flags = Window.windowFlags();
    EXPECT_TRUE(Flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(Flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(Flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(QFontInfo(Window.font()).family(), DesignedFamily());
    EXPECT_EQ(Window.font().pointSize(), 8);
}

// Qt's own title bar on Wayland offers maximise even so; the window takes it back at once.
TEST_F(CalculatorWindow, RefusesToBeMaximised)
{
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    // The state is set on the QWindow, beneath the widget, which is where a title bar's request
    // arrives.
    Window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    EXPECT_EQ(Window.windowHandle()->windowStates(), Qt::WindowNoState);
    // Gives a late resize time to arrive, so that the size check does not pass too early.
    QTest::qWait(10);
    EXPECT_EQ(Window.size(), QSize(342, 122));
}

// The application object makes the designed font the application's once, at its start.
TEST(CalculatorWindowFont, LeavesTheApplicationFontAsItWas)
{
    // A window that set its font on the application would change other widgets too. The font is
    // therefore compared before and after one is built, once the first check has shown that the
    // application starts with the designed face.
    const QFont Before = QApplication::font();
    EXPECT_EQ(QFontInfo(Before).family(), DesignedFamily());
    const TfrmCalculatorView Window;
    EXPECT_EQ(QApplication::font(), Before);
}

TEST_F(CalculatorWindow, CarriesCaptionsAndAccessibleNames)
{
    // A button is heard by its caption.
    EXPECT_EQ(Button("Button1")->text(), ToQString(test::SpokenName("Button1")));
    EXPECT_EQ(Button("Button2")->text(), ToQString(test::SpokenName("Button2")));
    EXPECT_EQ(Control<QLabel>(Window, "Label2")->text(), QStringLiteral("="));
    for (const char* Name : {"EditFirstOp", "EditSecondOp", "EditResult", "EditError"}) {
        // The expected words come from a shared table keyed by object name; the streamed name
        // tells which box failed.
        EXPECT_EQ(Edit(Name)->accessibleName(), ToQString(test::SpokenName(Name))) << Name;
    }
    EXPECT_EQ(Combo()->accessibleName(), ToQString(test::SpokenName("ComboOperators")));
    // The list carries the same words as its name and as its description.
    EXPECT_EQ(Combo()->accessibleDescription(), ToQString(test::SpokenName("ComboOperators")));
    // A screen reader meets the window as a frame named by its title.
    QAccessibleInterface* Announced = QAccessible::queryAccessibleInterface(&Window);
    ASSERT_NE(Announced, nullptr);
    EXPECT_EQ(Announced->role(), QAccessible::Window);
    EXPECT_EQ(Announced->text(QAccessible::Name), QStringLiteral("Quenby"));
}

TEST_F(CalculatorWindow, ShowsTheErrorLineRedAndBoldInTheDesignedFont)
{
    const QLineEdit* Error = Edit("EditError");
    EXPECT_TRUE(Error->font().bold());
    EXPECT_EQ(Error->font().pointSize(), 8);
    EXPECT_EQ(QFontInfo(Error->font()).family(), DesignedFamily());
    EXPECT_EQ(Error->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(Edit("EditResult")->font().bold()) << "only the error line has its own font";
    // Tahoma's stand-in is as narrow as Tahoma: a usual message fits the line, clear of its
    // two-pixel text margins.
    const QString Message = QStringLiteral("Error: ''abc'' is not a valid integer value");
    // Two pixels of margin on each side leave 230 - 4 = 226 for the message. The width is measured
    // with the line's own bold font, since bold letters may be wider.
    EXPECT_LE(QFontMetrics(Error->font()).horizontalAdvance(Message), Error->width() - 4);
}

// Draws the empty line into an image and samples single pixels: points on the edge must have the
// frame colour, and points one pixel further in the background colour, which proves the border is
// exactly one pixel wide.
TEST_F(CalculatorWindow, DrawsTheErrorLineFlatWithAOnePixelBorder)
{
    Window.show();
    QLineEdit* Error = Edit("EditError");
    const QImage Image = Error->grab().toImage();
    // The points below are image pixels, so the image must match the widget's size one to one. On
    // a display scaled by two it would be 460 by 38, and the test stops here.
    ASSERT_EQ(Image.size(), QSize(230, 19));
    const QColor Frame = Error->palette().color(QPalette::WindowText);
    const QColor Inside = Error->palette().color(QPalette::Base);
    // With equal colours the checks below could not tell border from background.
    ASSERT_NE(Frame, Inside);
    const int Right = Image.width() - 1;
    const int Bottom = Image.height() - 1;
    // The middle of each side and two opposite corners; the last column is 229 and the last row
    // 18.
    for (const QPoint Edge :
         {QPoint(0, 9), QPoint(Right, 9), QPoint(115, 0), QPoint(115, Bottom), QPoint(0, 0), QPoint(Right, Bottom)}) {
        EXPECT_EQ(Image.pixelColor(Edge), Frame) << Edge.x() << "," << Edge.y();
    }
    for (const QPoint Within : {QPoint(1, 9), QPoint(Right - 1, 9), QPoint(115, 1), QPoint(115, Bottom - 1)}) {
        EXPECT_EQ(Image.pixelColor(Within), Inside) << Within.x() << "," << Within.y();
    }
}

TEST_F(CalculatorWindow, VisitsTheSecondOperandBeforeTheOperatorList)
{
    std::vector<QString> Order;
    QWidget* Widget = Edit("EditFirstOp");
    // Seven steps for the seven controls expected. The chain also holds widgets that take no
    // focus, so anything standing between two of these would appear in the list and fail the
    // comparison.
    for (int Step = 0; Step < 7; ++Step) {
        Order.push_back(Widget->objectName());
        Widget = Widget->nextInFocusChain();
    }
    EXPECT_EQ(Order, (std::vector<QString>{"EditFirstOp", "EditSecondOp", "ComboOperators", "Button1", "EditResult",
                                           "EditError", "Button2"}));
}

// What the window is before a presenter has touched it: the operator list is empty, the error line
// is not hidden and the result box can be edited. The presenter changes all three, so none may be
// taken for the running state.
TEST_F(CalculatorWindow, StartsEmptyUntilAPresenterFillsIt)
{
    EXPECT_EQ(Combo()->count(), 0);
    EXPECT_FALSE(Combo()->isEditable()) << "the operator list takes no typed text";
    const QLineEdit* Error = Edit("EditError");
    EXPECT_FALSE(Error->isHidden());
    EXPECT_FALSE(Error->isReadOnly());
    EXPECT_TRUE(Error->text().isEmpty());
    EXPECT_FALSE(Edit("EditResult")->isReadOnly());
    EXPECT_TRUE(View->FirstOperand().empty());
    EXPECT_TRUE(View->SecondOperand().empty());
}

TEST_F(CalculatorWindow, HandsOutTheSameAdaptersOnEveryCall)
{
    // Checked first because two null references would also compare equal below.
    ASSERT_TRUE(View->GetOperator());
    ASSERT_TRUE(View->Error());
    EXPECT_EQ(View->GetOperator(), View->GetOperator());
    EXPECT_EQ(View->Error(), View->Error());
}

TEST_F(CalculatorWindow, DoesNotCountReferencesToItsView)
{
    // An answer of -1 from both calls means that no count is kept. The window lives as long as its
    // own scope, so a Ref to its view must not be used after the window is gone.
    EXPECT_EQ(View->AddRef(), -1);
    EXPECT_EQ(View->Release(), -1);
    View = nullptr;
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Quenby")) << "dropping the view leaves the window";
}

class OperandTexts : public CalculatorWindow, public ::testing::WithParamInterface<std::u16string> {};

// The texts go in key by key and are read back through the view. With no presenter the boxes start
// empty, so nothing has to be cleared before typing.
TEST_P(OperandTexts, ComeBackExactlyAsTyped)
{
    QTest::keyClicks(Edit("EditFirstOp"), ToQString(GetParam()));
    QTest::keyClicks(Edit("EditSecondOp"), ToQString(GetParam()));
    EXPECT_EQ(View->FirstOperand(), GetParam());
    EXPECT_EQ(View->SecondOperand(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Typed, OperandTexts, ::testing::ValuesIn(test::TypedOperandTexts()),
                         [](const auto& Info) { return "Text" + std::to_string(Info.index); });

TEST_F(CalculatorWindow, WritesItsBoxes)
{
    View->SetFirstOperand(u"0");
    View->SetSecondOperand(u"-7");
    EXPECT_EQ(View->FirstOperand(), u"0");
    EXPECT_EQ(View->SecondOperand(), u"-7");
    // Read-only is set before the result is written, because it must stop only typing and not the
    // program's own writing.
    View->SetCalcResultReadOnly(true);
    EXPECT_TRUE(Edit("EditResult")->isReadOnly());
    View->SetCalcResult(u"3.33");
    EXPECT_EQ(Edit("EditResult")->text(), QStringLiteral("3.33"));
}

TEST_F(CalculatorWindow, LimitsNoBoxToAnyLength)
{
    // Well above the 32767 code units a QLineEdit keeps by default, so a box left at that limit
    // would cut the text and fail.
    const std::u16string Long(100000, u'7');
    View->SetFirstOperand(Long);
    View->SetSecondOperand(Long);
    View->Error()->SetText(Long);
    View->SetCalcResult(Long);
    EXPECT_EQ(View->FirstOperand(), Long);
    EXPECT_EQ(View->SecondOperand(), Long);
    EXPECT_EQ(View->Error()->GetText(), Long);
    EXPECT_EQ(Edit("EditResult")->text().size(), 100000);
}

// The sign of a long result would otherwise be scrolled out of sight: -2147483648 showed as
// 147483648.
TEST_F(CalculatorWindow, ShowsLongTextsFromTheirStart)
{
    // QLineEdit::setText leaves the cursor at the end, which scrolls a long text to its tail. Each
    // setter therefore has to bring the cursor back to the start, and all four boxes are checked.
    Window.show();
    const std::u16string Long = u"-2147483648.00 and more than the box can show";
    View->SetFirstOperand(Long);
    View->SetSecondOperand(Long);
    View->SetCalcResult(Long);
    View->Error()->SetText(Long);
    for (const char* Name : {"EditFirstOp", "EditSecondOp", "EditResult", "EditError"}) {
        // A line edit keeps its cursor in view: at 0, the text is shown from its first character.
        EXPECT_EQ(Edit(Name)->cursorPosition(), 0) << Name;
    }
}

TEST_F(CalculatorWindow, ClickWithoutPresenterDoesNothing)
{
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    // No modal widget means the click did not end in an error box either.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Edit("EditResult")->text().isEmpty());
}

TEST_F(CalculatorWindow, ShowModalAnswersCancelWhenClosed)
{
    // Set up before ShowModal, which does not return until the window is closed; closing it from
    // the callback is what lets the test go on. The second showing needs its own callback.
    test::WhenModalShown(nullptr, [](QWidget& Shown) { Shown.close(); });
    EXPECT_EQ(Window.ShowModal(), 2);
    EXPECT_FALSE(Window.isVisible());
    test::WhenModalShown(nullptr, [](QWidget& Shown) { Shown.close(); });
    EXPECT_EQ(View->ShowModal(), 2) << "and again through the view, as often as it is shown";
}

TEST_F(CalculatorWindow, EnterAndEscapeNeitherCalculateNorClose)
{
    const Ref<ICalculatorPresenter> Presenter = Make<TCalculatorPresenter>(View, Make<TCalculatorService>());
    // Written after the presenter is made, since that fills the operands with zeros. Had any key
    // pressed Button1, the result box would show 5 instead of staying empty.
    View->SetFirstOperand(u"2");
    View->SetSecondOperand(u"3");
    bool StillShown = false;
    // Runs while ShowModal is waiting, so the keys reach the window in its modal state.
    test::WhenModalShown(nullptr, [&](QWidget& Shown) {
        for (const char* Name : {"EditFirstOp", "EditSecondOp", "EditResult"}) {
            QTest::keyClick(Edit(Name), Qt::Key_Return);
            QTest::keyClick(Edit(Name), Qt::Key_Enter);
            QTest::keyClick(Edit(Name), Qt::Key_Escape);
        }
        QTest::keyClick(&Shown, Qt::Key_Escape);
        QTest::keyClick(&Shown, Qt::Key_Return);
        // Noted before the close below, after which the window would be hidden in any case.
        StillShown = Shown.isVisible();
        Shown.close();
    });
    EXPECT_EQ(Window.ShowModal(), 2);
    EXPECT_TRUE(StillShown);
    EXPECT_TRUE(Edit("EditResult")->text().isEmpty()) << "no key pressed Button1";
}

TEST(CalculatorWindowLifetime, DestroyingTheWindowFreesItsAdaptersButNotAPresenterHeldElsewhere)
{
    // Live objects counted by class before anything is made; the last check compares with it, so
    // an object of a counted class left behind by window, presenter or service fails the test.
    const auto Before = test::LiveByClass();
    const int32_t EditsBefore = TLiveObjects::Live(typeid(TGUIEdit));
    const int32_t ListsBefore = TLiveObjects::Live(typeid(TGUISelectableList));
    // Declared outside the block so that the presenter outlives the window.
    Ref<ICalculatorPresenter> Presenter;
    {
        TfrmCalculatorView Window;
        EXPECT_EQ(TLiveObjects::Live(typeid(TGUIEdit)), EditsBefore + 1);
        EXPECT_EQ(TLiveObjects::Live(typeid(TGUISelectableList)), ListsBefore + 1);
        Presenter = Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>());
    }
    // The adapters are gone while the presenter still lives, so its existence does not keep them
    // alive.
    EXPECT_EQ(TLiveObjects::Live(typeid(TGUIEdit)), EditsBefore);
    EXPECT_EQ(TLiveObjects::Live(typeid(TGUISelectableList)), ListsBefore);
    // An absolute count, unlike those above: it holds only if no earlier test left a presenter
    // alive.
    EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), 1) << "kept alive by its other holder";
    // Dropping it now must not reach into the destroyed window (the sanitizer build checks).
    Presenter = nullptr;
    EXPECT_EQ(test::LiveByClass(), Before);
}

// Both buttons lead to a presenter that fails. Each failure must end in one message box with the
// window's title and the failure's text, and the second click shows that the window still works
// after the first.
TEST_F(CalculatorWindow, FailureEscapingAClickIsShownInTheErrorBoxAndTheWindowCarriesOn)
{
    View->SetPresenter(Make<test::TFailingPresenter>());
    std::vector<std::pair<QString, QString>> Shown; // title, message
    // Has to be called before each click: the box is modal and holds up the click until the
    // callback has noted its texts and closed it.
    const auto CloseBoxes = [&] {
        test::WhenModalShown(nullptr, [&](QWidget& Modal) {
            auto* Box = qobject_cast<QMessageBox*>(&Modal);
            ASSERT_NE(Box, nullptr);
            Shown.emplace_back(Box->windowTitle(), Box->text());
            Box->close();
        });
    };
    CloseBoxes();
    QTest::mouseClick(Button("Button1"), Qt::LeftButton);
    CloseBoxes();
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    // Stops the test before the indexing below if a box failed to appear. Entries stand in click
    // order, Button1 first.
    ASSERT_EQ(Shown.size(), 2U);
    EXPECT_EQ(Shown[0], std::make_pair(QStringLiteral("Quenby"), QStringLiteral("not a calculation failure")));
    // The quotation marks lie outside ASCII, so this also shows that such characters reach the box
    // unchanged.
    EXPECT_EQ(Shown[1], std::make_pair(QStringLiteral("Quenby"), ToQString(u"Cannot open \u00abanother\u00bb")));
}

// A window whose presenter cannot finish initialising it.
class TWindowRefusingReadOnly final : public TfrmCalculatorView {
    // The presenter calls this while it is being made, so the exception comes out of its
    // construction.
    void SetCalcResultReadOnly(bool) override { throw Exception(u"refused"); }
};

// When construction fails, the half-made presenter is destroyed. If the window still pointed to
// it, the next click would call a freed object, so the count must be back at its start and the
// click must do nothing.
TEST(CalculatorWindowWithFailedPresenter, KeepsNoReferenceToIt)
{
    const int32_t PresentersBefore = TLiveObjects::Live(typeid(TCalculatorPresenter));
    TWindowRefusingReadOnly Window;
    EXPECT_THROW((void)Make<TCalculatorPresenter>(Query<ICalculatorView>(&Window), Make<TCalculatorService>()),
                 Exception);
    EXPECT_EQ(TLiveObjects::Live(typeid(TCalculatorPresenter)), PresentersBefore);
    // A click now finds no presenter and does nothing, instead of calling a freed one.
    QTest::mouseClick(Control<QPushButton>(Window, "Button1"), Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace quenby
