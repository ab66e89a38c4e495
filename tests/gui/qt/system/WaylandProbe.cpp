// WaylandProbe: the whole-program tests' hand on a headless weston session, the counterpart of
// XProbe on X11. It passes its arguments to the WestonProbe module inside the compositor (see
// WestonProbe.cpp for the requests), prints the answer and exits with the answer's code.
//     WaylandProbe wait TITLE TIMEOUT_MS [EXCEPT] | keys WINDOW KEYSYM... | close WINDOW
//     WaylandProbe resize WINDOW WIDTH HEIGHT | info WINDOW
// Exit code 0 on success, 1 when no such window appeared in time, 2 for bad arguments or when
// the compositor cannot be reached.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* Runtime = std::getenv("XDG_RUNTIME_DIR");
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    if (argc < 2 || Runtime == nullptr ||
        std::snprintf(Address.sun_path, sizeof Address.sun_path, "%s/quenby-probe", Runtime) >=
            static_cast<int>(sizeof Address.sun_path)) {
        std::fprintf(stderr, "usage: WaylandProbe REQUEST ARGS..., with XDG_RUNTIME_DIR of the session\n");
        return 2;
    }
    const int Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Fd < 0 || connect(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0) {
        std::fprintf(stderr, "WaylandProbe: no compositor probe at %s\n", Address.sun_path);
        return 2;
    }
    std::string Request;
    for (int I = 1; I < argc; ++I) {
        Request += argv[I];
        Request += '\n';
    }
    if (write(Fd, Request.data(), Request.size()) != static_cast<ssize_t>(Request.size())) {
        return 2;
    }
    shutdown(Fd, SHUT_WR);
    std::string Answer;
    char Buffer[4096];
    ssize_t N = 0;
    while ((N = read(Fd, Buffer, sizeof Buffer)) > 0) {
        Answer.append(Buffer, static_cast<size_t>(N));
    }
    close(Fd);
    const size_t End = Answer.find('\n');
    if (End == std::string::npos) {
        std::fprintf(stderr, "WaylandProbe: no answer\n");
        return 2;
    }
    const std::string Output = Answer.substr(End + 1);
    std::fwrite(Output.data(), 1, Output.size(), stdout);
    return std::atoi(Answer.substr(0, End).c_str());
}
