// The build tree's font folder, for the executables that are never installed.
#include "BuildTreeFonts.h"

extern const char* const BUILD_TREE_FONT_DIR = ORVANEL_FONT_BUILD_DIR;
