#include "verification/GUIRunner.h"

#include "gui/win32/support/CommonControls.h"
#include "gui/win32/support/Win32Text.h"
#include "verification/RunnerModel/ChildRunner.h"
#include "verification/win32/GUITestRunner.h"

#include <windows.h>

#include <string>

namespace quenby {

namespace {

std::u16string ThisProgram()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
        if (Length < Path.size()) {
            Path.resize(Length);
            return U16Text(Path);
        }
        Path.resize(Path.size() * 2);
    }
}

// A test that crashes ends its child run at once with the exception's code, which the window
// reports, instead of waiting for a crash dialog or a debugger (Wine starts one whatever the
// error mode says).
LONG WINAPI EndAtOnce(EXCEPTION_POINTERS* /*Exception*/) { return EXCEPTION_EXECUTE_HANDLER; }

} // namespace

int RunRegisteredTestsInWindow(int argc, char** argv)
{
    if (IsChildRun(argc, argv)) {
        SetUnhandledExceptionFilter(&EndAtOnce);
        return RunAsChild(argc, argv);
    }
    InitializeCommonControls();
    TGUITestRunner Runner(ThisProgram());
    Runner.ShowModal();
    return 0;
}

} // namespace quenby
