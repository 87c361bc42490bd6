// GuiLoader: the windows' library, loaded from the program's own tree only when needed, so
// that the command line runs without the toolkit.
#pragma once

#include <string>
#include <vector>

struct TranslatorWriters;

// Runs the windows from the library, with the toolkit's own options of the command line;
// status 2 with a line on standard error when it does not load.
int RunGui(const char* program, const std::vector<std::string>& toolkitArguments);
// The toolkit's translators from the library; null when it does not load.
const TranslatorWriters* LoadToolkitTranslators();
