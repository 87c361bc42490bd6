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
        std::printf("  %-20s %s\n", left.c_str(), option.description);
    }
    std::printf("\n"
                "With --plot it writes the graph as the graph window saves it, and needs no display.\n"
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

std::optional<int> RunCommandLine(int argc, char** argv)
{
    Request request;
    for (int i = 1; i < argc; ++i) {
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
    if (!request.plot.property.empty())
        return RunPlot(request.plot);
    if (request.plotOption != nullptr)
        return UsageError(std::string(request.plotOption) + " needs --plot PROPERTY");
    return std::nullopt;
}
