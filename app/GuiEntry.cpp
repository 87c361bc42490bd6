// The windows' library: the two entry points the program finds by name once it loaded it.
#include "ImageExport.h"
#include "OrvanelMain.h"

#include <string>
#include <vector>

// This library is installed too, so it holds no path of the build tree either.
extern const char* const BUILD_TREE_FONT_DIR = nullptr;

#define ORVANEL_ENTRY extern "C" __attribute__((visibility("default")))

// Runs the windows until they close, the toolkit taking its own options of the command line
// (count of them in arguments); the program's exit status.
ORVANEL_ENTRY int OrvanelGuiMain(const char* program, int count, const char* const* arguments)
{
    return OrvanelMain(program, std::vector<std::string>(arguments, arguments + count));
}

// The toolkit's translators, for the bitmap formats that the command line cannot write alone.
ORVANEL_ENTRY const TranslatorWriters* OrvanelTranslatorWriters() { return ToolkitTranslators(); }
