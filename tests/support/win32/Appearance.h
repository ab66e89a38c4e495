// TAppearance: what a Win32 window of ours shows that depends on the screen's density, taken
// from the live window: its client size, each control's place and font, and the sizes of the
// icons it gives the title bar and the switcher. Two windows that compare equal look the same.
#pragma once

#include "gui/win32/support/Handles.h"

#include <windows.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace quenby::test {

struct TAppearance {
    struct TControl {
        int Id = 0;
        std::array<LONG, 4> Bounds{}; // left, top, right, bottom in the parent's client area
        std::wstring Face;
        LONG FontHeight = 0;
        LONG FontWeight = 0;
        bool operator==(const TControl&) const = default;
    };

    SIZE Client{};
    std::vector<TControl> Controls;
    SIZE SmallIcon{};
    SIZE BigIcon{};

    static SIZE IconSize(HICON Icon)
    {
        ICONINFO Info{};
        if (Icon == nullptr || GetIconInfo(Icon, &Info) == FALSE) {
            return {};
        }
        const TBitmap Colour(Info.hbmColor);
        const TBitmap Mask(Info.hbmMask);
        BITMAP Bits{};
        GetObjectW(Colour.get(), sizeof Bits, &Bits);
        return {Bits.bmWidth, Bits.bmHeight};
    }

    static TAppearance Of(HWND Window)
    {
        TAppearance Seen;
        RECT Client{};
        GetClientRect(Window, &Client);
        Seen.Client = {Client.right, Client.bottom};
        for (HWND Child = GetWindow(Window, GW_CHILD); Child != nullptr; Child = GetWindow(Child, GW_HWNDNEXT)) {
            TControl Item;
            Item.Id = GetDlgCtrlID(Child);
            RECT Bounds{};
            GetWindowRect(Child, &Bounds);
            MapWindowPoints(HWND_DESKTOP, Window, reinterpret_cast<POINT*>(&Bounds), 2);
            Item.Bounds = {Bounds.left, Bounds.top, Bounds.right, Bounds.bottom};
            LOGFONTW Font{};
            if (GetObjectW(reinterpret_cast<HGDIOBJ>(SendMessageW(Child, WM_GETFONT, 0, 0)), sizeof Font, &Font) != 0) {
                Item.Face = Font.lfFaceName;
                Item.FontHeight = Font.lfHeight;
                Item.FontWeight = Font.lfWeight;
            }
            Seen.Controls.push_back(Item);
        }
        Seen.SmallIcon = IconSize(reinterpret_cast<HICON>(SendMessageW(Window, WM_GETICON, ICON_SMALL, 0)));
        Seen.BigIcon = IconSize(reinterpret_cast<HICON>(SendMessageW(Window, WM_GETICON, ICON_BIG, 0)));
        return Seen;
    }

    // Without the client size, which also depends on the frame the system draws around it.
    [[nodiscard]] TAppearance WithoutClient() const
    {
        TAppearance Inside = *this;
        Inside.Client = {};
        return Inside;
    }
    bool operator==(const TAppearance& Other) const
    {
        const auto Same = [](SIZE A, SIZE B) { return A.cx == B.cx && A.cy == B.cy; };
        return Controls == Other.Controls && Same(Client, Other.Client) && Same(SmallIcon, Other.SmallIcon) &&
               Same(BigIcon, Other.BigIcon);
    }
};

inline void PrintTo(const TAppearance& Seen, std::ostream* Out)
{
    *Out << "client " << Seen.Client.cx << "x" << Seen.Client.cy << ", icons " << Seen.SmallIcon.cx << "x"
         << Seen.SmallIcon.cy << " and " << Seen.BigIcon.cx << "x" << Seen.BigIcon.cy;
    for (const TAppearance::TControl& Item : Seen.Controls) {
        *Out << "\n  control " << Item.Id << " at " << Item.Bounds[0] << "," << Item.Bounds[1] << " - "
             << Item.Bounds[2] << "," << Item.Bounds[3] << ", font height " << Item.FontHeight << " weight "
             << Item.FontWeight;
    }
}

} // namespace quenby::test
