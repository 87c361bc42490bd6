// The program's whole run: check for a display, run the application, return its status.
#pragma once

// 1 after a normal run; 2 when there is no display to show the windows on.
// program is the path the program was started by, for the message without a display.
int OrvanelMain(const char* program = "orvanel");
