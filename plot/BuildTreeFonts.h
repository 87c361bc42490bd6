// The build tree's font folder: the last place the font lookup tries, in executables that are
// never installed.
#pragma once

// The folder of the generated fonts in the build tree, or null. The program (app/main.cpp)
// and the install test's probe define it null and find the fonts relative to themselves;
// every other executable of the build takes the definition in plot/BuildTreeFonts.cpp.
extern const char* const BUILD_TREE_FONT_DIR;
