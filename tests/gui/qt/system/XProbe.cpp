// XProbe: the little X client the whole-program tests drive Quenby with.
//
//     XProbe wait TITLE TIMEOUT_MS [EXCEPT]   prints the id of the first viewable window titled
//                                             TITLE, other than the window EXCEPT
//     XProbe keys WINDOW KEYSYM...            presses and releases each key in WINDOW, in order
//                                             (X keysym names: 1, minus, Tab, space, End, ...)
//     XProbe close WINDOW                     asks WINDOW to close, as its close button does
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
Window Find(Display* Dpy, Window Parent, const std::string& Title, Window Except)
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
        if (Children[I] != Except && XGetWindowAttributes(Dpy, Children[I], &Attributes) != 0 &&
            Attributes.map_state == IsViewable && Titled(Dpy, Children[I], Title)) {
            Found = Children[I];
        } else {
            Found = Find(Dpy, Children[I], Title, Except);
        }
    }
    if (Children != nullptr) {
        XFree(Children);
    }
    return Found;
}

int Wait(Display* Dpy, const std::string& Title, long TimeoutMs, Window Except)
{
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    while (std::chrono::steady_clock::now() < Deadline) {
        if (const Window W = Find(Dpy, DefaultRootWindow(Dpy), Title, Except); W != 0) {
            std::printf("0x%lx\n", W);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 1;
}

// Synthetic key events go straight to the window, which hands them to its focused control.
int Keys(Display* Dpy, Window W, char** Names, int Count)
{
    for (int I = 0; I < Count; ++I) {
        const KeySym Sym = XStringToKeysym(Names[I]);
        const KeyCode Code = Sym == NoSymbol ? 0 : XKeysymToKeycode(Dpy, Sym);
        if (Code == 0) {
            std::fprintf(stderr, "XProbe: no key %s\n", Names[I]);
            return 2;
        }
        XKeyEvent Event;
        std::memset(&Event, 0, sizeof Event);
        Event.display = Dpy;
        Event.window = W;
        Event.root = DefaultRootWindow(Dpy);
        Event.time = CurrentTime;
        Event.same_screen = True;
        Event.keycode = Code;
        for (const int Type : {KeyPress, KeyRelease}) {
            Event.type = Type;
            XSendEvent(Dpy, W, True, Type == KeyPress ? KeyPressMask : KeyReleaseMask,
                       reinterpret_cast<XEvent*>(&Event));
        }
        XSync(Dpy, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    return 0;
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
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "wait") == 0) {
        const Window Except = argc == 5 ? static_cast<Window>(std::strtoul(argv[4], nullptr, 0)) : 0;
        Result = Wait(Dpy, argv[2], std::strtol(argv[3], nullptr, 10), Except);
    } else if (argc >= 4 && std::strcmp(argv[1], "keys") == 0) {
        Result = Keys(Dpy, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), argv + 3, argc - 3);
    } else if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        Result = Close(Dpy, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    } else {
        std::fprintf(stderr, "usage: XProbe wait TITLE TIMEOUT_MS [EXCEPT] | keys WINDOW KEYSYM... | close WINDOW\n");
    }
    XCloseDisplay(Dpy);
    return Result;
}
