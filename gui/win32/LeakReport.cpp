#include "LeakReport.h"

#include "gui/win32/Win32Text.h"
#include "runtime/LiveObjects.h"
#include "runtime/Utf.h"

#include <windows.h>

namespace quenby {

std::u16string TLeakReport::Text() const
{
    if (!FArmed) {
        return {};
    }
    const auto Live = TLiveObjects::Snapshot();
    if (Live.empty()) {
        return {};
    }
    std::u16string Report = u"Quenby: objects still alive at exit:\r\n";
    for (const auto& [ClassName, Count] : Live) {
        Report += u"  " + FromUtf8(ClassName) + u" x " + FromUtf8(std::to_string(Count)) + u"\r\n";
    }
    return Report;
}

bool TLeakReport::Run() const
{
    const std::u16string Report = Text();
    if (Report.empty()) {
        return false;
    }
    const std::wstring Shown = WideText(Report);
    OutputDebugStringW(Shown.c_str());
    MessageBoxW(nullptr, Shown.c_str(), L"Quenby", MB_OK | MB_ICONWARNING);
    return true;
}

} // namespace quenby
