// Drives the real Quenby.exe from outside, as a Windows desktop and a user see it, under Wine.
//   QuenbyProbe session  QUENBY.EXE   icon, manifest and version; title, client size, fixed frame,
//                                     taskbar; a calculation, a failure and a nested triad; closing
//                                     ends it with 0 and no leak report
//   QuenbyProbe debugger QUENBY.EXE   the same session with the probe as Quenby's debugger: the
//                                     armed leak report stays empty
//   QuenbyProbe leak     LEAKER.EXE   a program that leaks on purpose, as its debugger: the report
//                                     reaches the debugger and a message box
//   QuenbyProbe reader   QUENBY.EXE   as a screen reader: each control's name, role and value
//                                     through oleacc, and the error line's alert when a failed
//                                     calculation shows it
// Exit code 0 when every check holds; each failed check is printed.
#include "tests/support/SpokenNames.h"
#include "tests/support/win32/SpokenControl.h"

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace {

int Failures = 0;

void Check(bool Holds, const char* What)
{
    if (!Holds) {
        std::printf("FAIL: %s\n", What);
        ++Failures;
    }
}

// Wine runs Unix paths from drive Z:.
std::wstring WindowsPath(const char* Path)
{
    std::wstring Result = Path[0] == '/' ? L"Z:" : L"";
    for (const char* At = Path; *At != '\0'; ++At) {
        Result.push_back(*At == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*At)));
    }
    return Result;
}

std::wstring TextOf(HWND Window)
{
    const auto Length = static_cast<std::size_t>(SendMessageW(Window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring Text(Length + 1, L'\0');
    Text.resize(
        static_cast<std::size_t>(SendMessageW(Window, WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(Text.data()))));
    return Text;
}

void SetText(HWND Window, const wchar_t* Text) { SendMessageW(Window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text)); }

struct TSearch {
    DWORD Process;
    const std::function<bool(HWND)>* Accept;
    HWND Found;
};

BOOL CALLBACK Look(HWND Window, LPARAM Data)
{
    auto& Looking = *reinterpret_cast<TSearch*>(Data);
    DWORD Owner = 0;
    GetWindowThreadProcessId(Window, &Owner);
    if (Owner == Looking.Process && IsWindowVisible(Window) != FALSE && (*Looking.Accept)(Window)) {
        Looking.Found = Window;
        return FALSE;
    }
    return TRUE;
}

// The first shown top-level window of process Process that Accept takes, looking Tries times
// 50 ms apart (20 s by default).
HWND WaitForWindow(DWORD Process, const std::function<bool(HWND)>& Accept, int Tries = 400)
{
    TSearch Search{Process, &Accept, nullptr};
    for (int Try = 0; Try < Tries && Search.Found == nullptr; ++Try) {
        EnumWindows(&Look, reinterpret_cast<LPARAM>(&Search));
        if (Search.Found == nullptr) {
            Sleep(50);
        }
    }
    return Search.Found;
}

bool WaitUntil(const std::function<bool()>& Condition)
{
    for (int Try = 0; Try < 200; ++Try) {
        if (Condition()) {
            return true;
        }
        Sleep(50);
    }
    return false;
}

// Control identifiers of the calculator window (gui/win32/CalculatorViewIds.h).
constexpr int EditFirstOp = 101, EditSecondOp = 102, ComboOperators = 103, Button1 = 104, EditResult = 106,
              EditError = 107, Button2 = 108;

// Operator is the text the list shows for it, as a user picks it.
void Calculate(HWND Window, const wchar_t* First, const wchar_t* Operator, const wchar_t* Second)
{
    SetText(GetDlgItem(Window, EditFirstOp), First);
    const HWND Operators = GetDlgItem(Window, ComboOperators);
    const LRESULT Entry =
        SendMessageW(Operators, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Operator));
    SendMessageW(Operators, CB_SETCURSEL, static_cast<WPARAM>(Entry), 0);
    SetText(GetDlgItem(Window, EditSecondOp), Second);
    SendMessageW(GetDlgItem(Window, Button1), BM_CLICK, 0, 0);
}

// A user's session with the main window of Process, closed at the end as a user closes it.
void Session(DWORD Process)
{
    const HWND Main = WaitForWindow(Process, [](HWND Window) { return TextOf(Window) == L"Quenby"; });
    Check(Main != nullptr, "a window titled Quenby appears");
    if (Main == nullptr) {
        return;
    }
    const HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    RECT Client{};
    GetClientRect(Main, &Client);
    Check(Client.right == MulDiv(342, Dpi, 96) && Client.bottom == MulDiv(122, Dpi, 96),
          "the client area is 342x122 at 96 dpi");
    const auto Style = static_cast<DWORD>(GetWindowLongW(Main, GWL_STYLE));
    Check((Style & WS_THICKFRAME) == 0 && (Style & WS_MAXIMIZEBOX) == 0, "the window is not resizable");
    Check((Style & WS_MINIMIZEBOX) != 0 && (Style & WS_SYSMENU) != 0, "minimise and close");
    Check(GetWindow(Main, GW_OWNER) == nullptr && (GetWindowLongW(Main, GWL_EXSTYLE) & WS_EX_APPWINDOW) != 0,
          "the main window has the taskbar button");
    Check(TextOf(GetDlgItem(Main, EditFirstOp)) == L"0" && TextOf(GetDlgItem(Main, ComboOperators)) == L"Add",
          "it starts with 0 and Add");
    Check(IsWindowVisible(GetDlgItem(Main, EditError)) == FALSE, "and no error line");

    Calculate(Main, L"10", L"Div", L"3");
    Check(TextOf(GetDlgItem(Main, EditResult)) == L"3.33", "10 Div 3 shows 3.33");
    Calculate(Main, L"10", L"Div", L"0");
    Check(IsWindowVisible(GetDlgItem(Main, EditError)) != FALSE &&
              TextOf(GetDlgItem(Main, EditError)) == L"Error: Div by 0",
          "10 Div 0 shows the error line");
    Check(TextOf(GetDlgItem(Main, EditResult)) == L"3.33", "and keeps the result");

    // The click returns only when the nested window closes: posted, not sent.
    PostMessageW(GetDlgItem(Main, Button2), BM_CLICK, 0, 0);
    const HWND Nested = WaitForWindow(Process, [Main](HWND Window) { return Window != Main; });
    Check(Nested != nullptr, "Open Another MVP Triad opens a second window");
    if (Nested != nullptr) {
        Check(TextOf(Nested) == L"Quenby", "titled Quenby");
        Check(GetWindow(Nested, GW_OWNER) == nullptr && GetForegroundWindow() == Nested,
              "owned by no window, in front");
        Check(IsWindowEnabled(Main) == FALSE, "the main window takes no input meanwhile");
        Calculate(Nested, L"2", L"Add", L"3");
        Check(TextOf(GetDlgItem(Nested, EditResult)) == L"5", "the nested triad calculates");
        Check(TextOf(GetDlgItem(Main, EditResult)) == L"3.33", "on its own");
        PostMessageW(Nested, WM_SYSCOMMAND, SC_CLOSE, 0);
        Check(WaitUntil([Nested] { return IsWindow(Nested) == FALSE; }), "the nested window closes and is destroyed");
        Check(WaitUntil([Main] { return IsWindowEnabled(Main) != FALSE; }), "the main window takes input again");
    }
    PostMessageW(Main, WM_SYSCOMMAND, SC_CLOSE, 0);
}

using quenby::test::TSpoken;

// A control as a screen reader in another process reads it; all empty when it has no accessible object.
TSpoken Speak(HWND Control) { return quenby::test::ReadSpoken(Control).value_or(TSpoken{}); }

HWND Alerted = nullptr;

void CALLBACK HeardEvent(HWINEVENTHOOK /*Hook*/, DWORD Event, HWND Window, LONG /*Object*/, LONG /*Child*/,
                         DWORD /*Thread*/, DWORD /*Time*/)
{
    if (Event == EVENT_SYSTEM_ALERT) {
        Alerted = Window;
    }
}

// A screen reader's session with the main window of Process: it reads every control, hears the
// error line when a calculation fails, and closes the window at the end.
void Reader(DWORD Process)
{
    const HWND Main = WaitForWindow(Process, [](HWND Window) { return TextOf(Window) == L"Quenby"; });
    Check(Main != nullptr, "a window titled Quenby appears");
    if (Main == nullptr) {
        return;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const struct {
        int Id;
        const char* Layout; // the control's name in the window's layout, which looks up its spoken name
        LONG Role;
        const wchar_t* Value;
    } Expected[] = {
        {EditFirstOp, "EditFirstOp", ROLE_SYSTEM_TEXT, L"0"},
        {EditSecondOp, "EditSecondOp", ROLE_SYSTEM_TEXT, L"0"},
        {ComboOperators, "ComboOperators", ROLE_SYSTEM_COMBOBOX, L"Add"},
        {Button1, "Button1", ROLE_SYSTEM_PUSHBUTTON, nullptr},
        {EditResult, "EditResult", ROLE_SYSTEM_TEXT, L""},
        {EditError, "EditError", ROLE_SYSTEM_TEXT, L""},
        {Button2, "Button2", ROLE_SYSTEM_PUSHBUTTON, nullptr},
    };
    for (const auto& Control : Expected) {
        const TSpoken Spoken = Speak(GetDlgItem(Main, Control.Id));
        const std::u16string Name = quenby::test::SpokenName(Control.Layout);
        const std::string What = "control " + std::to_string(Control.Id) + " is read with its name, role and value";
        Check(Spoken.Name == std::wstring(Name.begin(), Name.end()) && Spoken.Role == Control.Role &&
                  (Control.Value == nullptr || Spoken.Value == Control.Value),
              What.c_str());
    }
    const HWINEVENTHOOK Hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, &HeardEvent, Process, 0,
                                               WINEVENT_OUTOFCONTEXT);
    Check(Hook != nullptr, "the probe listens to the program's events");
    const HWND Error = GetDlgItem(Main, EditError);
    Calculate(Main, L"10", L"Div", L"0");
    for (int Try = 0; Try < 200 && Alerted != Error; ++Try) {
        MSG Message{};
        while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            DispatchMessageW(&Message);
        }
        Sleep(25);
    }
    Check(Alerted == Error, "the failed calculation raises an alert on the error line");
    Check(Speak(Error).Value == L"Error: Div by 0", "which reads the message");
    UnhookWinEvent(Hook);
    CoUninitialize();
    PostMessageW(Main, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// What the shell reads from the program file: its icon (the one its windows show; the window
// tests compare the pixels), its manifest and its version.
void ProgramResources(const std::wstring& Program)
{
    const HMODULE File = LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    Check(File != nullptr, "the program file can be read");
    if (File == nullptr) {
        return;
    }
    const auto Icon = static_cast<HICON>(LoadImageW(File, L"MAINICON", IMAGE_ICON, 32, 32, 0));
    ICONINFO Info{};
    BITMAP Colour{};
    const bool HasIcon =
        Icon != nullptr && GetIconInfo(Icon, &Info) != FALSE && GetObjectW(Info.hbmColor, sizeof Colour, &Colour) != 0;
    Check(HasIcon && Colour.bmWidth == 32 && Colour.bmHeight == 32 && Colour.bmBitsPixel == 32,
          "the icon MAINICON is 32x32 in 32-bit colour");
    if (HasIcon) {
        DeleteObject(Info.hbmColor);
        DeleteObject(Info.hbmMask);
        DestroyIcon(Icon);
    }
    const HRSRC Manifest = FindResourceW(File, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    const std::string Text = Manifest == nullptr
                                 ? std::string()
                                 : std::string(static_cast<const char*>(LockResource(LoadResource(File, Manifest))),
                                               SizeofResource(File, Manifest));
    Check(Text.find("Microsoft.Windows.Common-Controls") != std::string::npos &&
              Text.find("version=\"6.0.0.0\"") != std::string::npos,
          "the manifest asks for the common controls version 6");
    Check(Text.find(R"(level="asInvoker" uiAccess="false")") != std::string::npos, "and runs as the invoker");
    Check(FindResourceW(File, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16)) != nullptr, "it carries its version");
    FreeLibrary(File);
}

// Closes the message box the process shows before it ends, and answers its text; empty when it
// ends without one.
std::wstring CloseMessageBox(DWORD Process)
{
    HWND Box = nullptr;
    const HANDLE Running = OpenProcess(SYNCHRONIZE, FALSE, Process);
    while (Box == nullptr && Running != nullptr && WaitForSingleObject(Running, 50) == WAIT_TIMEOUT) {
        Box = WaitForWindow(
            Process,
            [](HWND Window) {
                wchar_t Class[16]{};
                GetClassNameW(Window, Class, 16);
                return std::wstring(Class) == L"#32770";
            },
            1);
    }
    if (Running != nullptr) {
        CloseHandle(Running);
    }
    if (Box == nullptr) {
        return {};
    }
    std::wstring Text = TextOf(GetDlgItem(Box, 0xFFFF));
    PostMessageW(Box, WM_COMMAND, IDOK, 0);
    return Text;
}

struct TRun {
    DWORD ExitCode = 259;
    std::wstring DebugOutput;
};

// Starts Program, runs Drive on it in a thread of its own, and waits for the program's end; as
// its debugger when Debug is set, collecting what it writes to the debugger.
TRun Run(const std::wstring& Program, bool Debug, const std::function<void(DWORD)>& Drive)
{
    TRun Result;
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Started{};
    std::wstring CommandLine = L"\"" + Program + L"\"";
    if (CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, FALSE,
                       Debug ? DEBUG_ONLY_THIS_PROCESS : 0, nullptr, nullptr, &Startup, &Started) == FALSE) {
        Check(false, "the program starts");
        return Result;
    }
    std::thread Driver(Drive, Started.dwProcessId);
    if (Debug) {
        for (bool Running = true; Running;) {
            DEBUG_EVENT Event{};
            if (WaitForDebugEvent(&Event, 60000) == FALSE) {
                Check(false, "the program ends within a minute");
                TerminateProcess(Started.hProcess, 3);
                break;
            }
            DWORD Continue = DBG_CONTINUE;
            switch (Event.dwDebugEventCode) {
            case OUTPUT_DEBUG_STRING_EVENT: {
                const OUTPUT_DEBUG_STRING_INFO& Info = Event.u.DebugString;
                std::wstring Text(Info.nDebugStringLength, L'\0');
                SIZE_T Read = 0;
                if (Info.fUnicode != 0) {
                    ReadProcessMemory(Started.hProcess, Info.lpDebugStringData, Text.data(),
                                      Text.size() * sizeof(wchar_t), &Read);
                    Text.resize(Read / sizeof(wchar_t));
                } else {
                    std::string Narrow(Info.nDebugStringLength, '\0');
                    ReadProcessMemory(Started.hProcess, Info.lpDebugStringData, Narrow.data(), Narrow.size(), &Read);
                    Text.assign(Narrow.begin(), Narrow.begin() + static_cast<std::ptrdiff_t>(Read));
                }
                Result.DebugOutput += Text;
                break;
            }
            case EXCEPTION_DEBUG_EVENT:
                // The loader's breakpoint is ours to pass; anything else is the program's own.
                if (Event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
                    Continue = DBG_EXCEPTION_NOT_HANDLED;
                }
                break;
            case CREATE_PROCESS_DEBUG_EVENT:
                CloseHandle(Event.u.CreateProcessInfo.hFile);
                break;
            case LOAD_DLL_DEBUG_EVENT:
                CloseHandle(Event.u.LoadDll.hFile);
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                Running = false;
                break;
            default:
                break;
            }
            ContinueDebugEvent(Event.dwProcessId, Event.dwThreadId, Continue);
        }
    }
    if (WaitForSingleObject(Started.hProcess, 60000) != WAIT_OBJECT_0) {
        Check(false, "the program ends within a minute");
        TerminateProcess(Started.hProcess, 3);
    }
    GetExitCodeProcess(Started.hProcess, &Result.ExitCode);
    Driver.join();
    CloseHandle(Started.hThread);
    CloseHandle(Started.hProcess);
    return Result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::printf("usage: QuenbyProbe session|debugger|leak|reader PROGRAM.exe\n");
        return 2;
    }
    const std::string Mode = argv[1];
    const std::wstring Program = WindowsPath(argv[2]);
    constexpr const wchar_t* Marker = L"objects still alive at exit";
    if (Mode == "session" || Mode == "debugger") {
        ProgramResources(Program);
        bool BoxAtEnd = false;
        const TRun Ran = Run(Program, Mode == "debugger", [&BoxAtEnd](DWORD Process) {
            Session(Process);
            BoxAtEnd = !CloseMessageBox(Process).empty();
        });
        Check(Ran.ExitCode == 0, "closing the main window ends the program with exit code 0");
        Check(!BoxAtEnd, "no message box at the end");
        Check(Ran.DebugOutput.find(Marker) == std::wstring::npos, "the leak report is empty");
    } else if (Mode == "reader") {
        const TRun Ran = Run(Program, false, &Reader);
        Check(Ran.ExitCode == 0, "closing the main window ends the program with exit code 0");
    } else if (Mode == "leak") {
        std::wstring Shown;
        const TRun Ran = Run(Program, true, [&Shown](DWORD Process) { Shown = CloseMessageBox(Process); });
        Check(Ran.DebugOutput.find(Marker) != std::wstring::npos, "the leak report reaches the debugger");
        Check(Ran.DebugOutput.find(L"TCalculatorService x 1") != std::wstring::npos, "naming what was left");
        Check(Shown.find(Marker) != std::wstring::npos, "and is shown in a message box");
        const TRun Alone = Run(Program, false, [](DWORD) {});
        Check(Alone.ExitCode == 0, "without a debugger it ends without a word");
    } else {
        std::printf("unknown mode\n");
        return 2;
    }
    std::printf("%s: %s\n", Mode.c_str(), Failures == 0 ? "all checks hold" : "checks failed");
    return Failures == 0 ? 0 : 1;
}
