// The runner window at a new density: told of one (WM_DPICHANGED, as the system sends it when the
// window moves to another monitor or the scale changes), it lays its controls out again from its
// layout resource in the font and icon sizes of that density, and back at the density it started
// at it looks exactly as it started.
#include "runtime/Utf.h"
#include "tests/support/win32/Appearance.h"
#include "verification/win32/GUITestRunner.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace quenby {
namespace {

using test::TAppearance;

TEST(GUIRunnerDensity, LaysItselfOutAgainForANewDensityAndBack)
{
    TGUITestRunner Runner(FromUtf8(QUENBY_TESTS));
    const HWND Window = Runner.Handle();
    const auto Started = static_cast<int>(GetDpiForWindow(Window));
    const TAppearance AtStart = TAppearance::Of(Window);
    RECT Frame{};
    GetWindowRect(Window, &Frame);
    const int Dpi = Started == 144 ? 120 : 144;
    const RECT Offered{Frame.left, Frame.top, Frame.left + MulDiv(Frame.right - Frame.left, Dpi, Started),
                       Frame.top + MulDiv(Frame.bottom - Frame.top, Dpi, Started)};
    SendMessageW(Window, WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Offered));

    const TAppearance There = TAppearance::Of(Window);
    ASSERT_EQ(There.Controls.size(), AtStart.Controls.size());
    for (const TAppearance::TControl& Item : There.Controls) {
        EXPECT_EQ(Item.FontHeight, -MulDiv(8, Dpi, 72)) << "control " << Item.Id;
    }
    EXPECT_EQ(There.Controls.front().Bounds[0], MulDiv(AtStart.Controls.front().Bounds[0], Dpi, Started));
    EXPECT_EQ(There.SmallIcon.cx, MulDiv(16, Dpi, 96));
    EXPECT_EQ(There.BigIcon.cx, MulDiv(32, Dpi, 96));

    SendMessageW(Window, WM_DPICHANGED, MAKEWPARAM(Started, Started), reinterpret_cast<LPARAM>(&Frame));
    EXPECT_EQ(TAppearance::Of(Window), AtStart);
}

} // namespace
} // namespace quenby
