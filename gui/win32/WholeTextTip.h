// TWholeTextTip: a box too narrow for its text shows the whole text in its tooltip. The boxes keep
// their designed size, and a number cut at the box's edge reads as another number; hovering over
// the box shows it whole. A text that fits shows no tooltip. Screen readers read the box's own
// text, which is always whole.
//
//     FTip = std::make_unique<TWholeTextTip>(Handle(), std::initializer_list<HWND>{EditResult, EditError});
//     ...
//     case WM_NOTIFY:                                   // in the window's HandleMessage
//         if (FTip->Answer(*reinterpret_cast<NMHDR*>(lParam))) return 0;
//
// Whether a text fits is the box's presentation, decided where it is shown, when the tooltip asks
// for its text: the presenter hands over the text and nothing more.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace quenby {

class TWholeTextTip final {
public:
    // One tooltip, owned by Window and destroyed with it, for each of Boxes, which are Window's.
    TWholeTextTip(HWND Window, std::initializer_list<HWND> Boxes);

    // Answers the tooltip's request for a box's text (TTN_GETDISPINFOW): the whole text when it
    // is cut, none when it fits. False for a notification that is not the tooltip's.
    bool Answer(NMHDR& Notification);

    // The tooltip control, for the tests.
    [[nodiscard]] HWND Handle() const noexcept { return FTip; }

private:
    HWND FTip;
    // The text the tooltip was last given; the tooltip reads it after Answer has returned.
    std::wstring FText;
};

} // namespace quenby
