// TWindowLayout: a window's layout stored as a DIALOGEX resource of the program (TDialogTemplate)
// and laid out by the window itself. Its numbers are pixels at 96 dpi, not dialog units, so the
// designed sizes hold exactly and scale with the density (TDensity); the controls are made in the
// resource's order, which is also their tab order. TLayoutWindow makes a window from one.
//
//     const TWindowLayout Layout = TWindowLayout::Load(L"TFRMCALCULATORVIEW");
//     ... create the window of Layout.ClassName, Layout.Style, size Layout.FrameSize(Dpi)
//     Layout.CreateControls(Window, Dpi);
//     Layout.PlaceControls(Window, Dpi, Font.get());    // again whenever the density changes
#pragma once

#include "gui/DialogTemplate.h"
#include "gui/win32/support/Handles.h"

#include <windows.h>

#include <utility>

namespace quenby {

class TWindowLayout : public TDialogTemplate {
public:
    // Reads the layout resource Name of the program; a missing or malformed one fails with an
    // Exception.
    [[nodiscard]] static TWindowLayout Load(const wchar_t* Name);

    // The client area's size at 96 dpi.
    [[nodiscard]] SIZE ClientSize() const { return {ClientWidth, ClientHeight}; }
    // The size of the window whose client area is the layout's at Dpi.
    [[nodiscard]] SIZE FrameSize(int Dpi) const;
    // The layout's font at Dpi; Weight, when given, in place of the layout's own.
    [[nodiscard]] TFont MakeFont(int Dpi, int Weight = 0) const;
    // Creates the controls in order as children of Parent, at their places at Dpi; they show the
    // layout's font once PlaceControls has given it to them.
    void CreateControls(HWND Parent, int Dpi) const;
    // Moves and sizes each control of Parent made from the layout to its place at Dpi, showing Font.
    void PlaceControls(HWND Parent, int Dpi, HFONT Font) const;

private:
    explicit TWindowLayout(TDialogTemplate Template) : TDialogTemplate(std::move(Template)) {}
};

} // namespace quenby
