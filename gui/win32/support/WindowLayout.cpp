#include "WindowLayout.h"

#include "gui/win32/support/SystemFunction.h"
#include "runtime/Exception.h"

#include <cstdint>
#include <cstring>

namespace quenby {

namespace {

[[noreturn]] void Malformed() { throw Exception(u"The window layout resource is malformed"); }

// Reads a DIALOGEX template: little-endian words, texts of UTF-16 code units ending in NUL,
// controls aligned on double words.
class TTemplateReader {
public:
    TTemplateReader(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}

    std::uint16_t Word()
    {
        Need(2);
        std::uint16_t Value = 0;
        std::memcpy(&Value, FData + FAt, 2);
        FAt += 2;
        return Value;
    }
    DWORD DoubleWord()
    {
        Need(4);
        DWORD Value = 0;
        std::memcpy(&Value, FData + FAt, 4);
        FAt += 4;
        return Value;
    }
    int Short() { return static_cast<std::int16_t>(Word()); }
    std::uint8_t Byte()
    {
        Need(1);
        return FData[FAt++];
    }
    std::wstring Text()
    {
        std::wstring Value;
        for (std::uint16_t Unit = Word(); Unit != 0; Unit = Word()) {
            Value.push_back(static_cast<wchar_t>(Unit));
        }
        return Value;
    }
    // A text, or a number standing for one (a predefined control class, a resource id).
    std::wstring TextOrNumber(std::uint16_t& Number)
    {
        Number = 0;
        Need(2);
        std::uint16_t First = 0;
        std::memcpy(&First, FData + FAt, 2);
        if (First == 0xFFFF) {
            FAt += 2;
            Number = Word();
            return {};
        }
        return Text();
    }
    void Skip(std::size_t Bytes)
    {
        Need(Bytes);
        FAt += Bytes;
    }
    void AlignToDoubleWord() { FAt = (FAt + 3U) & ~std::size_t{3}; }

private:
    void Need(std::size_t Bytes) const
    {
        if (FAt + Bytes > FSize) {
            Malformed();
        }
    }

    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

// The classes a template names by number.
std::wstring PredefinedClass(std::uint16_t Number)
{
    switch (Number) {
    case 0x0080:
        return L"Button";
    case 0x0081:
        return L"Edit";
    case 0x0082:
        return L"Static";
    case 0x0083:
        return L"ListBox";
    case 0x0084:
        return L"ScrollBar";
    case 0x0085:
        return L"ComboBox";
    default:
        Malformed();
    }
}

// A drop-down list sizes its closed field by its font; the layout's height holds instead, and
// the list drops below it.
void FitDropDownList(HWND Combo, int Height)
{
    // The height asked for the field, the one the control reports and the closed height do not
    // move in step under every version of the control, so the request is corrected until the
    // closed height is right.
    LRESULT Field = SendMessageW(Combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int Try = 0; Try < 4; ++Try) {
        RECT Closed{};
        GetWindowRect(Combo, &Closed);
        const LONG Off = Height - (Closed.bottom - Closed.top);
        if (Off == 0) {
            return;
        }
        Field += Off;
        SendMessageW(Combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), Field);
    }
}

// How many times its closed height a drop-down list is when it drops down.
constexpr int DroppedHeights = 8;

bool IsDropDown(const TWindowLayout::TControl& Control)
{
    return CompareStringOrdinal(Control.ClassName.c_str(), -1, L"ComboBox", -1, TRUE) == CSTR_EQUAL;
}

// The control's rectangle at Dpi in the parent's client area; a drop-down list's is the one it has
// dropped down.
RECT PlaceAt(const TWindowLayout::TControl& Control, int Dpi)
{
    RECT Place{TWindowLayout::Scaled(Control.Bounds.left, Dpi), TWindowLayout::Scaled(Control.Bounds.top, Dpi),
               TWindowLayout::Scaled(Control.Bounds.right, Dpi), TWindowLayout::Scaled(Control.Bounds.bottom, Dpi)};
    if (IsDropDown(Control)) {
        Place.bottom = Place.top + (Place.bottom - Place.top) * DroppedHeights;
    }
    return Place;
}

// The bits of a template's style that are its own (DS_...), not the window's.
constexpr DWORD TemplateFlags = 0xFFFFU;

// A function of user32 that came with per-monitor densities (Windows 10 1607), looked up rather
// than imported so that the program still starts on older systems; empty there.
template <class TFunction>
TFunction* PerMonitorFunction(const char* Name)
{
    return SystemFunction<TFunction>(GetModuleHandleW(L"user32.dll"), Name);
}

} // namespace

TWindowLayout TWindowLayout::Load(const wchar_t* Name)
{
    const HMODULE Module = GetModuleHandleW(nullptr);
    const HRSRC Found = FindResourceW(Module, Name, MAKEINTRESOURCEW(5)); // RT_DIALOG
    const HGLOBAL Loaded = Found != nullptr ? LoadResource(Module, Found) : nullptr;
    const void* Data = Loaded != nullptr ? LockResource(Loaded) : nullptr;
    if (Data == nullptr) {
        throw Exception(u"The window layout resource is missing");
    }
    TTemplateReader Read(static_cast<const std::uint8_t*>(Data), SizeofResource(Module, Found));

    TWindowLayout Layout;
    if (Read.Word() != 1 || Read.Word() != 0xFFFF) {
        Malformed(); // not a DIALOGEX
    }
    Read.DoubleWord(); // help context
    Layout.ExStyle = Read.DoubleWord();
    const DWORD Style = Read.DoubleWord();
    Layout.Style = Style & ~TemplateFlags;
    const std::uint16_t Count = Read.Word();
    Read.Short(); // the position is left to the system
    Read.Short();
    Layout.ClientSize.cx = Read.Short();
    Layout.ClientSize.cy = Read.Short();
    std::uint16_t Number = 0;
    Read.TextOrNumber(Number); // menu: none
    Layout.ClassName = Read.TextOrNumber(Number);
    Layout.Caption = Read.Text();
    if ((Style & DS_SETFONT) != 0) {
        Layout.FontPoints = Read.Word();
        Layout.FontWeight = Read.Word();
        Layout.FontItalic = Read.Byte() != 0;
        Layout.FontCharSet = Read.Byte();
        Layout.FontName = Read.Text();
    }
    for (std::uint16_t Index = 0; Index < Count; ++Index) {
        Read.AlignToDoubleWord();
        TControl Control;
        Read.DoubleWord(); // help context
        Control.ExStyle = Read.DoubleWord();
        Control.Style = Read.DoubleWord();
        Control.Bounds.left = Read.Short();
        Control.Bounds.top = Read.Short();
        Control.Bounds.right = Control.Bounds.left + Read.Short();
        Control.Bounds.bottom = Control.Bounds.top + Read.Short();
        Control.Id = static_cast<int>(Read.DoubleWord());
        Control.ClassName = Read.TextOrNumber(Number);
        if (Control.ClassName.empty()) {
            Control.ClassName = PredefinedClass(Number);
        }
        Control.Text = Read.TextOrNumber(Number);
        Read.Skip(Read.Word()); // creation data: none of ours has any
        Layout.Controls.push_back(std::move(Control));
    }
    return Layout;
}

int TWindowLayout::ScreenDpi()
{
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi > 0 ? Dpi : USER_DEFAULT_SCREEN_DPI;
}

int TWindowLayout::WindowDpi(HWND Window)
{
    static auto* const GetDpi = PerMonitorFunction<UINT WINAPI(HWND)>("GetDpiForWindow");
    const int Dpi = GetDpi != nullptr ? static_cast<int>(GetDpi(Window)) : 0;
    return Dpi > 0 ? Dpi : ScreenDpi();
}

int TWindowLayout::SystemMetric(int Index, int Dpi)
{
    static auto* const GetMetric = PerMonitorFunction<int WINAPI(int, UINT)>("GetSystemMetricsForDpi");
    return GetMetric != nullptr ? GetMetric(Index, static_cast<UINT>(Dpi)) : GetSystemMetrics(Index);
}

TFont TWindowLayout::MakeFont(int Dpi, int Weight) const
{
    LOGFONTW Font{};
    Font.lfHeight = -MulDiv(FontPoints, Dpi, 72);
    Font.lfWeight = Weight != 0 ? Weight : FontWeight;
    Font.lfItalic = FontItalic ? TRUE : FALSE;
    Font.lfCharSet = FontCharSet;
    Font.lfQuality = DEFAULT_QUALITY;
    FontName.copy(Font.lfFaceName, LF_FACESIZE - 1);
    TFont Created(CreateFontIndirectW(&Font));
    if (!Created) {
        throw Exception(u"The window's font cannot be made");
    }
    return Created;
}

SIZE TWindowLayout::FrameSize(int Dpi) const
{
    static auto* const AdjustForDpi =
        PerMonitorFunction<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT Frame{0, 0, Scaled(ClientSize.cx, Dpi), Scaled(ClientSize.cy, Dpi)};
    if (AdjustForDpi != nullptr) {
        AdjustForDpi(&Frame, Style, FALSE, ExStyle, static_cast<UINT>(Dpi));
    } else {
        AdjustWindowRectEx(&Frame, Style, FALSE, ExStyle);
    }
    return {Frame.right - Frame.left, Frame.bottom - Frame.top};
}

void TWindowLayout::CreateControls(HWND Parent, int Dpi) const
{
    const HINSTANCE Module = GetModuleHandleW(nullptr);
    for (const TControl& Control : Controls) {
        const RECT Place = PlaceAt(Control, Dpi);
        if (CreateWindowExW(Control.ExStyle, Control.ClassName.c_str(), Control.Text.c_str(), Control.Style | WS_CHILD,
                            Place.left, Place.top, Place.right - Place.left, Place.bottom - Place.top, Parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(Control.Id)), Module, nullptr) == nullptr) {
            throw Exception(u"A control of the window cannot be made");
        }
    }
}

void TWindowLayout::PlaceControls(HWND Parent, int Dpi, HFONT Font) const
{
    for (const TControl& Control : Controls) {
        const HWND Placed = GetDlgItem(Parent, Control.Id);
        if (Placed == nullptr) {
            continue;
        }
        const RECT Place = PlaceAt(Control, Dpi);
        const bool DropDown = IsDropDown(Control);
        // A drop-down list shows its closed field, as high as the layout says.
        const int Height = DropDown ? Scaled(Control.Bounds.bottom, Dpi) - Place.top : Place.bottom - Place.top;
        SendMessageW(Placed, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
        // A control made at its place, as CreateControls makes them, is not moved again: a move is a
        // round of messages to the control and, under Wine, a request to the wineserver each.
        RECT Now{};
        GetWindowRect(Placed, &Now);
        MapWindowPoints(nullptr, Parent, reinterpret_cast<POINT*>(&Now), 2);
        if (Now.left != Place.left || Now.top != Place.top || Now.right != Place.right ||
            Now.bottom - Now.top != Height) {
            SetWindowPos(Placed, nullptr, Place.left, Place.top, Place.right - Place.left, Place.bottom - Place.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (DropDown) {
            FitDropDownList(Placed, Height);
        }
    }
}

} // namespace quenby
