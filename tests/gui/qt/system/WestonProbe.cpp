// WestonProbe: a weston module that lets the whole-program tests see and drive the windows of a
// headless Wayland session from the compositor's side, as a desktop does. Wayland gives one
// client no view of another's windows, so this lives inside the compositor:
//     weston --backend=headless-backend.so --modules=/path/to/WestonProbe.so
// It adds a seat with a keyboard (the headless backend has no input) and answers WaylandProbe's
// requests on the socket $XDG_RUNTIME_DIR/quenby-probe, one request per connection: the
// arguments, each ended by a newline, then the end of the stream. The reply is the exit code on
// the first line, then the output.
//     wait TITLE TIMEOUT_MS [EXCEPT]   the id of the first mapped toplevel titled TITLE, other
//                                      than EXCEPT; answered as soon as one is mapped
//     keys WINDOW KEYSYM...            gives WINDOW the keyboard focus and presses and releases
//                                      each key (xkb keysym names), in order
//     close WINDOW                     asks WINDOW to close, as a title bar's close button does
// WINDOW is an id that wait answered, or "focused" for the window with the keyboard focus.
//     resize WINDOW WIDTH HEIGHT       asks WINDOW to take another size, as a tiling desktop does
//     info WINDOW                      what the compositor knows of WINDOW, one fact a line
extern "C" {
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston.h>
}

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <linux/input-event-codes.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The seat and key functions libweston exports to its backends; their header is not installed.
extern "C" {
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* ec, const char* seat_name);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void weston_seat_release(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key, enum wl_keyboard_key_state state,
                enum weston_key_state_update update_state);
}

namespace {

// The offset between evdev key codes, which libweston takes, and xkb key codes.
constexpr uint32_t EvdevOffset = 8;
constexpr int PollMs = 1;

struct TWait {
    int Fd;
    std::string Title;
    std::string Except;
    timespec Deadline;
};

struct TProbe;

struct TAsked {
    weston_desktop_surface* Parent = nullptr;
    std::string Min = "0 0";
    std::string Max = "0 0";
};

// The compositor's destroy signal hands over only the listener: this finds the probe from it.
struct TDestroyHook {
    wl_listener Listener;
    TProbe* Probe;
};

struct TProbe {
    weston_compositor* Compositor = nullptr;
    weston_seat Seat{};
    xkb_context* Xkb = nullptr;
    xkb_keymap* Keymap = nullptr;
    int ListenFd = -1;
    wl_event_source* Listening = nullptr;
    wl_event_source* Timer = nullptr;
    std::vector<TWait> Waits;
    // What each toplevel's client asked for that libweston tells only the shell, or not at all
    // when it came before the first commit: its parent and its size limits.
    std::map<weston_desktop_surface*, TAsked> Asked;
    // The size in pixels of the shared-memory buffer each surface attached last, as its client
    // attached it: by the time a request asks, libweston may hold the buffer no longer.
    std::map<weston_surface*, std::string> Buffers;
    wl_protocol_logger* Logger = nullptr;
    TDestroyHook Destroyed{};
};

template <typename T, typename M>
T* Owner(M* Member, size_t Offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(Member) - Offset);
}

std::string IdOf(weston_desktop_surface* Surface)
{
    char Text[32];
    std::snprintf(Text, sizeof Text, "%p", static_cast<void*>(Surface));
    return Text;
}

// Every mapped toplevel, top of the stack first, with the view that shows it.
std::vector<std::pair<weston_desktop_surface*, weston_view*>> Toplevels(weston_compositor* Compositor)
{
    std::vector<std::pair<weston_desktop_surface*, weston_view*>> Found;
    for (wl_list* L = Compositor->layer_list.next; L != &Compositor->layer_list; L = L->next) {
        auto* Layer = Owner<weston_layer>(L, offsetof(weston_layer, link));
        wl_list* Views = &Layer->view_list.link;
        for (wl_list* V = Views->next; V != Views; V = V->next) {
            auto* View = Owner<weston_view>(V, offsetof(weston_view, layer_link) + offsetof(weston_layer_entry, link));
            weston_surface* Surface = View->surface;
            if (weston_view_is_mapped(View) && weston_surface_is_desktop_surface(Surface)) {
                Found.emplace_back(weston_surface_get_desktop_surface(Surface), View);
            }
        }
    }
    return Found;
}

weston_desktop_surface* Find(TProbe& Probe, const std::string& Id, weston_view** View = nullptr)
{
    const weston_surface* Focus = Probe.Seat.keyboard_state->focus;
    for (const auto& [Surface, ItsView] : Toplevels(Probe.Compositor)) {
        if (IdOf(Surface) == Id || (Id == "focused" && weston_desktop_surface_get_surface(Surface) == Focus)) {
            if (View != nullptr) {
                *View = ItsView;
            }
            return Surface;
        }
    }
    return nullptr;
}

std::string Known(const char* Value) { return Value != nullptr ? Value : ""; }

void Reply(int Fd, int Code, const std::string& Output)
{
    const std::string Whole = std::to_string(Code) + "\n" + Output;
    size_t Sent = 0;
    while (Sent < Whole.size()) {
        const ssize_t N = write(Fd, Whole.data() + Sent, Whole.size() - Sent);
        if (N <= 0) {
            break;
        }
        Sent += static_cast<size_t>(N);
    }
    close(Fd);
}

bool Before(const timespec& A, const timespec& B)
{
    return A.tv_sec < B.tv_sec || (A.tv_sec == B.tv_sec && A.tv_nsec < B.tv_nsec);
}

// Answers the waits that are met or over; keeps polling while any is left.
int CheckWaits(void* Data)
{
    auto& Probe = *static_cast<TProbe*>(Data);
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    const auto Windows = Toplevels(Probe.Compositor);
    std::vector<TWait> Open;
    for (TWait& Wait : Probe.Waits) {
        std::string Id;
        for (const auto& [Surface, View] : Windows) {
            if (Known(weston_desktop_surface_get_title(Surface)) == Wait.Title && IdOf(Surface) != Wait.Except) {
                Id = IdOf(Surface);
                break;
            }
        }
        if (!Id.empty()) {
            Reply(Wait.Fd, 0, Id + "\n");
        } else if (!Before(Now, Wait.Deadline)) {
            Reply(Wait.Fd, 1, "");
        } else {
            Open.push_back(Wait);
        }
    }
    Probe.Waits = Open;
    if (!Probe.Waits.empty()) {
        wl_event_source_timer_update(Probe.Timer, PollMs);
    }
    return 0;
}

// The key code that gives Sym, and whether Shift must be held for it.
bool KeyFor(const TProbe& Probe, xkb_keysym_t Sym, uint32_t& Code, bool& Shifted)
{
    for (xkb_keycode_t Key = xkb_keymap_min_keycode(Probe.Keymap); Key <= xkb_keymap_max_keycode(Probe.Keymap); ++Key) {
        for (xkb_level_index_t Level = 0; Level < 2; ++Level) {
            const xkb_keysym_t* Syms = nullptr;
            const int Count = xkb_keymap_key_get_syms_by_level(Probe.Keymap, Key, 0, Level, &Syms);
            if (Count == 1 && Syms[0] == Sym) {
                Code = Key - EvdevOffset;
                Shifted = Level == 1;
                return true;
            }
        }
    }
    return false;
}

void Press(TProbe& Probe, uint32_t Code, wl_keyboard_key_state State)
{
    timespec Now{};
    weston_compositor_get_time(&Now);
    notify_key(&Probe.Seat, &Now, Code, State, STATE_UPDATE_AUTOMATIC);
}

void Keys(TProbe& Probe, int Fd, const std::vector<std::string>& Args)
{
    weston_desktop_surface* Window = Find(Probe, Args[1]);
    if (Window == nullptr) {
        Reply(Fd, 1, "no such window\n");
        return;
    }
    weston_surface* Surface = weston_desktop_surface_get_surface(Window);
    if (Probe.Seat.keyboard_state->focus != Surface) {
        weston_seat_set_keyboard_focus(&Probe.Seat, Surface);
    }
    for (size_t I = 2; I < Args.size(); ++I) {
        const xkb_keysym_t Sym = xkb_keysym_from_name(Args[I].c_str(), XKB_KEYSYM_NO_FLAGS);
        uint32_t Code = 0;
        bool Shifted = false;
        if (Sym == XKB_KEY_NoSymbol || !KeyFor(Probe, Sym, Code, Shifted)) {
            Reply(Fd, 2, "no key " + Args[I] + "\n");
            return;
        }
        if (Shifted) {
            Press(Probe, KEY_LEFTSHIFT, WL_KEYBOARD_KEY_STATE_PRESSED);
        }
        Press(Probe, Code, WL_KEYBOARD_KEY_STATE_PRESSED);
        Press(Probe, Code, WL_KEYBOARD_KEY_STATE_RELEASED);
        if (Shifted) {
            Press(Probe, KEY_LEFTSHIFT, WL_KEYBOARD_KEY_STATE_RELEASED);
        }
    }
    Reply(Fd, 0, "");
}

void Info(TProbe& Probe, int Fd, const std::string& Id)
{
    weston_view* View = nullptr;
    weston_desktop_surface* Window = Find(Probe, Id, &View);
    if (Window == nullptr) {
        Reply(Fd, 1, "no such window\n");
        return;
    }
    const weston_geometry Geometry = weston_desktop_surface_get_geometry(Window);
    const TAsked Asked = Probe.Asked[Window];
    weston_surface* Surface = weston_desktop_surface_get_surface(Window);
    float X = 0;
    float Y = 0;
    weston_view_to_global_float(View, static_cast<float>(Geometry.x), static_cast<float>(Geometry.y), &X, &Y);
    std::string Out;
    Out += "title " + Known(weston_desktop_surface_get_title(Window)) + "\n";
    Out += "app_id " + Known(weston_desktop_surface_get_app_id(Window)) + "\n";
    Out += "geometry " + std::to_string(Geometry.width) + " " + std::to_string(Geometry.height) + "\n";
    Out += "position " + std::to_string(static_cast<int>(X)) + " " + std::to_string(static_cast<int>(Y)) + "\n";
    Out += "min " + Asked.Min + "\n";
    Out += "max " + Asked.Max + "\n";
    const auto Buffer = Probe.Buffers.find(Surface);
    Out += "buffer " + (Buffer != Probe.Buffers.end() ? Buffer->second : std::string("0 0")) + "\n";
    Out += "buffer_scale " + std::to_string(Surface->buffer_viewport.buffer.scale) + "\n";
    Out += "parent " + (Asked.Parent != nullptr ? IdOf(Asked.Parent) : std::string("none")) + "\n";
    Out += std::string("activated ") + (weston_desktop_surface_get_activated(Window) ? "yes" : "no") + "\n";
    Reply(Fd, 0, Out);
}

void Serve(TProbe& Probe, int Fd, const std::vector<std::string>& Args)
{
    const std::string Verb = Args.empty() ? "" : Args[0];
    if (Verb == "wait" && (Args.size() == 3 || Args.size() == 4)) {
        const long TimeoutMs = std::strtol(Args[2].c_str(), nullptr, 10);
        timespec Deadline{};
        clock_gettime(CLOCK_MONOTONIC, &Deadline);
        Deadline.tv_sec += TimeoutMs / 1000;
        Deadline.tv_nsec += (TimeoutMs % 1000) * 1000000;
        if (Deadline.tv_nsec >= 1000000000) {
            Deadline.tv_sec += 1;
            Deadline.tv_nsec -= 1000000000;
        }
        Probe.Waits.push_back(TWait{Fd, Args[1], Args.size() == 4 ? Args[3] : "", Deadline});
        CheckWaits(&Probe);
    } else if (Verb == "keys" && Args.size() >= 3) {
        Keys(Probe, Fd, Args);
    } else if (Verb == "close" && Args.size() == 2) {
        weston_desktop_surface* Window = Find(Probe, Args[1]);
        if (Window != nullptr) {
            weston_desktop_surface_close(Window);
        }
        Reply(Fd, Window != nullptr ? 0 : 1, Window != nullptr ? "" : "no such window\n");
    } else if (Verb == "resize" && Args.size() == 4) {
        weston_desktop_surface* Window = Find(Probe, Args[1]);
        if (Window != nullptr) {
            weston_desktop_surface_set_size(Window, std::atoi(Args[2].c_str()), std::atoi(Args[3].c_str()));
        }
        Reply(Fd, Window != nullptr ? 0 : 1, Window != nullptr ? "" : "no such window\n");
    } else if (Verb == "info" && Args.size() == 2) {
        Info(Probe, Fd, Args[1]);
    } else {
        Reply(Fd, 2, "unknown request\n");
    }
}

// A request is short and its writer ends it at once, so it is read whole here.
int Accept(int ListenFd, uint32_t /*Mask*/, void* Data)
{
    auto& Probe = *static_cast<TProbe*>(Data);
    const int Fd = accept4(ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (Fd < 0) {
        return 0;
    }
    std::string Request;
    char Buffer[4096];
    ssize_t N = 0;
    while ((N = read(Fd, Buffer, sizeof Buffer)) > 0) {
        Request.append(Buffer, static_cast<size_t>(N));
    }
    std::vector<std::string> Args;
    size_t Start = 0;
    for (size_t End = Request.find('\n'); End != std::string::npos; End = Request.find('\n', Start)) {
        Args.push_back(Request.substr(Start, End - Start));
        Start = End + 1;
    }
    Serve(Probe, Fd, Args);
    return 0;
}

void LogSurface(TProbe& Probe, const wl_protocol_logger_message* Message)
{
    auto* Surface = static_cast<weston_surface*>(wl_resource_get_user_data(Message->resource));
    const std::string Name = Message->message->name;
    if (Name == "destroy") {
        Probe.Buffers.erase(Surface);
    } else if (Name == "attach" && Message->arguments_count >= 1 && Message->arguments[0].o != nullptr) {
        wl_shm_buffer* Shm = wl_shm_buffer_get(reinterpret_cast<wl_resource*>(Message->arguments[0].o));
        if (Shm != nullptr) {
            Probe.Buffers[Surface] =
                std::to_string(wl_shm_buffer_get_width(Shm)) + " " + std::to_string(wl_shm_buffer_get_height(Shm));
        }
    }
}

// Follows the requests of every xdg_toplevel that TAsked records, and its end; the resources of
// libweston's xdg-shell carry their desktop surface as user data.
void Log(void* Data, wl_protocol_logger_type Direction, const wl_protocol_logger_message* Message)
{
    auto& Probe = *static_cast<TProbe*>(Data);
    if (Direction != WL_PROTOCOL_LOGGER_REQUEST) {
        return;
    }
    const std::string Interface = wl_resource_get_class(Message->resource);
    if (Interface == "wl_surface") {
        LogSurface(Probe, Message);
        return;
    }
    if (Interface != "xdg_toplevel") {
        return;
    }
    auto* Window = static_cast<weston_desktop_surface*>(wl_resource_get_user_data(Message->resource));
    const std::string Name = Message->message->name;
    const wl_argument* Args = Message->arguments;
    if (Name == "destroy") {
        Probe.Asked.erase(Window);
    } else if (Name == "set_parent" && Message->arguments_count == 1) {
        auto* Parent = reinterpret_cast<wl_resource*>(Args[0].o);
        Probe.Asked[Window].Parent =
            Parent != nullptr ? static_cast<weston_desktop_surface*>(wl_resource_get_user_data(Parent)) : nullptr;
    } else if ((Name == "set_min_size" || Name == "set_max_size") && Message->arguments_count == 2) {
        const std::string Size = std::to_string(Args[0].i) + " " + std::to_string(Args[1].i);
        (Name == "set_min_size" ? Probe.Asked[Window].Min : Probe.Asked[Window].Max) = Size;
    }
}

void Destroy(wl_listener* Listener, void* /*Data*/)
{
    std::unique_ptr<TProbe> Probe(Owner<TDestroyHook>(Listener, offsetof(TDestroyHook, Listener))->Probe);
    for (const TWait& Wait : Probe->Waits) {
        close(Wait.Fd);
    }
    wl_protocol_logger_destroy(Probe->Logger);
    wl_event_source_remove(Probe->Timer);
    wl_event_source_remove(Probe->Listening);
    close(Probe->ListenFd);
    weston_seat_release(&Probe->Seat);
    xkb_keymap_unref(Probe->Keymap);
    xkb_context_unref(Probe->Xkb);
}

} // namespace

// The parameters are named as weston.h declares them.
extern "C" WL_EXPORT int wet_module_init(weston_compositor* ec, int* /*argc*/, char** /*argv*/)
{
    weston_compositor* Compositor = ec;
    const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    if (Runtime == nullptr || std::snprintf(Address.sun_path, sizeof Address.sun_path, "%s/quenby-probe", Runtime) >=
                                  static_cast<int>(sizeof Address.sun_path)) {
        weston_log("WestonProbe: XDG_RUNTIME_DIR is unset or too long\n");
        return -1;
    }
    auto Probe = std::make_unique<TProbe>();
    Probe->Compositor = Compositor;
    Probe->Xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    Probe->Keymap = xkb_keymap_new_from_names(Probe->Xkb, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
    Probe->ListenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    unlink(Address.sun_path);
    if (Probe->Keymap == nullptr || Probe->ListenFd < 0 ||
        bind(Probe->ListenFd, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0 ||
        listen(Probe->ListenFd, 16) != 0) {
        weston_log("WestonProbe: cannot listen on %s\n", Address.sun_path);
        return -1;
    }
    weston_seat_init(&Probe->Seat, Compositor, "probe");
    weston_seat_init_keyboard(&Probe->Seat, Probe->Keymap);
    wl_event_loop* Loop = wl_display_get_event_loop(Compositor->wl_display);
    Probe->Listening = wl_event_loop_add_fd(Loop, Probe->ListenFd, WL_EVENT_READABLE, Accept, Probe.get());
    Probe->Timer = wl_event_loop_add_timer(Loop, CheckWaits, Probe.get());
    Probe->Logger = wl_display_add_protocol_logger(Compositor->wl_display, Log, Probe.get());
    Probe->Destroyed.Probe = Probe.get();
    weston_compositor_add_destroy_listener_once(Compositor, &Probe->Destroyed.Listener, Destroy);
    weston_log("WestonProbe: listening on %s\n", Address.sun_path);
    // From here the compositor's destroy signal owns the probe: Destroy frees it.
    static_cast<void>(Probe.release());
    return 0;
}
