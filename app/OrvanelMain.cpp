// The program's whole run.
#include "OrvanelMain.h"

#include "OrvanelApp.h"

#include <cstdio>
#include <cstdlib>

namespace {
bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The toolkit aborts without a display, so look first and say what to do instead.
bool HasDisplay() { return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }
} // namespace

int OrvanelMain(const char* program)
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "orvanel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run it on a desktop, or under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     program);
        return 2;
    }
    BApplication::SetDesktopEntryId(DESKTOP_ENTRY_ID);
    auto* app = new OrvanelApp;
    app->Run();
    delete app;
    return 1;
}
