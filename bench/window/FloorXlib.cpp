// The least an X11 program does to show a window: one plain window of the calculator's size
// (342 x 122), titled "Floor-Xlib", drawn by nobody. What any toolkit's start-up costs is what
// its floor takes beyond this one (scripts/time-to-window.sh measures both).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

int main()
{
    Display* Dpy = XOpenDisplay(nullptr);
    if (Dpy == nullptr) {
        std::fprintf(stderr, "FloorXlib: no X server\n");
        return 1;
    }
    constexpr unsigned int Width = 342;
    constexpr unsigned int Height = 122;
    const int ScreenNumber = DefaultScreen(Dpy);
    const Window W = XCreateSimpleWindow(Dpy, RootWindow(Dpy, ScreenNumber), 0, 0, Width, Height, 0,
                                         BlackPixel(Dpy, ScreenNumber), WhitePixel(Dpy, ScreenNumber));
    XStoreName(Dpy, W, "Floor-Xlib");
    XSizeHints Hints{};
    Hints.flags = PMinSize | PMaxSize;
    Hints.min_width = Hints.max_width = static_cast<int>(Width);
    Hints.min_height = Hints.max_height = static_cast<int>(Height);
    XSetWMNormalHints(Dpy, W, &Hints);
    Atom Delete = XInternAtom(Dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(Dpy, W, &Delete, 1);
    XSelectInput(Dpy, W, StructureNotifyMask);
    XMapWindow(Dpy, W);
    for (;;) {
        XEvent Event;
        XNextEvent(Dpy, &Event);
        if (Event.type == ClientMessage && static_cast<Atom>(Event.xclient.data.l[0]) == Delete) {
            break;
        }
    }
    XDestroyWindow(Dpy, W);
    XCloseDisplay(Dpy);
    return 0;
}
