// TApplication on Win32, the application object under the program: the main window it creates,
// runs and destroys, the icon every window shows, the error box for failures escaping a
// handler, and the leak report of the end of the program.
#include "tests/support/win32/Controls.h"
#include "tests/support/win32/TestHandles.h"

#include "gui/win32/Application.h"
#include "gui/win32/CalculatorViewU.h"
#include "gui/win32/LeakReport.h"
#include "runtime/Exception.h"
#include "runtime/Utf.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace quenby {
namespace {

// The running program's application object is the test program's (tests/support/win32/Win32TestMain.cpp); these
// tests make their own, one at a time, as Quenby does.
TEST(ApplicationObject, OwnsTheMainWindowFromCreateFormToTeardownAndRunsUntilItCloses)
{
    // The count of live windows is taken before the application object exists and compared again
    // after Teardown, so windows already alive in the process do not disturb the result.
    const int32_t WindowsBefore = TLiveObjects::Live(typeid(TfrmCalculatorView));
    TApplication Application;
    Application.SetMainFormOnTaskBar(true);
    // CreateForm learns which class to build from the type of this pointer and writes the new
    // window into it.
    TfrmCalculatorView* MainWindow = nullptr;
    Application.CreateForm(MainWindow);
    ASSERT_NE(MainWindow, nullptr);
    const HWND Main = MainWindow->Handle();
    EXPECT_FALSE(IsWindowVisible(Main)) << "not shown before Run";
    EXPECT_NE(GetWindowLongW(Main, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0) << "the program's taskbar button";
    bool ShownByRun = false;
    // The action is set up before Run because Run does not return until the main window closes. It
    // posts the close instead of sending it, so the message loop handles it after the action has
    // returned.
    test::TWhenShown::Then([Main](HWND Shown) { return Shown == Main; },
                           [&](HWND Shown) {
                               ShownByRun = true;
                               PostMessageW(Shown, WM_SYSCOMMAND, SC_CLOSE, 0);
                           });
    EXPECT_EQ(Application.Run(), 0);
    EXPECT_TRUE(ShownByRun);
    // The handle was copied into Main earlier because MainWindow must not be touched after
    // Teardown. IsWindow tells a hidden window, which still exists here, from a destroyed one.
    EXPECT_NE(IsWindow(Main), FALSE) << "closed, not yet destroyed";
    Application.Teardown();
    EXPECT_EQ(IsWindow(Main), FALSE);
    EXPECT_EQ(TLiveObjects::Live(typeid(TfrmCalculatorView)), WindowsBefore);
}

// Has the two things CreateForm needs of a form, a constructor taking the owner's handle and a
// Handle method, but the constructor throws, so no object ever exists to ask for its handle.
class TUnbuildableForm {
public:
    explicit TUnbuildableForm(HWND /*AOwner*/) { throw Exception(u"cannot build"); }
    [[nodiscard]] HWND Handle() const { return nullptr; }
};

TEST(ApplicationObject, CreateFormThatFailsLeavesTheReferenceEmpty)
{
    TApplication Application;
    TUnbuildableForm* Form = nullptr;
    // The exception has to reach the caller, and the pointer must not be left pointing at storage
    // whose constructor failed.
    EXPECT_THROW(Application.CreateForm(Form), Exception);
    EXPECT_EQ(Form, nullptr);
}

TEST(ApplicationObject, ShowsAFailureInAnErrorBoxTitledQuenby)
{
    std::vector<std::u16string> Shown;
    // Set up before the failure is handled, because the call that shows the box waits until the
    // box is answered. The posted IDOK is what lets it return.
    test::TWhenShown::Then(test::IsMessageBox, [&](HWND Box) {
        Shown.push_back(ReadWindowText(Box) + u": " + ReadWindowText(GetDlgItem(Box, 0xFFFF)));
        PostMessageW(Box, WM_COMMAND, IDOK, 0);
    });
    TApplication::HandleException(Exception(u"escaped a handler \u2014 \u00e9"));
    // Comparing the whole vector also proves that exactly one box appeared. The dash and the
    // accented letter show that text beyond ASCII arrives unchanged.
    EXPECT_EQ(Shown, std::vector<std::u16string>{u"Quenby: escaped a handler \u2014 \u00e9"});
}

// The 32-bit pixels of an icon, top row first, as BGRA.
std::vector<std::uint8_t> PixelsOf(HICON Icon)
{
    ICONINFO Info{};
    if (GetIconInfo(Icon, &Info) == FALSE) {
        return {};
    }
    // GetIconInfo creates both bitmaps for the caller, who has to delete them, so the mask is
    // taken over as well although only the colour bitmap is read.
    const TBitmap Colour(Info.hbmColor);
    const TBitmap Mask(Info.hbmMask);
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof Format.bmiHeader;
    Format.bmiHeader.biWidth = 32;
    // A negative height asks for the top row first; a positive one would return the rows bottom up
    // and the comparison with the resource would fail.
    Format.bmiHeader.biHeight = -32;
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 32;
    Format.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint8_t> Pixels(32U * 32U * 4U);
    const HDC Screen = GetDC(nullptr);
    const int Rows = GetDIBits(Screen, Colour.get(), 0, 32, Pixels.data(), &Format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, Screen);
    // GetDIBits returns the number of rows it copied. Anything but all 32 becomes an empty vector,
    // which the caller notices by its size.
    return Rows == 32 ? Pixels : std::vector<std::uint8_t>{};
}

TEST(ApplicationObject, GivesEveryWindowTheProgramIcon)
{
    const HRSRC Found = FindResourceW(nullptr, L"ICONPIXELS", MAKEINTRESOURCEW(10)); // RT_RCDATA
    ASSERT_NE(Found, nullptr);
    // The resource has to be 32 * 32 * 4 = 4096 bytes, since the memcmp below reads that many from
    // it.
    ASSERT_EQ(SizeofResource(nullptr, Found), 32U * 32U * 4U);
    const auto* Installed = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, Found)));

    const TfrmCalculatorView Window;
    // This is the icon of the window class, shared by the windows of that class, so the test reads
    // it and does not destroy it.
    const auto Icon = reinterpret_cast<HICON>(GetClassLongPtrW(Window.Handle(), GCLP_HICON));
    ASSERT_NE(Icon, nullptr);
    const std::vector<std::uint8_t> Shown = PixelsOf(Icon);
    ASSERT_EQ(Shown.size(), 32U * 32U * 4U) << "a 32x32 icon of 32-bit colour";
    EXPECT_EQ(std::memcmp(Shown.data(), Installed, Shown.size()), 0)
        << "the program icon is packaging/icons/quenby.png";
}

TEST(LeakReport, SaysNothingUnlessArmedAndSomethingIsLeft)
{
    EXPECT_TRUE(TLeakReport(false).Text().empty());
    // Other objects may be alive in the process already, so the armed report can be expected to be
    // empty only when this census is.
    const auto Before = test::LiveByClass();
    if (Before.empty()) {
        EXPECT_TRUE(TLeakReport(true).Text().empty()) << "nothing is alive";
    }
    // Stays alive to the end of the test, so that both reports below are made with something left:
    // the unarmed one must still be empty, and the armed one must name the class with its count.
    const TfrmCalculatorView Left;
    EXPECT_TRUE(TLeakReport(false).Text().empty());
    const std::u16string Report = TLeakReport(true).Text();
    EXPECT_NE(Report.find(u"objects still alive"), std::u16string::npos) << ToUtf8(Report);
    EXPECT_NE(Report.find(u"TfrmCalculatorView x 1"), std::u16string::npos) << ToUtf8(Report);
}

} // namespace
} // namespace quenby
