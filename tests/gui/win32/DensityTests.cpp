// The calculator window at the screen's density and at a new one: the program declares itself
// aware of each monitor's density, a window started at a density shows the layout resource's
// places, fonts and icon sizes for it, and a window told of a new density (WM_DPICHANGED, as
// the system sends it when the window moves to another monitor or the scale changes) shows what
// a window started there shows. The runs at 120 and 144 dpi start the windows at those densities.
#include "tests/support/win32/Appearance.h"
#include "tests/support/win32/Controls.h"

#include "gui/win32/CalculatorViewU.h"
#include "gui/win32/support/Density.h"
#include "gui/win32/support/WindowLayout.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace quenby {
namespace {

using test::TAppearance;

struct TDensityCase {
    int Dpi;
    LONG SmallIcon; // the title bar's, square
    LONG BigIcon;   // the switcher's
};

void PrintTo(const TDensityCase& Density, std::ostream* Out) { *Out << Density.Dpi << " dpi"; }

// 100 %, 125 % and 150 %.
constexpr TDensityCase Densities[] = {{96, 16, 32}, {120, 20, 40}, {144, 24, 48}};

int ScreenDpi()
{
    const int Screen = TDensity::ScreenDpi();
    if (const char* Expected = std::getenv("QUENBY_EXPECT_DPI")) {
        EXPECT_EQ(Screen, std::atoi(Expected)) << "the screen is not at the density this run is for";
    }
    return Screen;
}

// What the calculator window's layout resource describes at Density.
TAppearance Designed(const TDensityCase& Density)
{
    const TWindowLayout Layout = TWindowLayout::Load(L"TFRMCALCULATORVIEW");
    const auto Scaled = [&](LONG Pixels) { return MulDiv(Pixels, Density.Dpi, 96); };
    TAppearance Look;
    Look.Client = {Scaled(342), Scaled(122)};
    for (const TWindowLayout::TControl& Item : Layout.Controls) {
        Look.Controls.push_back(
            {Item.Id,
             {Scaled(Item.Bounds.Left), Scaled(Item.Bounds.Top), Scaled(Item.Bounds.Right), Scaled(Item.Bounds.Bottom)},
             L"Tahoma",
             -MulDiv(8, Density.Dpi, 72),
             Item.Id == IDC_EDITERROR ? FW_BOLD : FW_NORMAL});
    }
    Look.SmallIcon = {Density.SmallIcon, Density.SmallIcon};
    Look.BigIcon = {Density.BigIcon, Density.BigIcon};
    return Look;
}

// Wine tells per-monitor v2 from the first version only by what the manifest asks.
TEST(ProgramDensity, IsAwareOfEachMonitorsDensity)
{
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()), DPI_AWARENESS_PER_MONITOR_AWARE);
    const HRSRC Found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(Found, nullptr);
    const std::string Manifest(static_cast<const char*>(LockResource(LoadResource(nullptr, Found))),
                               SizeofResource(nullptr, Found));
    EXPECT_NE(Manifest.find(">PerMonitorV2, System</dpiAwareness>"), std::string::npos)
        << "version 2, the system's one density where that is not known";
    EXPECT_NE(Manifest.find(">true</dpiAware>"), std::string::npos) << "the system's density before Windows 10";
}

TEST(CalculatorWindowDensity, StartsAsDesignedAtTheScreensDensity)
{
    const int Screen = ScreenDpi();
    for (const TDensityCase& Density : Densities) {
        if (Density.Dpi == Screen) {
            const TfrmCalculatorView Window;
            EXPECT_EQ(TAppearance::Of(Window.Handle()), Designed(Density));
            return;
        }
    }
    FAIL() << "no design checked at " << Screen << " dpi";
}

class CalculatorWindowDensityChange : public ::testing::TestWithParam<TDensityCase> {
protected:
    void ChangeTo(int Dpi, const RECT& Offered)
    {
        SendMessageW(Window.Handle(), WM_DPICHANGED, MAKEWPARAM(Dpi, Dpi), reinterpret_cast<LPARAM>(&Offered));
    }
    [[nodiscard]] RECT Frame() const
    {
        RECT Bounds{};
        GetWindowRect(Window.Handle(), &Bounds);
        return Bounds;
    }

    TfrmCalculatorView Window;
};

TEST_P(CalculatorWindowDensityChange, AsksForTheDesignedClientAreaAtTheNewDensity)
{
    const int Dpi = GetParam().Dpi;
    SIZE Asked{};
    ASSERT_NE(
        SendMessageW(Window.Handle(), WM_GETDPISCALEDSIZE, static_cast<WPARAM>(Dpi), reinterpret_cast<LPARAM>(&Asked)),
        FALSE)
        << "a window of fixed size says its size itself";
    RECT Border{};
    AdjustWindowRectExForDpi(&Border, static_cast<DWORD>(GetWindowLongW(Window.Handle(), GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongW(Window.Handle(), GWL_EXSTYLE)), static_cast<UINT>(Dpi));
    EXPECT_EQ(Asked.cx - (Border.right - Border.left), Designed(GetParam()).Client.cx);
    EXPECT_EQ(Asked.cy - (Border.bottom - Border.top), Designed(GetParam()).Client.cy);
}

TEST_P(CalculatorWindowDensityChange, TakesTheOfferedRectangleAndLooksAsIfStartedThere)
{
    const int Dpi = GetParam().Dpi;
    const RECT Started = Frame();
    const TAppearance AtStart = TAppearance::Of(Window.Handle());
    SIZE Asked{};
    SendMessageW(Window.Handle(), WM_GETDPISCALEDSIZE, static_cast<WPARAM>(Dpi), reinterpret_cast<LPARAM>(&Asked));
    const RECT Offered{Started.left + 40, Started.top + 30, Started.left + 40 + Asked.cx, Started.top + 30 + Asked.cy};
    ChangeTo(Dpi, Offered);
    const RECT Taken = Frame();
    EXPECT_EQ(Taken.left, Offered.left);
    EXPECT_EQ(Taken.top, Offered.top);
    EXPECT_EQ(Taken.right, Offered.right);
    EXPECT_EQ(Taken.bottom, Offered.bottom);
    // Here the frame the system draws stays at the screen's density, so the client area is left out.
    EXPECT_EQ(TAppearance::Of(Window.Handle()).WithoutClient(), Designed(GetParam()).WithoutClient());

    ChangeTo(ScreenDpi(), Started);
    EXPECT_EQ(TAppearance::Of(Window.Handle()), AtStart) << "back where it started, as it started";
}

TEST_P(CalculatorWindowDensityChange, KeepsWhatItShows)
{
    const Ref<ICalculatorView> View = Query<ICalculatorView>(&Window);
    View->SetFirstOperand(u"12");
    View->SetCalcResult(u"3.50");
    View->Error()->SetText(u"Error: Div by 0");
    const HWND Operators = test::Control(Window.Handle(), IDC_COMBOOPERATORS);
    for (const wchar_t* Entry : {L"Add", L"Sub"}) {
        SendMessageW(Operators, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Entry));
    }
    SendMessageW(Operators, CB_SETCURSEL, 1, 0);
    ChangeTo(GetParam().Dpi, Frame());
    EXPECT_EQ(View->FirstOperand(), u"12");
    EXPECT_EQ(test::Text(test::Control(Window.Handle(), IDC_EDITRESULT)), u"3.50");
    EXPECT_EQ(View->Error()->GetText(), u"Error: Div by 0");
    EXPECT_EQ(SendMessageW(Operators, CB_GETCURSEL, 0, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Densities, CalculatorWindowDensityChange, ::testing::ValuesIn(Densities),
                         [](const auto& Info) { return "At" + std::to_string(Info.param.Dpi); });

// The icon resource holds an image for each size Windows asks for, the largest PNG-compressed.
TEST(ProgramIcon, HoldsEverySizeWindowsAsksFor)
{
    const HRSRC Group = FindResourceW(nullptr, L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(Group, nullptr);
    const auto* Directory = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, Group)));
    ASSERT_GE(SizeofResource(nullptr, Group), 6U);
    const auto Count = static_cast<std::uint16_t>(Directory[4] | (Directory[5] << 8U));
    ASSERT_EQ(SizeofResource(nullptr, Group), 6U + 14U * Count);
    std::vector<int> Sizes;
    for (std::uint16_t Index = 0; Index < Count; ++Index) {
        const std::uint8_t* Entry = Directory + 6 + 14 * Index;
        const int Width = Entry[0] == 0 ? 256 : Entry[0];
        const int Height = Entry[1] == 0 ? 256 : Entry[1];
        const int Bits = Entry[6] | (Entry[7] << 8U);
        EXPECT_EQ(Width, Height);
        EXPECT_EQ(Bits, 32) << Width << "x" << Height << " in 32-bit colour with alpha";
        Sizes.push_back(Width);
        const int Id = Entry[12] | (Entry[13] << 8U);
        const HRSRC Image = FindResourceW(nullptr, MAKEINTRESOURCEW(Id), MAKEINTRESOURCEW(3)); // RT_ICON
        ASSERT_NE(Image, nullptr);
        const std::string Start(static_cast<const char*>(LockResource(LoadResource(nullptr, Image))), 8);
        EXPECT_EQ(Start == "\x89PNG\r\n\x1a\n", Width == 256) << Width << ": PNG for 256 only";
    }
    EXPECT_EQ(Sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

} // namespace
} // namespace quenby
