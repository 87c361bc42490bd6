// orvanel: the periodic table of the elements.
#include "BuildTreeFonts.h"
#include "CommandLine.h"
#include "OrvanelMain.h"

#include <optional>
#include <string>
#include <vector>

// The program is what gets installed, so it holds no path of the build tree: it finds its
// fonts relative to itself, in the build tree as well as where it is installed.
extern const char* const BUILD_TREE_FONT_DIR = nullptr;

int main(int argc, char** argv)
{
    // Before any toolkit object: --help and --version work without a display.
    std::vector<std::string> toolkitArguments;
    if (std::optional<int> status = RunCommandLine(argc, argv, &toolkitArguments))
        return *status;
    return OrvanelMain(argv[0], toolkitArguments);
}
