// TDialogTemplate: a window's layout as a DIALOGEX template holds it, read back from the
// template's bytes. The Win32 windows keep their layouts so (TWindowLayout, in pixels at 96 dpi
// rather than dialog units); the reading itself names no system header, so that every build
// tests it.
//
//     const TDialogTemplate Layout = ReadDialogTemplate(Bytes);     // an Exception when malformed
//     for (const TDialogTemplate::TControl& Control : Layout.Controls) { ... Control.ClassName ... }
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quenby {

struct TDialogTemplate {
    // Edges in the parent's client area, right and bottom outside the control.
    struct TBounds {
        int Left = 0;
        int Top = 0;
        int Right = 0;
        int Bottom = 0;
    };
    struct TControl {
        std::u16string ClassName; // "Edit", "Button", ... as the system names its classes
        std::u16string Text;      // empty when the template gives a resource number instead
        int Id = 0;
        std::uint32_t Style = 0;
        std::uint32_t ExStyle = 0;
        TBounds Bounds;
    };

    std::u16string ClassName;
    std::u16string Caption;
    std::uint32_t Style = 0; // window styles only; the template's own flags are left out
    std::uint32_t ExStyle = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    // The font, when the template names one; the window's otherwise.
    std::u16string FontName;
    int FontPoints = 0;
    int FontWeight = 400; // normal
    bool FontItalic = false;
    std::uint8_t FontCharSet = 1; // the default character set
    std::vector<TControl> Controls;
};

// The template Bytes hold; an Exception when they are no DIALOGEX template, end early or name a
// class by a number the system has no class for.
[[nodiscard]] TDialogTemplate ReadDialogTemplate(std::span<const std::uint8_t> Bytes);

} // namespace quenby
