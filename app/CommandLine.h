// The command line: one table of options, read before any toolkit object exists.
#pragma once

#include <optional>

// Returns the exit status when the command line was handled (help, version, errors, batch output);
// nullopt when the program should start its windows.
std::optional<int> RunCommandLine(int argc, char** argv);
