/*
 * Builds the leak text and delivers it, an empty text meaning there is nothing to say.
 */
#include "LeakReport.h"

#include "gui/LeakReportText.h"
#include "gui/win32/support/Win32Text.h"
#include "runtime/Utf.h"

#include <windows.h>

namespace quenby {

std::u16string TLeakReport::Text() const { return FArmed ? FromUtf8(LeakReportText("\r\n")) : std::u16string(); }

bool TLeakReport::Run() const
{
    const std::u16string Report = Text();
    if (Report.empty()) {
        return false;
    }
    const std::wstring Shown = WideText(Report);
    // Reaches the debugger at once; the message box below waits until it is dismissed.
    OutputDebugStringW(Shown.c_str());
    MessageBoxW(nullptr, Shown.c_str(), L"Quenby", MB_OK | MB_ICONWARNING);
    return true;
}

} // namespace quenby
