// The program's whole run: check for a display, run the application, return its status.
#pragma once

#include <string>
#include <vector>

// 1 after a normal run; 2 when there is no display to show the windows on.
// program is the path the program was started by, for the message without a display;
// toolkitArguments are the toolkit's own options of the command line (-platform offscreen).
int OrvanelMain(const char* program = "orvanel", const std::vector<std::string>& toolkitArguments = {});
