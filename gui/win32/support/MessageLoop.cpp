/*
 * Messages are offered to their top-level window's dialog keyboard before ordinary dispatch.
 */
#include "MessageLoop.h"

namespace quenby {

void DispatchWithDialogKeyboard(MSG& Message)
{
    const HWND Root = Message.hwnd != nullptr ? GetAncestor(Message.hwnd, GA_ROOT) : nullptr;
    if (Root != nullptr && IsDialogMessageW(Root, &Message) != FALSE) {
        // IsDialogMessageW has already processed the message; dispatching it again would handle it
        // twice.
        return;
    }
    TranslateMessage(&Message);
    DispatchMessageW(&Message);
}

void RunMessagesUntil(const std::function<bool()>& Done)
{
    MSG Message{};
    while (!Done()) {
        const BOOL Got = GetMessageW(&Message, nullptr, 0, 0);
        // 0 means WM_QUIT, whose exit code is posted on; -1 is a failure and just ends this loop.
        if (Got <= 0) {
            if (Got == 0) {
                PostQuitMessage(static_cast<int>(Message.wParam));
            }
            return;
        }
        DispatchWithDialogKeyboard(Message);
    }
}

} // namespace quenby
