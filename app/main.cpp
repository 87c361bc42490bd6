// orvanel: the periodic table of the elements.
#include "OrvanelApp.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The toolkit aborts without a display; say what to do instead.
bool HasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0')
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}
} // namespace

int main()
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "orvanel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run it on a desktop, or under a virtual display:\n"
                     "    xvfb-run -a ./build/app/orvanel\n");
        return 2;
    }
    auto* app = new OrvanelApp;
    app->Run();
    delete app;
    return 1;
}
