// GuiLoader: the windows' library, loaded from the program's own tree only when needed, so
// that the command line runs without the toolkit.
#pragma once

struct TranslatorWriters;

// Runs the windows from the library; status 2 with a line on standard error when it does not
// load.
int RunGui(const char* program);
// The toolkit's translators from the library; null when it does not load.
const TranslatorWriters* LoadToolkitTranslators();
