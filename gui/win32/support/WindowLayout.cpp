#include "WindowLayout.h"

#include "gui/win32/support/Density.h"
#include "gui/win32/support/Win32Text.h"
#include "runtime/Exception.h"

#include <cstdint>
#include <span>
#include <utility>

namespace quenby {

namespace {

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
    return CompareStringOrdinal(WideText(Control.ClassName).c_str(), -1, L"ComboBox", -1, TRUE) == CSTR_EQUAL;
}

// The control's rectangle at Dpi in the parent's client area; a drop-down list's is the one it has
// dropped down.
RECT PlaceAt(const TWindowLayout::TControl& Control, int Dpi)
{
    RECT Place{TDensity::Scaled(Control.Bounds.Left, Dpi), TDensity::Scaled(Control.Bounds.Top, Dpi),
               TDensity::Scaled(Control.Bounds.Right, Dpi), TDensity::Scaled(Control.Bounds.Bottom, Dpi)};
    if (IsDropDown(Control)) {
        Place.bottom = Place.top + (Place.bottom - Place.top) * DroppedHeights;
    }
    return Place;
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
    return TWindowLayout(ReadDialogTemplate(
        std::span(static_cast<const std::uint8_t*>(Data), static_cast<std::size_t>(SizeofResource(Module, Found)))));
}

SIZE TWindowLayout::FrameSize(int Dpi) const { return TDensity::FrameSize(ClientSize(), Style, ExStyle, Dpi); }

TFont TWindowLayout::MakeFont(int Dpi, int Weight) const
{
    LOGFONTW Font{};
    Font.lfHeight = -MulDiv(FontPoints, Dpi, 72);
    Font.lfWeight = Weight != 0 ? Weight : FontWeight;
    Font.lfItalic = FontItalic ? TRUE : FALSE;
    Font.lfCharSet = FontCharSet;
    Font.lfQuality = DEFAULT_QUALITY;
    WideText(FontName).copy(Font.lfFaceName, LF_FACESIZE - 1);
    TFont Created(CreateFontIndirectW(&Font));
    if (!Created) {
        throw Exception(u"The window's font cannot be made");
    }
    return Created;
}

void TWindowLayout::CreateControls(HWND Parent, int Dpi) const
{
    const HINSTANCE Module = GetModuleHandleW(nullptr);
    for (const TControl& Control : Controls) {
        const RECT Place = PlaceAt(Control, Dpi);
        if (CreateWindowExW(Control.ExStyle, WideText(Control.ClassName).c_str(), WideText(Control.Text).c_str(),
                            Control.Style | WS_CHILD, Place.left, Place.top, Place.right - Place.left,
                            Place.bottom - Place.top, Parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Control.Id)),
                            Module, nullptr) == nullptr) {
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
        const int Height =
            DropDown ? TDensity::Scaled(Control.Bounds.Bottom, Dpi) - Place.top : Place.bottom - Place.top;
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
