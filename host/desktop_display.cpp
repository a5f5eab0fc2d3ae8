// The display-loss service of the desktop backends, whichever question
// service is built. X11: Xlib calls one handler for the whole process when a
// connection breaks, so it serves SDL's window (and GTK's dialogs, whose
// handler this one replaces). Wayland: a second connection to the same
// compositor, which never speaks, hangs up when the compositor goes away;
// SDL itself only queues a quit request, which the window module ignores.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host.h"

namespace zelvar::host {
namespace {

int wayland_watch = -1;
std::string wayland_name;

[[noreturn]] void report_loss(const char* kind, const char* name) {
    std::fprintf(stderr, "zelvar: lost the connection to the %s display \"%s\"\n", kind, name);
    _exit(1);  // exit handlers could talk to the lost display again
}

// Xlib calls this when a connection to the X server breaks, then would end
// the process itself; it must not return.
extern "C" int report_lost_x_display(Display* display) {
    report_loss("X", display != nullptr ? DisplayString(display) : "");
}

// The compositor's socket as libwayland finds it: WAYLAND_DISPLAY (default
// "wayland-0"), absolute or in XDG_RUNTIME_DIR. Empty when it cannot tell.
std::string wayland_socket_path() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    wayland_name = display != nullptr && display[0] != '\0' ? display : "wayland-0";
    if (wayland_name[0] == '/') return wayland_name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') return "";
    return std::string(runtime) + "/" + wayland_name;
}

void watch_wayland() {
    const std::string path = wayland_socket_path();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A socket handed over in WAYLAND_SOCKET has no path to connect to again.
    if (path.empty() || path.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return;
    }
    wayland_watch = fd;
}

// SDL loads Xlib for its X11 driver; the handler goes into that same Xlib,
// so the window library need not link it (nor its users and packages).
void watch_x11() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    using SetHandler = XIOErrorHandler (*)(XIOErrorHandler);
    auto set_handler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set_handler != nullptr) set_handler(report_lost_x_display);
    dlclose(xlib);  // SDL keeps it loaded
}

}  // namespace

void watch_display_loss(const std::string& driver) {
    if (driver == "x11") watch_x11();
    if (driver == "wayland" && wayland_watch < 0) watch_wayland();
}

void check_display_loss() {
    if (wayland_watch < 0) return;
    pollfd watch{wayland_watch, POLLIN, 0};
    if (poll(&watch, 1, 0) <= 0) return;
    // The compositor sends nothing to a client that asks nothing: anything
    // readable is the end of the connection.
    char byte;
    const bool hung_up = (watch.revents & (POLLHUP | POLLERR)) != 0 ||
                         recv(wayland_watch, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    if (hung_up) report_loss("Wayland", wayland_name.c_str());
}

}  // namespace zelvar::host
