// The command line: one table of options, read before any toolkit object exists.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Returns the exit status when the command line was handled (help, version, errors, batch output);
// nullopt when the program should start its windows. The toolkit's own options among the
// arguments (-platform xcb, -style Fusion, -reverse, ...) are then in toolkitArguments, in
// their order, each with its value; with --plot or --help they change nothing.
std::optional<int> RunCommandLine(int argc, char** argv, std::vector<std::string>* toolkitArguments = nullptr);
