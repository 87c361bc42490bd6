// Click to painted, as a user sees it on X: clicks a point with the XTest extension and times
// until the window that the click opens is painted, from the screen's damage (XDamage): the
// last drawing inside the new window before the screen stays still for a while. Then closes
// that window as its close box would, and starts again. Any X program can be measured so, side
// by side with the same clock: bench/info/click-to-painted.sh runs it.
//
// Usage: click_to_painted X Y [rounds]   (root coordinates; prints the medians of click to
// painted and of click to the window mapped by the window manager, in milliseconds)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The screen counts as still, and the window as painted, after this long without drawing in it.
constexpr int QUIET_MS = 250;
// A click that opens nothing within this long fails the run.
constexpr int TIMEOUT_MS = 5000;
// Time for the closed window to go and the program to settle before the next click.
constexpr int SETTLE_MS = 300;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool Meets(const XRectangle& r) const
    {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

// The window inside the window manager's frame that takes WM_DELETE_WINDOW, or None.
Window ClosableClient(Display* display, Window window, Atom deleteWindow)
{
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) != 0) {
        const bool closable = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
        XFree(protocols);
        if (closable)
            return window;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    Window found = None;
    if (XQueryTree(display, window, &root, &parent, &children, &n) != 0) {
        for (unsigned int i = 0; i < n && found == None; ++i)
            found = ClosableClient(display, children[i], deleteWindow);
        XFree(children);
    }
    return found;
}

// Waits up to ms for an X event; false when none came.
bool WaitForEvent(Display* display, int ms)
{
    if (XPending(display) > 0)
        return true;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    return poll(&fd, 1, std::max(ms, 0)) > 0 && XPending(display) > 0;
}

struct Timing {
    double painted = -1; // ms from the press; -1: no window opened or painted
    double mapped = -1;
};

// One click: from the press to the new window mapped and painted.
Timing ClickAndTime(Display* display, int x, int y, int damageEvent, Atom deleteWindow)
{
    const Window root = DefaultRootWindow(display);
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const Clock::time_point pressed = Clock::now();
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);

    Window opened = None;
    Area area;
    Clock::time_point lastDrawn{}, mapped{};
    for (;;) {
        const Clock::time_point now = Clock::now();
        const bool painted = opened != None && lastDrawn != Clock::time_point{};
        const int wait = painted ? QUIET_MS - int(Ms(lastDrawn, now)) : TIMEOUT_MS - int(Ms(pressed, now));
        if (wait <= 0)
            break;
        if (!WaitForEvent(display, wait))
            continue;
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && opened == None && !event.xmap.override_redirect) {
            opened = event.xmap.window;
            mapped = Clock::now();
            XWindowAttributes attributes;
            XGetWindowAttributes(display, opened, &attributes);
            area = {attributes.x, attributes.y, attributes.width, attributes.height};
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (opened != None && area.Meets(damage.area))
                lastDrawn = Clock::now();
        }
    }
    if (opened == None || lastDrawn == Clock::time_point{})
        return {};

    if (const Window client = ClosableClient(display, opened, deleteWindow); client != None) {
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = client;
        close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        close.xclient.format = 32;
        close.xclient.data.l[0] = long(deleteWindow);
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, client, False, NoEventMask, &close);
        XFlush(display);
    }
    const Clock::time_point closing = Clock::now();
    while (Ms(closing, Clock::now()) < SETTLE_MS) {
        if (WaitForEvent(display, SETTLE_MS - int(Ms(closing, Clock::now())))) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    return {Ms(pressed, lastDrawn), Ms(pressed, mapped)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s X Y [rounds]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 20;
    Display* display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (display == nullptr || !XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "click_to_painted: needs an X display with the XTest extension\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "click_to_painted: needs the X server's DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);

    std::vector<double> painted, mapped;
    for (int i = 0; i < rounds; ++i) {
        const Timing timing = ClickAndTime(display, x, y, damageEvent, deleteWindow);
        if (timing.painted < 0) {
            std::fprintf(stderr, "click_to_painted: the click at %d,%d opened no window\n", x, y);
            return 1;
        }
        painted.push_back(timing.painted);
        mapped.push_back(timing.mapped);
    }
    std::printf("%.2f %.2f\n", Median(painted), Median(mapped));
    XCloseDisplay(display);
    return 0;
}
