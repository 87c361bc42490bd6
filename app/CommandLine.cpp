// The command line: the option table, its parser, and the options that answer without a window.
//
// An option fills its part of a Request while the arguments are read; once all of them read
// well, the request is carried out. A new option is one row of OPTIONS plus what it fills.
#include "CommandLine.h"

#include "PlotCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* PROGRAM = "orvanel";
constexpr int STATUS_OK = 0;
constexpr int STATUS_FAILED = 1; // what was asked for could not be written
constexpr int STATUS_USAGE = 2;  // the command line could not be read

// What the command line asks for.
struct Request {
    bool help = false;
    bool version = false;
    bool listProperties = false;
    bool listFormats = false;
    PlotOptions plot;
    // The first option that only means something with --plot, for the error without it.
    const char* plotOption = nullptr;
    // The toolkit's options, for the windows.
    std::vector<std::string> toolkit;
};

struct Option {
    const char* name;
    const char* valueName; // the value that follows the option, for the help; null for none
    const char* description;
    void (*apply)(Request& request, const char* value);
    bool onlyWithPlot = false; // means something only with --plot
};

constexpr bool ONLY_WITH_PLOT = true;

const Option OPTIONS[] = {
    {"--help", nullptr, "show this help and exit", [](Request& request, const char*) { request.help = true; }},
    {"--version", nullptr, "show the version and exit", [](Request& request, const char*) { request.version = true; }},
    {"--plot", "PROPERTY", "write the graph of a property (a key, a menu label, or all)",
     [](Request& request, const char* value) { request.plot.property = value; }},
    {"--map", "WHAT", "write the periodic map of a property, or of family, block or state",
     [](Request& request, const char* value) { request.plot.map = value; }},
    {"--temperature", "K", "the state map's temperature in kelvin, 0 to 6000 (298 unless given)",
     [](Request& request, const char* value) { request.plot.temperature = value; }, ONLY_WITH_PLOT},
    {"--log", nullptr, "plot on a logarithmic Y axis",
     [](Request& request, const char*) { request.plot.logScale = true; }, ONLY_WITH_PLOT},
    {"--mark", "SYMBOLS", "mark elements on the graph, such as Fe,Au",
     [](Request& request, const char* value) { request.plot.marks = value; }, ONLY_WITH_PLOT},
    {"--format", "FORMAT", "the file's format (png unless the output's extension names one)",
     [](Request& request, const char* value) { request.plot.format = value; }, ONLY_WITH_PLOT},
    {"--scale", "N", "pixels of a bitmap per pixel on screen: 1 to 4",
     [](Request& request, const char* value) { request.plot.scale = value; }, ONLY_WITH_PLOT},
    {"--output", "FILE", "where --plot writes: a file, - for standard output, a folder for all",
     [](Request& request, const char* value) { request.plot.output = value; }, ONLY_WITH_PLOT},
    {"--list-properties", nullptr, "list the properties --plot takes and exit",
     [](Request& request, const char*) { request.listProperties = true; }},
    {"--list-formats", nullptr, "list the formats --format takes and exit",
     [](Request& request, const char*) { request.listFormats = true; }},
};

// The toolkit's standard options, which it reads itself when the windows start; each may
// also be written with two dashes, and one with a value as -name=value.
struct ToolkitOption {
    const char* name;
    const char* valueName; // null for none
    const char* description;
};

const ToolkitOption TOOLKIT_OPTIONS[] = {
    {"-platform", "NAME", "the window system: xcb (X11), wayland, or offscreen for none"},
    {"-platformtheme", "THEME", "the desktop theme to follow, such as qt6ct"},
    {"-platformpluginpath", "FOLDER", "a folder of further window-system plug-ins"},
    {"-plugin", "PLUGIN", "load an input plug-in, such as a touch device's"},
    {"-display", "DISPLAY", "the X server to show the windows on (xcb)"},
    {"-name", "NAME", "the X11 resource name of the windows (xcb)"},
    {"-style", "STYLE", "the widget style, such as Fusion or Windows"},
    {"-stylesheet", "FILE", "a style sheet for the controls"},
    {"-reverse", nullptr, "lay the windows out from right to left"},
    {"-qwindowgeometry", "GEOMETRY", "the first window's size and place, such as 640x300+0+0"},
    {"-geometry", "GEOMETRY", "the same (xcb)"},
    {"-qwindowtitle", "TITLE", "the first window's title"},
    {"-qwindowicon", "FILE", "the windows' icon"},
    {"-session", "SESSION", "the session to restore, as a session manager passes it"},
    {"-widgetcount", nullptr, "print the number of controls made, at the end"},
};

// The toolkit option that argument is, with its value inline (-style=Fusion) if it has one.
const ToolkitOption* FindToolkitOption(const char* argument, const char** inlineValue)
{
    const char* name = std::strncmp(argument, "--", 2) == 0 ? argument + 1 : argument;
    for (const ToolkitOption& option : TOOLKIT_OPTIONS) {
        const size_t length = std::strlen(option.name);
        if (std::strncmp(name, option.name, length) != 0)
            continue;
        if (name[length] == '\0') {
            *inlineValue = nullptr;
            return &option;
        }
        if (name[length] == '=' && option.valueName != nullptr) {
            *inlineValue = name + length + 1;
            return &option;
        }
    }
    return nullptr;
}

const Option* FindOption(const char* name)
{
    for (const Option& option : OPTIONS) {
        if (std::strcmp(option.name, name) == 0)
            return &option;
    }
    return nullptr;
}

int UsageError(const std::string& what)
{
    std::fprintf(stderr, "%s: %s; see '%s --help'.\n", PROGRAM, what.c_str(), PROGRAM);
    return STATUS_USAGE;
}

void PrintHelp()
{
    std::printf("Usage: %s [OPTION]\n"
                "A periodic table of the chemical elements with graphs of their properties.\n"
                "Without options it opens its windows, which need a display.\n"
                "\n"
                "Options:\n",
                PROGRAM);
    for (const Option& option : OPTIONS) {
        std::string left = option.name;
        if (option.valueName != nullptr)
            left += std::string(" ") + option.valueName;
        std::printf("  %-26s %s\n", left.c_str(), option.description);
    }
    std::printf("\n"
                "Options of the toolkit (Qt), for the windows:\n");
    for (const ToolkitOption& option : TOOLKIT_OPTIONS) {
        std::string left = option.name;
        if (option.valueName != nullptr)
            left += std::string(" ") + option.valueName;
        std::printf("  %-26s %s\n", left.c_str(), option.description);
    }
    std::printf("\n"
                "With --plot it writes the graph as the graph window saves it, with --map the\n"
                "periodic map as the map window saves it; neither needs a display.\n"
                "\n"
                "Exit status: 0 after --help, --version, a list or a written graph; 1 after the\n"
                "windows closed, or when writing a graph failed; 2 for an unknown argument or value,\n"
                "an output that cannot be created, or when there is no display.\n");
}

void PrintVersion()
{
    std::printf("%s %s\n"
                "Licence GPL-3.0-or-later: <https://www.gnu.org/licenses/gpl-3.0.html>\n",
                PROGRAM, ORVANEL_VERSION);
}

// The status after what was printed: a write error on standard output (a full disk, a closed
// pipe) is a failure, told in one line.
int StandardOutputStatus(int status)
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return status;
    const int error = errno;
    std::fprintf(stderr, "%s: could not write to standard output: %s\n", PROGRAM,
                 std::strerror(error != 0 ? error : EIO));
    return STATUS_FAILED;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char** argv, std::vector<std::string>* toolkitArguments)
{
    Request request;
    for (int i = 1; i < argc; ++i) {
        const char* inlineValue = nullptr;
        if (const ToolkitOption* option = FindToolkitOption(argv[i], &inlineValue)) {
            request.toolkit.push_back(argv[i]);
            if (option->valueName != nullptr && inlineValue == nullptr) {
                if (i + 1 >= argc)
                    return UsageError(std::string(argv[i]) + " needs " + option->valueName);
                request.toolkit.push_back(argv[++i]);
            }
            continue;
        }
        const Option* option = FindOption(argv[i]);
        if (option == nullptr) {
            const bool looksLikeOption = argv[i][0] == '-' && argv[i][1] != '\0';
            const char* kind = looksLikeOption ? "unknown option" : "unexpected argument";
            return UsageError(std::string(kind) + " '" + argv[i] + "'");
        }
        const char* value = nullptr;
        if (option->valueName != nullptr) {
            if (i + 1 >= argc)
                return UsageError(std::string(option->name) + " needs " + option->valueName);
            value = argv[++i];
        }
        option->apply(request, value);
        if (option->onlyWithPlot && request.plotOption == nullptr)
            request.plotOption = option->name;
    }

    if (request.help) {
        PrintHelp();
        return StandardOutputStatus(STATUS_OK);
    }
    if (request.version) {
        PrintVersion();
        return StandardOutputStatus(STATUS_OK);
    }
    if (request.listProperties || request.listFormats) {
        if (request.listProperties)
            ListProperties();
        if (request.listFormats)
            ListFormats();
        return StandardOutputStatus(STATUS_OK);
    }
    if (!request.plot.property.empty() && !request.plot.map.empty())
        return UsageError("--plot and --map write one picture each; give one of them");
    if (!request.plot.map.empty())
        return RunMap(request.plot);
    if (!request.plot.temperature.empty())
        return UsageError("--temperature needs --map state");
    if (!request.plot.property.empty())
        return RunPlot(request.plot);
    if (request.plotOption != nullptr)
        return UsageError(std::string(request.plotOption) + " needs --plot PROPERTY or --map WHAT");
    if (toolkitArguments != nullptr)
        *toolkitArguments = request.toolkit;
    return std::nullopt;
}
