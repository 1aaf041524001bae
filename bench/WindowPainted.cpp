// Start-up to a painted window, measured from outside the program: starts
// COMMAND, waits for the first drawing into a mapped top-level window of it
// titled TITLE (the X server's damage report of Qt's first flush), and prints
// the milliseconds from launch and the program's resident kilobytes at that
// moment; then ends the program.
//   window-painted TITLE COMMAND [ARGUMENTS...]
// Watching the server's events asks nothing of the program meanwhile, where
// polling with a client started every few milliseconds takes the processor
// from it on a small machine and adds the polling interval to the figure.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Reply {
    void operator()(void* p) const { std::free(p); }
};

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, Reply> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string windowTitle(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                        xcb_atom_t utf8) {
    std::unique_ptr<xcb_get_property_reply_t, Reply> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, name, utf8, 0, 1024), nullptr));
    if (!reply) {
        return {};
    }
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(text, xcb_get_property_value_length(reply.get()));
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window-painted TITLE COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "window-painted: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "window-painted: the X server has no DAMAGE extension\n");
        return 2;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_atom_t name = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "window-painted: cannot start %s\n", argv[2]);
        return 2;
    }
    // Each top-level window is watched from its creation, so that no drawing
    // before its mapping is seen late; only a mapped one with the title counts.
    std::set<xcb_window_t> mapped;
    pollfd events{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Clock::now() - start < std::chrono::seconds(60)) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "window-painted: %s ended before its window showed\n", argv[2]);
            return 1;
        }
        poll(&events, 1, 10);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, Reply> owned(event);
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(x, xcb_generate_id(x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            } else if (type == XCB_MAP_NOTIFY) {
                mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (mapped.count(drawn->drawable) &&
                    windowTitle(x, drawn->drawable, name, utf8) == title) {
                    const double ms =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    const long kilobytes = residentKilobytes(pid);
                    kill(pid, SIGTERM);
                    waitpid(pid, nullptr, 0);
                    std::printf("%.1f %ld\n", ms, kilobytes);
                    xcb_disconnect(x);
                    return 0;
                }
            }
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::fprintf(stderr, "window-painted: no window titled \"%s\" was painted\n", title.c_str());
    return 1;
}
