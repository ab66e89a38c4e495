// TAnchors: how the controls of a window the user may resize follow it as it grows beyond its
// designed size. Each edge of a control stays where the layout put it or moves with half or all
// of what the window gained in its direction (the left and right edges with the width, the top
// and bottom with the height); a window smaller than designed moves nothing.
//
//     using enum TAnchors::TShare;
//     FAnchors.Keep(Handle(), Designed, {{IDC_TREE, None, None, All, Half}, {IDC_RUN, None, Half, None, Half}});
//     case WM_SIZE: FAnchors.Follow(Width, Height);     // the client area's new size
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

namespace quenby {

class TAnchors {
public:
    enum class TShare { None, Half, All };
    struct TAnchor {
        int Id = 0;
        TShare Left = TShare::None;
        TShare Top = TShare::None;
        TShare Right = TShare::None;
        TShare Bottom = TShare::None;
    };

    // Keeps where each control of Window named in Anchors is now, as placed by the layout in a
    // client area of Designed, the window's size at its density.
    void Keep(HWND Window, SIZE Designed, std::initializer_list<TAnchor> Anchors);
    // Moves and sizes the controls for a client area of Width by Height.
    void Follow(int Width, int Height) const;

private:
    struct TPlaced {
        HWND Control = nullptr;
        RECT Designed{};
        TAnchor Anchor;
    };

    SIZE FDesigned{};
    std::vector<TPlaced> FPlaced;
};

} // namespace quenby
