// The command line: the option table, its parser, and the options that answer without a window.
//
// An option fills its part of a Request while the arguments are read; once all of them read
// well, the request is carried out. A new option is one row of OPTIONS plus what it fills.
#include "CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* PROGRAM = "orvanel";
constexpr int STATUS_OK = 0;
constexpr int STATUS_USAGE = 2; // the command line could not be read

// What the command line asks for.
struct Request {
    bool help = false;
    bool version = false;
};

struct Option {
    const char* name;
    const char* valueName; // the value that follows the option, for the help; null for none
    const char* description;
    void (*apply)(Request& request, const char* value);
};

const Option OPTIONS[] = {
    {"--help", nullptr, "show this help and exit", [](Request& request, const char*) { request.help = true; }},
    {"--version", nullptr, "show the version and exit", [](Request& request, const char*) { request.version = true; }},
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
                "Exit status: 0 after --help or --version, 1 after the windows closed,\n"
                "2 for an unknown argument or when there is no display.\n");
}

void PrintVersion()
{
    std::printf("%s %s\n"
                "Licence GPL-3.0-or-later: <https://www.gnu.org/licenses/gpl-3.0.html>\n",
                PROGRAM, ORVANEL_VERSION);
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
    }

    if (request.help) {
        PrintHelp();
        return STATUS_OK;
    }
    if (request.version) {
        PrintVersion();
        return STATUS_OK;
    }
    return std::nullopt;
}
