// TCheckImages: the check boxes of a runner window's tree view, drawn here rather than by the
// control, whose partly checked box not every Windows (nor Wine) draws. The images are the tree
// view's state images: 1 unchecked, 2 checked, 3 partly checked (a grey square in the box).
//
//     const TCheckImages Checks(Tree);    // the tree's state images from now on
//     TreeView_SetItemState(Tree, Item, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK);
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace quenby {

class TCheckImages {
public:
    // Hands Tree the images; they must outlive it.
    explicit TCheckImages(HWND Tree);
    TCheckImages(const TCheckImages&) = delete;
    TCheckImages& operator=(const TCheckImages&) = delete;
    TCheckImages(TCheckImages&&) = delete;
    TCheckImages& operator=(TCheckImages&&) = delete;
    ~TCheckImages();

private:
    HIMAGELIST FImages;
};

} // namespace quenby
