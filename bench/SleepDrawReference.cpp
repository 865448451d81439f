// The least a program can do to show a window at the start of a second: sleep to the boundary on
// an absolute deadline, map a 228 x 138 window, draw it when the server says it is exposed, and
// note how far into the second that was. Run beside Belvarin in the same seconds, it tells how much
// of Belvarin's lateness is the machine's and the X server's.
//
//     belvarin_sleep_draw_reference FIRST COUNT STRIDE
//
// shows it COUNT times, at the seconds FIRST, FIRST + STRIDE, ... (seconds since the epoch), and
// prints "drawn N.NNN ms into second S" for each.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double MsIntoSecond()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_nsec / 1e6;
}

void SleepUntil(time_t second, long nanoseconds)
{
    const timespec deadline{second, nanoseconds};
    while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &deadline, nullptr) != 0) {
    }
}

// Waits for the window's next Expose; the events before it are dropped.
void WaitForExpose(Display* display)
{
    XEvent event;
    do
        XNextEvent(display, &event);
    while (event.type != Expose);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FIRST COUNT STRIDE\n", argv[0]);
        return 2;
    }
    const time_t first = std::atoll(argv[1]);
    const int count = std::atoi(argv[2]);
    const int stride = std::atoi(argv[3]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 600, 40, 228, 138, 0,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    // Unmanaged and on top, as Belvarin's frameless alarm window is to a bare X server.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    XChangeWindowAttributes(display, window, CWOverrideRedirect, &attributes);
    XStoreName(display, window, "Reference");
    XSelectInput(display, window, ExposureMask);
    const GC gc = XCreateGC(display, window, 0, nullptr);

    for (int i = 0; i < count; ++i) {
        const time_t second = first + static_cast<time_t>(i) * stride;
        SleepUntil(second, 0);
        XMapRaised(display, window);
        XFlush(display);
        WaitForExpose(display);
        XSetForeground(display, gc, BlackPixel(display, screen));
        XDrawString(display, window, gc, 10, 20, "Reference", 9);
        XDrawRectangle(display, window, gc, 34, 114, 152, 20);
        XFlush(display);
        const double ms = MsIntoSecond();
        std::printf("drawn %.3f ms into second %ld\n", ms, static_cast<long>(second));
        std::fflush(stdout);
        // Hidden again in the middle of the second, so that each showing is a fresh one.
        SleepUntil(second, 500000000);
        XUnmapWindow(display, window);
        XFlush(display);
    }
    XCloseDisplay(display);
    return 0;
}
