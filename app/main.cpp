// orvanel: the periodic table of the elements. The command line runs here, in plain C++; the
// windows and the toolkit's bitmap formats come from a library loaded only when needed.
#include "BuildTreeFonts.h"
#include "CommandLine.h"
#include "GuiLoader.h"
#include "OutputFormats.h"

#include <optional>
#include <string>
#include <vector>

// The program is what gets installed, so it holds no path of the build tree: it finds its
// fonts relative to itself, in the build tree as well as where it is installed.
extern const char* const BUILD_TREE_FONT_DIR = nullptr;

int main(int argc, char** argv)
{
    // JPEG, WebP and the other bitmap formats are the toolkit's translators.
    SetTranslatorLoader(LoadToolkitTranslators);
    // Before any toolkit object: --help, --version and --plot work without a display.
    std::vector<std::string> toolkitArguments;
    if (std::optional<int> status = RunCommandLine(argc, argv, &toolkitArguments))
        return *status;
    return RunGui(argv[0], toolkitArguments);
}
