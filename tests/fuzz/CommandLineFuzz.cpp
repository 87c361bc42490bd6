// Fuzzes the command line in process: random argument vectors through the parser and the
// plot request. Each input is a list of tokens; a byte picks one of the program's own words
// (options, property keys, formats, symbols, scales) or takes the following bytes as text, so
// the vectors reach the plots. Every output lands in a scratch folder: whatever follows
// "--output" is turned into a name in it, and standard output goes to /dev/null.
#include "CommandLine.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The words of the command line, as a user would type them.
const char* const WORDS[] = {
    "--help",
    "--version",
    "--plot",
    "--log",
    "--mark",
    "--format",
    "--scale",
    "--output",
    "--list-properties",
    "--list-formats",
    "all",
    "density",
    "Melting point",
    "atomic-mass",
    "b-a-ratio",
    "coherent-scattering-length",
    "png",
    "svg",
    "pdf",
    "csv",
    "jpeg",
    "bmp",
    "1",
    "2",
    "4",
    "0",
    "Fe,Au",
    "H",
    "Og,Uuo",
    "Fe,,Xx",
    "-",
    "",
};
constexpr size_t WORD_COUNT = sizeof WORDS / sizeof WORDS[0];
constexpr size_t MAX_ARGUMENTS = 12;
constexpr size_t MAX_TEXT = 24;

fs::path scratch;

// The name in the scratch folder that an output argument becomes: "-" stays standard output,
// "" and "." the folder itself, anything else a name made of its letters.
std::string ScratchOutput(const std::string& asked)
{
    if (asked == "-")
        return asked;
    std::string name;
    for (char c : asked) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.')
            name += c;
    }
    if (name.empty() || name == "." || name == "..")
        return scratch.string();
    return (scratch / name).string();
}

std::vector<std::string> Arguments(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments = {"orvanel"};
    size_t i = 0;
    while (i < size && arguments.size() <= MAX_ARGUMENTS) {
        const uint8_t pick = data[i++];
        if (pick < 0x80) {
            arguments.emplace_back(WORDS[pick % WORD_COUNT]);
            continue;
        }
        // Text: the next bytes up to a zero, at most MAX_TEXT.
        std::string text;
        while (i < size && data[i] != 0 && text.size() < MAX_TEXT)
            text += char(data[i++]);
        ++i;
        arguments.push_back(text);
    }
    for (size_t k = 1; k + 1 < arguments.size(); ++k) {
        if (arguments[k] == "--output")
            arguments[k + 1] = ScratchOutput(arguments[k + 1]);
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/orvanel-fuzz-command-line-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        std::abort();
    scratch = pattern;
    setenv("ORVANEL_STANDARD_FONT", ORVANEL_FONT_BUILD_DIR "/plstnd5.fnt", 1);
    setenv("ORVANEL_EXTENDED_FONT", ORVANEL_FONT_BUILD_DIR "/plxtnd5.fnt", 1);
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments = Arguments(data, size);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::optional<int> status = RunCommandLine(int(arguments.size()), argv.data());
    if (status && (*status < 0 || *status > 2))
        std::abort();
    // What one input wrote does not change what the next one finds.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(scratch, ignored))
        fs::remove_all(entry.path(), ignored);
    std::clearerr(stdout);
    return 0;
}
