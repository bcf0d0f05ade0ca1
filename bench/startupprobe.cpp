// Starts one program and watches it from outside, as the X server sees it:
// how long from the fork until its top-level window is mapped, how long until
// that window's pixels are first painted, and the peak resident memory the
// kernel recorded for the process (VmHWM) once it stands on the screen.
//
//   startupprobe [--settle-ms N] [--timeout-ms N] -- program [arguments...]
//
// Prints one line: "<map ms> <paint ms> <VmHWM KiB> <width>x<height>".
// Exit status 0 on success, 2 on a usage error, 1 when the program died or
// showed no window in time.
//
// Painting is seen through the root window: before the start the root is
// filled with an unlikely colour, and a newly mapped Qt window has no
// background of its own, so its pixels keep that colour until the program
// has drawn and flushed its first frame.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t UnpaintedColour = 0x13579b;

template <class T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
XcbReply<T> own(T *reply)
{
    return XcbReply<T>(reply, &std::free);
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    auto reply = own(xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<std::uint32_t> windowPid(xcb_connection_t *x, xcb_window_t window, xcb_atom_t pidAtom)
{
    auto reply =
        own(xcb_get_property_reply(x, xcb_get_property(x, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<std::uint32_t *>(xcb_get_property_value(reply.get()));
}

// One pixel of the window as the screen shows it, or nullopt if unreadable.
std::optional<std::uint32_t> pixel(xcb_connection_t *x, xcb_window_t window, int px, int py)
{
    auto reply =
        own(xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, px, py, 1, 1, ~0u), nullptr));
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        return std::nullopt;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply.get()), 4);
    return value & 0xffffff;
}

long vmHwmKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

bool exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

} // namespace

int main(int argc, char *argv[])
{
    int settleMs = 300;
    int timeoutMs = 20000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--settle-ms" && first + 1 < argc)
            settleMs = std::atoi(argv[++first]);
        else if (arg == "--timeout-ms" && first + 1 < argc)
            timeoutMs = std::atoi(argv[++first]);
        else {
            std::fprintf(stderr, "usage: %s [--settle-ms N] [--timeout-ms N] -- program [args...]\n", argv[0]);
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "startupprobe: no program given\n");
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t *x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startupprobe: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t pidAtom = atom(x, "_NET_WM_PID");

    // An unpainted window shows the root beneath it.
    const std::uint32_t rootValues[] = {UnpaintedColour, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(x, root, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, rootValues);
    xcb_clear_area(x, 0, root, 0, 0, 0, 0);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // wait for the server

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }

    // Wait for the program's own window to be mapped: the server tells every
    // client that watches the root's children.
    xcb_window_t window = XCB_WINDOW_NONE;
    double mapMs = -1;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (window == XCB_WINDOW_NONE) {
        if (exited(pid)) {
            std::fprintf(stderr, "startupprobe: %s ended before it showed a window\n", argv[first]);
            return 1;
        }
        if (millisecondsSince(start) > timeoutMs) {
            std::fprintf(stderr, "startupprobe: %s showed no window\n", argv[first]);
            stop(pid);
            return 1;
        }
        poll(&fd, 1, 1);
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (windowPid(x, map->window, pidAtom) == std::uint32_t(pid)) {
                    mapMs = millisecondsSince(start);
                    window = map->window;
                }
            }
            std::free(event);
        }
    }

    auto geometry = own(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    const int width = geometry ? geometry->width : 1;
    const int height = geometry ? geometry->height : 1;
    // Corners and centre: the first frame is flushed whole, and a window
    // counts as painted once none of these still shows the root.
    const std::array<std::pair<int, int>, 5> samples{
        {{2, 2}, {width - 3, 2}, {width / 2, height / 2}, {2, height - 3}, {width - 3, height - 3}}};
    double paintMs = -1;
    while (paintMs < 0) {
        if (exited(pid)) {
            std::fprintf(stderr, "startupprobe: %s ended before it painted its window\n", argv[first]);
            return 1;
        }
        if (millisecondsSince(start) > timeoutMs) {
            std::fprintf(stderr, "startupprobe: %s never painted its window\n", argv[first]);
            stop(pid);
            return 1;
        }
        bool painted = true;
        for (const auto &[px, py] : samples) {
            const auto value = pixel(x, window, px, py);
            if (!value || *value == UnpaintedColour) {
                painted = false;
                break;
            }
        }
        if (painted)
            paintMs = millisecondsSince(start);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(250));
        while (xcb_generic_event_t *event = xcb_poll_for_event(x))
            std::free(event);
    }

    // Whatever start-up still does right after the first frame counts too.
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long hwm = vmHwmKib(pid);
    stop(pid);
    xcb_disconnect(x);

    std::printf("%.2f %.2f %ld %dx%d\n", mapMs, paintMs, hwm, width, height);
    return hwm < 0 ? 1 : 0;
}
