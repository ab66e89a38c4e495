/*
 * Draws four pictures into an image list and makes them a tree view's state images. The
 * constructor paints one bitmap for each TImage with Draw and adds a copy to the list, and the
 * destructor frees that list. The order of adding fixes the numbers callers select by.
 */
#include "CheckImages.h"

#include "gui/win32/support/Handles.h"
#include "runtime/Exception.h"

#include <algorithm>

namespace quenby {

namespace {

// State image 0 means no image to a tree view, so None only fills that place.
enum class TImage { None, Unchecked, Checked, Partly };

void Draw(HDC Canvas, SIZE Size, TImage Image)
{
    RECT Whole{0, 0, Size.cx, Size.cy};
    FillRect(Canvas, &Whole, GetSysColorBrush(COLOR_WINDOW));
    if (Image == TImage::None) {
        return;
    }
    // A box of 13 pixels in an image of 16, as the system draws its own.
    const int Side = std::min(Size.cx, Size.cy) * 13 / 16;
    // At 16 by 16, Side is 13 and Left and Top are 1, so the box spans 1 to 14.
    const int Left = (Size.cx - Side) / 2;
    const int Top = (Size.cy - Side) / 2;
    RECT Box{Left, Top, Left + Side, Top + Side};
    DrawFrameControl(Canvas, &Box, DFC_BUTTON,
                     DFCS_BUTTONCHECK | DFCS_FLAT | (Image == TImage::Checked ? DFCS_CHECKED : 0U));
    if (Image == TImage::Partly) {
        // With Side 13 the margin is 3, leaving a square of 7 pixels.
        const int Margin = std::max(3, Side / 4);
        RECT Square{Box.left + Margin, Box.top + Margin, Box.right - Margin, Box.bottom - Margin};
        FillRect(Canvas, &Square, GetSysColorBrush(COLOR_GRAYTEXT));
    }
}

} // namespace

TCheckImages::TCheckImages(HWND Tree)
{
    const SIZE Size{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
    FImages = ImageList_Create(Size.cx, Size.cy, ILC_COLOR32, 4, 0);
    if (FImages == nullptr) {
        throw Exception(u"The check boxes of the runner window cannot be made");
    }
    const HDC Screen = GetDC(nullptr);
    const HDC Canvas = CreateCompatibleDC(Screen);
    for (const TImage Image : {TImage::None, TImage::Unchecked, TImage::Checked, TImage::Partly}) {
        const TBitmap Bitmap(CreateCompatibleBitmap(Screen, Size.cx, Size.cy));
        const HGDIOBJ Previous = SelectObject(Canvas, Bitmap.get());
        Draw(Canvas, Size, Image);
        // The bitmap must leave the canvas before the image list can read it.
        SelectObject(Canvas, Previous);
        ImageList_Add(FImages, Bitmap.get(), nullptr);
    }
    DeleteDC(Canvas);
    ReleaseDC(nullptr, Screen);
    TreeView_SetImageList(Tree, FImages, TVSIL_STATE);
}

TCheckImages::~TCheckImages() { ImageList_Destroy(FImages); }

} // namespace quenby
