// XProbe: the little X client the whole-program tests drive Quenby with.
//
//     XProbe wait TITLE TIMEOUT_MS   prints the id of the first viewable window titled TITLE
//     XProbe close WINDOW            asks WINDOW to close, as a title bar's close button does
//
// Exit code 0 on success, 1 when no such window appeared in time, 2 for bad arguments.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool Titled(Display* Dpy, Window W, const std::string& Title)
{
    char* Name = nullptr;
    bool Match = false;
    if (XFetchName(Dpy, W, &Name) != 0 && Name != nullptr) {
        Match = Title == Name;
        XFree(Name);
    }
    return Match;
}

// Depth-first over the window tree: window managers put client windows inside their frames.
Window Find(Display* Dpy, Window Parent, const std::string& Title)
{
    Window Root = 0;
    Window Up = 0;
    Window* Children = nullptr;
    unsigned int Count = 0;
    if (XQueryTree(Dpy, Parent, &Root, &Up, &Children, &Count) == 0) {
        return 0;
    }
    Window Found = 0;
    for (unsigned int I = 0; I < Count && Found == 0; ++I) {
        XWindowAttributes Attributes;
        if (XGetWindowAttributes(Dpy, Children[I], &Attributes) != 0 && Attributes.map_state == IsViewable &&
            Titled(Dpy, Children[I], Title)) {
            Found = Children[I];
        } else {
            Found = Find(Dpy, Children[I], Title);
        }
    }
    if (Children != nullptr) {
        XFree(Children);
    }
    return Found;
}

int Wait(Display* Dpy, const std::string& Title, long TimeoutMs)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (std::chrono::steady_clock::now() < Deadline) {
        if (const Window W = Find(Dpy, DefaultRootWindow(Dpy), Title); W != 0) {
            std::printf("0x%lx\n", W);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 1;
}

int Close(Display* Dpy, Window W)
{
    XEvent Event;
    std::memset(&Event, 0, sizeof Event);
    Event.xclient.type = ClientMessage;
    Event.xclient.window = W;
    Event.xclient.message_type = XInternAtom(Dpy, "WM_PROTOCOLS", False);
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(XInternAtom(Dpy, "WM_DELETE_WINDOW", False));
    Event.xclient.data.l[1] = CurrentTime;
    XSendEvent(Dpy, W, False, NoEventMask, &Event);
    XSync(Dpy, False);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Display* Dpy = XOpenDisplay(nullptr);
    if (Dpy == nullptr) {
        std::fprintf(stderr, "XProbe: no display\n");
        return 2;
    }
    int Result = 2;
    if (argc == 4 && std::strcmp(argv[1], "wait") == 0) {
        Result = Wait(Dpy, argv[2], std::strtol(argv[3], nullptr, 10));
    } else if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        Result = Close(Dpy, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    } else {
        std::fprintf(stderr, "usage: XProbe wait TITLE TIMEOUT_MS | XProbe close WINDOW\n");
    }
    XCloseDisplay(Dpy);
    return Result;
}
