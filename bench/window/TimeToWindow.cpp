// TimeToWindow: starts a program and measures it until its window shows on the X server, for the
// time-to-window scripts (scripts/time-to-window*.sh).
//
//     TimeToWindow [--also PID]... TITLE TIMEOUT_MS SETTLE_MS PROGRAM [ARGUMENTS...]
//
// Waits for the X server's events (no polling), so the time is that of the event that shows a
// viewable top-level window titled TITLE (WM_NAME or _NET_WM_NAME), counted from just before the
// fork. At that event it also reads the started process's own CPU time (user and system, every
// thread, nanoseconds) and its page faults (minor and major: the pages it touched first);
// SETTLE_MS later its resident memory; then it ends the process by its id and waits until the
// window is gone. Under Wine the started process is the Windows program itself (wine execs its
// loader), so these are the program's own figures. The program's own output goes to the
// standard error. Besides, it counts the CPU time the X server (the other end of its connection)
// and each process given with --also (a wineserver) spent from the fork to the window: the work
// done for the program in other processes, which its own CPU time leaves out. Prints one line,
// tab-separated:
//     ms  cpu_ms  page_faults  rss_kib  session_cpu_ms
// session_cpu_ms being the program's CPU time and theirs.
// Exit code 0; 1 when no such window showed (the program ended, or TIMEOUT_MS passed) or one was
// there before the start; 2 for bad arguments or no X server.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

struct TUsage {
    double CpuMs = 0;
    long PageFaults = 0;
};

double CpuMsOf(clockid_t Clock)
{
    timespec Cpu{};
    if (clock_gettime(Clock, &Cpu) != 0) {
        return 0;
    }
    return static_cast<double>(Cpu.tv_sec) * 1e3 + static_cast<double>(Cpu.tv_nsec) / 1e6;
}

// The processes whose CPU time is counted beside the program's, each from the start.
class TSession {
public:
    void Add(pid_t Pid)
    {
        clockid_t Clock = 0;
        if (Pid > 0 && clock_getcpuclockid(Pid, &Clock) == 0) {
            FClocks.push_back(Clock);
        }
    }

    void Start()
    {
        FStart.clear();
        for (const clockid_t Clock : FClocks) {
            FStart.push_back(CpuMsOf(Clock));
        }
    }

    [[nodiscard]] double SpentMs() const
    {
        double Spent = 0;
        for (std::size_t I = 0; I < FClocks.size(); ++I) {
            Spent += CpuMsOf(FClocks[I]) - FStart[I];
        }
        return Spent;
    }

private:
    std::vector<clockid_t> FClocks;
    std::vector<double> FStart;
};

// The X server at the other end of this tool's connection, as the socket's credentials name it.
pid_t XServer(Display* Dpy)
{
    ucred Peer{};
    socklen_t Size = sizeof Peer;
    if (getsockopt(ConnectionNumber(Dpy), SOL_SOCKET, SO_PEERCRED, &Peer, &Size) != 0) {
        return 0;
    }
    return Peer.pid;
}

bool TitleIs(Display* Dpy, Window W, const std::string& Title, Atom NetWmName, Atom Utf8)
{
    bool Match = false;
    char* Name = nullptr;
    if (XFetchName(Dpy, W, &Name) != 0 && Name != nullptr) {
        Match = Title == Name;
        XFree(Name);
    }
    Atom Type = 0;
    int Format = 0;
    unsigned long Count = 0;
    unsigned long Left = 0;
    unsigned char* Data = nullptr;
    if (!Match &&
        XGetWindowProperty(Dpy, W, NetWmName, 0, 1024, False, Utf8, &Type, &Format, &Count, &Left, &Data) == Success &&
        Data != nullptr) {
        Match = Title == std::string(reinterpret_cast<const char*>(Data), Count);
        XFree(Data);
    }
    return Match;
}

bool ShowsTitle(Display* Dpy, Window W, const std::string& Title, Atom NetWmName, Atom Utf8)
{
    XWindowAttributes Attributes;
    return XGetWindowAttributes(Dpy, W, &Attributes) != 0 && Attributes.map_state == IsViewable &&
           TitleIs(Dpy, W, Title, NetWmName, Utf8);
}

// A window may be gone by the time it is looked at; that is no error here.
int IgnoreError(Display* /*Dpy*/, XErrorEvent* /*Error*/) { return 0; }

double MsSince(TClock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

// The process's CPU clock covers all its threads, those already ended included.
TUsage UsageOf(pid_t Pid, clockid_t CpuClock)
{
    TUsage Usage;
    Usage.CpuMs = CpuMsOf(CpuClock);
    // /proc/PID/stat: after the name in brackets, field 3 is the state; minflt is field 10, majflt 12.
    std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
    const std::string Line((std::istreambuf_iterator<char>(Stat)), std::istreambuf_iterator<char>());
    std::istringstream Fields(Line.substr(Line.rfind(')') + 1));
    std::string Field;
    for (int Number = 3; Number <= 12 && Fields >> Field; ++Number) {
        if (Number == 10 || Number == 12) {
            Usage.PageFaults += std::strtol(Field.c_str(), nullptr, 10);
        }
    }
    return Usage;
}

long ResidentKib(pid_t Pid)
{
    std::ifstream Fields("/proc/" + std::to_string(Pid) + "/status");
    std::string Key;
    long Value = 0;
    while (Fields >> Key) {
        if (Key == "VmRSS:") {
            Fields >> Value;
            return Value;
        }
        Fields.ignore(4096, '\n');
    }
    return 0;
}

void End(pid_t Pid)
{
    kill(Pid, SIGKILL);
    while (waitpid(Pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Waits for the window; answers it when it showed, with the time and the process's usage then,
// else 0.
Window AwaitWindow(Display* Dpy, const std::string& Title, pid_t Pid, clockid_t CpuClock, TClock::time_point Start,
                   double TimeoutMs, double& Ms, TUsage& Usage)
{
    const Window Root = DefaultRootWindow(Dpy);
    const Atom NetWmName = XInternAtom(Dpy, "_NET_WM_NAME", False);
    const Atom Utf8 = XInternAtom(Dpy, "UTF8_STRING", False);
    for (;;) {
        while (XPending(Dpy) > 0) {
            XEvent Event;
            XNextEvent(Dpy, &Event);
            Window Candidate = 0;
            if (Event.type == CreateNotify && Event.xcreatewindow.parent == Root) {
                // Its title may come after it is mapped.
                XSelectInput(Dpy, Event.xcreatewindow.window, PropertyChangeMask);
            } else if (Event.type == MapNotify && Event.xmap.event == Root) {
                Candidate = Event.xmap.window;
            } else if (Event.type == PropertyNotify &&
                       (Event.xproperty.atom == XA_WM_NAME || Event.xproperty.atom == NetWmName)) {
                Candidate = Event.xproperty.window;
            }
            if (Candidate != 0 && ShowsTitle(Dpy, Candidate, Title, NetWmName, Utf8)) {
                Ms = MsSince(Start);
                Usage = UsageOf(Pid, CpuClock);
                return Candidate;
            }
        }
        int Ended = 0;
        if (waitpid(Pid, &Ended, WNOHANG) == Pid) {
            std::fprintf(stderr, "TimeToWindow: the program ended (status %d) before its window showed\n", Ended);
            return 0;
        }
        const double Left = TimeoutMs - MsSince(Start);
        if (Left <= 0) {
            std::fprintf(stderr, "TimeToWindow: no window titled \"%s\" within %.0f ms\n", Title.c_str(), TimeoutMs);
            End(Pid);
            return 0;
        }
        // The X connection wakes this at once; the bound only notices a program that ended early.
        pollfd Connection{ConnectionNumber(Dpy), POLLIN, 0};
        poll(&Connection, 1, Left < 20 ? static_cast<int>(Left) + 1 : 20);
    }
}

// The server destroys an ended program's windows once it has noticed the end, which may be a
// while later on a busy machine; the next launch must not find this one's window still there.
void AwaitGone(Display* Dpy, Window Shown, double TimeoutMs)
{
    const TClock::time_point Start = TClock::now();
    while (MsSince(Start) < TimeoutMs) {
        while (XPending(Dpy) > 0) {
            XEvent Event;
            XNextEvent(Dpy, &Event);
            if ((Event.type == DestroyNotify && Event.xdestroywindow.window == Shown) ||
                (Event.type == UnmapNotify && Event.xunmap.window == Shown)) {
                return;
            }
        }
        pollfd Connection{ConnectionNumber(Dpy), POLLIN, 0};
        poll(&Connection, 1, 20);
    }
    std::fprintf(stderr, "TimeToWindow: the window stayed after the program ended\n");
}

} // namespace

int main(int argc, char** argv)
{
    TSession Session;
    int First = 1;
    for (; First + 1 < argc && std::string(argv[First]) == "--also"; First += 2) {
        Session.Add(static_cast<pid_t>(std::strtol(argv[First + 1], nullptr, 10)));
    }
    if (argc - First < 4) {
        std::fprintf(stderr, "usage: TimeToWindow [--also PID]... TITLE TIMEOUT_MS SETTLE_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string Title = argv[First];
    const double TimeoutMs = std::strtod(argv[First + 1], nullptr);
    const long SettleMs = std::strtol(argv[First + 2], nullptr, 10);
    char** const Command = argv + First + 3;
    Display* Dpy = XOpenDisplay(nullptr);
    if (Dpy == nullptr) {
        std::fprintf(stderr, "TimeToWindow: no X server\n");
        return 2;
    }
    XSetErrorHandler(IgnoreError);
    Session.Add(XServer(Dpy));
    const Window Root = DefaultRootWindow(Dpy);
    XSelectInput(Dpy, Root, SubstructureNotifyMask);

    // A window of that title already there would end the wait at once.
    Window Parent = 0;
    Window* Children = nullptr;
    unsigned int Count = 0;
    bool Present = false;
    const Atom NetWmName = XInternAtom(Dpy, "_NET_WM_NAME", False);
    const Atom Utf8 = XInternAtom(Dpy, "UTF8_STRING", False);
    if (XQueryTree(Dpy, Root, &Parent, &Parent, &Children, &Count) != 0) {
        for (unsigned int I = 0; I < Count; ++I) {
            Present = Present || ShowsTitle(Dpy, Children[I], Title, NetWmName, Utf8);
        }
        XFree(Children);
    }
    if (Present) {
        std::fprintf(stderr, "TimeToWindow: a window titled \"%s\" is there already\n", Title.c_str());
        return 1;
    }
    XSync(Dpy, False);

    Session.Start();
    const TClock::time_point Start = TClock::now();
    const pid_t Pid = fork();
    if (Pid < 0) {
        std::perror("TimeToWindow: fork");
        return 2;
    }
    if (Pid == 0) {
        close(ConnectionNumber(Dpy));
        // What the program prints goes to the errors, so that this tool's one line stays alone.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(Command[0], Command);
        std::perror("TimeToWindow: exec");
        _exit(127);
    }
    clockid_t CpuClock = 0;
    if (clock_getcpuclockid(Pid, &CpuClock) != 0) {
        std::fprintf(stderr, "TimeToWindow: no CPU clock for the program\n");
        End(Pid);
        return 2;
    }
    double Ms = 0;
    TUsage Usage;
    const Window Shown = AwaitWindow(Dpy, Title, Pid, CpuClock, Start, TimeoutMs, Ms, Usage);
    if (Shown == 0) {
        return 1;
    }
    const double SessionCpuMs = Usage.CpuMs + Session.SpentMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
    const long Rss = ResidentKib(Pid);
    End(Pid);
    AwaitGone(Dpy, Shown, 10000);
    XCloseDisplay(Dpy);
    std::printf("%.2f\t%.2f\t%ld\t%ld\t%.2f\n", Ms, Usage.CpuMs, Usage.PageFaults, Rss, SessionCpuMs);
    return 0;
}
