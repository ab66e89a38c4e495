#include "Anchors.h"

#include <algorithm>

namespace quenby {

namespace {

LONG Moved(LONG Edge, TAnchors::TShare Share, int Gained)
{
    switch (Share) {
    case TAnchors::TShare::None:
        return Edge;
    case TAnchors::TShare::Half:
        return Edge + Gained / 2;
    case TAnchors::TShare::All:
        return Edge + Gained;
    }
    return Edge;
}

} // namespace

void TAnchors::Keep(HWND Window, SIZE Designed, std::initializer_list<TAnchor> Anchors)
{
    FDesigned = Designed;
    FPlaced.clear();
    for (const TAnchor& Anchor : Anchors) {
        TPlaced Placed{GetDlgItem(Window, Anchor.Id), {}, Anchor};
        GetWindowRect(Placed.Control, &Placed.Designed);
        MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&Placed.Designed), 2);
        FPlaced.push_back(Placed);
    }
}

void TAnchors::Follow(int Width, int Height) const
{
    const int Wider = std::max(0, Width - static_cast<int>(FDesigned.cx));
    const int Taller = std::max(0, Height - static_cast<int>(FDesigned.cy));
    for (const TPlaced& Placed : FPlaced) {
        const RECT& From = Placed.Designed;
        const TAnchor& Anchor = Placed.Anchor;
        const RECT Place{Moved(From.left, Anchor.Left, Wider), Moved(From.top, Anchor.Top, Taller),
                         Moved(From.right, Anchor.Right, Wider), Moved(From.bottom, Anchor.Bottom, Taller)};
        SetWindowPos(Placed.Control, nullptr, Place.left, Place.top, Place.right - Place.left, Place.bottom - Place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

} // namespace quenby
