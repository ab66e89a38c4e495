/*
 * Runs a program with its standard output sent into a pipe that this object reads. The constructor
 * makes the pipe and starts the process; the caller then polls with ReadAvailable and Wait, and
 * after the end collects the rest with ReadToEnd and the code with End. The destructor ends a
 * process that still runs.
 */
#include "ChildProcess.h"

#include "gui/win32/support/Win32Text.h"
#include "runtime/Exception.h"
#include "runtime/Utf.h"

#include <algorithm>
#include <array>

namespace quenby {

namespace {

constexpr DWORD ChunkSize = 4096;

void AppendQuoted(std::wstring& Line, const std::wstring& Argument)
{
    // An empty argument still gets its quotes, or it would vanish from the line.
    if (!Argument.empty() && Argument.find_first_of(L" \t\"") == std::wstring::npos) {
        Line += Argument;
        return;
    }
    // Backslashes are plain except before a quote, where each one must be doubled.
    Line += L'"';
    std::size_t Backslashes = 0;
    for (const wchar_t C : Argument) {
        if (C == L'\\') {
            ++Backslashes;
            continue;
        }
        // One backslash before a quote becomes three: two for itself, one to escape the quote.
        Line.append(C == L'"' ? 2 * Backslashes + 1 : Backslashes, L'\\');
        Backslashes = 0;
        Line += C;
    }
    // The closing quote follows, so a trailing backslash is doubled lest it escape that quote.
    Line.append(2 * Backslashes, L'\\');
    Line += L'"';
}

} // namespace

std::wstring TChildProcess::CommandLine(const std::u16string& Program, const std::vector<std::string>& Arguments)
{
    std::wstring Line;
    AppendQuoted(Line, WideText(Program));
    for (const std::string& Argument : Arguments) {
        Line += L' ';
        AppendQuoted(Line, WideText(FromUtf8(Argument)));
    }
    return Line;
}

TChildProcess::TChildProcess(const std::u16string& Program, const std::vector<std::string>& Arguments)
{
    SECURITY_ATTRIBUTES Inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE ReadEnd = nullptr;
    HANDLE WriteEnd = nullptr;
    if (CreatePipe(&ReadEnd, &WriteEnd, &Inherited, 0) == FALSE) {
        throw Exception(u"No pipe for the output of " + Program);
    }
    FOutput.reset(ReadEnd);
    // Closes this process's copy of the write end on leaving; while it stayed open, ReadToEnd
    // would never see the end.
    const THandle ChildEnd(WriteEnd);
    // Only the child's end is inherited.
    SetHandleInformation(ReadEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    Startup.hStdOutput = WriteEnd;
    Startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    // CreateProcessW may write into the command line, so it gets a buffer of its own.
    std::wstring Line = CommandLine(Program, Arguments);
    PROCESS_INFORMATION Started{};
    if (CreateProcessW(WideText(Program).c_str(), Line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                       nullptr, &Startup, &Started) == FALSE) {
        throw Exception(u"Could not start " + Program);
    }
    CloseHandle(Started.hThread);
    FProcess.reset(Started.hProcess);
}

TChildProcess::~TChildProcess()
{
    if (WaitForSingleObject(FProcess.get(), 0) != WAIT_OBJECT_0) {
        TerminateProcess(FProcess.get(), 1);
        // TerminateProcess only asks for the end, so this waits until it has happened.
        WaitForSingleObject(FProcess.get(), INFINITE);
    }
}

void TChildProcess::ReadAvailable(std::string& Output)
{
    std::array<char, ChunkSize> Chunk{};
    for (;;) {
        DWORD Available = 0;
        // Peeking first keeps ReadFile from blocking on an empty pipe.
        if (PeekNamedPipe(FOutput.get(), nullptr, 0, nullptr, &Available, nullptr) == FALSE || Available == 0) {
            return;
        }
        DWORD Read = 0;
        if (ReadFile(FOutput.get(), Chunk.data(), std::min(Available, ChunkSize), &Read, nullptr) == FALSE ||
            Read == 0) {
            return;
        }
        Output.append(Chunk.data(), Read);
    }
}

void TChildProcess::ReadToEnd(std::string& Output)
{
    std::array<char, ChunkSize> Chunk{};
    DWORD Read = 0;
    // Ends when every writer has closed its end: the child and whatever it started.
    while (ReadFile(FOutput.get(), Chunk.data(), ChunkSize, &Read, nullptr) != FALSE && Read != 0) {
        Output.append(Chunk.data(), Read);
    }
}

bool TChildProcess::Wait(int Milliseconds)
{
    // Zero only tests for the end; -1 converts to 0xFFFFFFFF, which is INFINITE.
    return WaitForSingleObject(FProcess.get(), static_cast<DWORD>(Milliseconds)) == WAIT_OBJECT_0;
}

IChildProcess::TEnd TChildProcess::End() const
{
    DWORD Code = 0;
    GetExitCodeProcess(FProcess.get(), &Code);
    // An access violation, 0xC0000005, counts as a crash. Ask only after Wait has answered true: a
    // running process gives 259, which looks like an ordinary exit code.
    return {Code >= 0xC0000000U, static_cast<int>(Code)};
}

} // namespace quenby
