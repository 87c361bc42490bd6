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

// The toolkit aborts without a display, so look first and say what to do instead. A window
// system named on the command line is the toolkit's business, as the variable would be.
bool HasDisplay(const std::vector<std::string>& toolkitArguments)
{
    for (const std::string& argument : toolkitArguments) {
        if (argument == "-platform" || argument == "--platform" || argument.rfind("-platform=", 0) == 0 ||
            argument.rfind("--platform=", 0) == 0)
            return true;
    }
    return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}
} // namespace

int OrvanelMain(const char* program, const std::vector<std::string>& toolkitArguments)
{
    if (!HasDisplay(toolkitArguments)) {
        std::fprintf(stderr,
                     "orvanel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run it on a desktop, or under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     program);
        return 2;
    }
    BApplication::SetDesktopEntryId(DESKTOP_ENTRY_ID);
    BApplication::SetToolkitArguments(toolkitArguments);
    auto* app = new OrvanelApp;
    app->Run();
    delete app;
    return 1;
}
