// The build tree's font folder: the last place the font lookup tries, in executables that are
// never installed.
#pragma once

// The folder of the generated fonts in the build tree, or null. The program defines it null
// (app/main.cpp) and finds its fonts relative to itself; every other executable of the build
// takes the build tree's definition from plot/BuildTreeFonts.cpp.
extern const char* const BUILD_TREE_FONT_DIR;
