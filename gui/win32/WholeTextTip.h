// TWholeTextTip: a box too narrow for its text shows the whole text in its tooltip, in lines that
// fit on the screen (TipLines). The boxes keep their designed size, and a number cut at the box's
// edge reads as another number; hovering over the box shows it whole. A text that fits shows no
// tooltip. Screen readers read the box's own text, which is always whole.
//
//     FTip = std::make_unique<TWholeTextTip>(Handle(), std::initializer_list<HWND>{EditResult, EditError});
//     ...
//     case WM_SETCURSOR:                                // in the window's HandleMessage
//         FTip->Pointed(reinterpret_cast<HWND>(wParam), HIWORD(lParam));
//         return DefaultProc(Message, wParam, lParam);
//     case WM_NOTIFY:
//         if (FTip->Answer(*reinterpret_cast<NMHDR*>(lParam))) return 0;
//
// The tooltip control is made when the mouse first points at one of the boxes, not with the
// window: a window the mouse never visits starts without it. It follows the mouse through the
// messages the window is told of as the mouse moves over its controls (WM_SETCURSOR), so that the
// boxes' own procedures are left alone.
// Whether a text fits is the box's presentation, decided where it is shown, when the tooltip asks
// for its text: the presenter hands over the text and nothing more.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace quenby {

class TWholeTextTip final {
public:
    // One tooltip, owned by Window and destroyed with it, for each of Boxes, which are Window's.
    TWholeTextTip(HWND Window, std::initializer_list<HWND> Boxes);

    // The mouse message MouseMessage is about to reach Control, a window of Window's or Window
    // itself (WM_SETCURSOR's wParam and high word of lParam): hands it to the tooltip, made first
    // when Control is one of the boxes and there is none yet.
    void Pointed(HWND Control, UINT MouseMessage);

    // Answers the tooltip's request for a box's text (TTN_GETDISPINFOW): the whole text when it
    // is cut, none when it fits. False for a notification that is not the tooltip's.
    bool Answer(NMHDR& Notification);

private:
    HWND FWindow;
    std::vector<HWND> FBoxes;
    HWND FTip = nullptr;
    // The text the tooltip was last given; the tooltip reads it after Answer has returned.
    std::wstring FText;
};

} // namespace quenby
