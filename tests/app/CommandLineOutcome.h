// Runs the command line as the program would with these arguments, and keeps what it printed.
#pragma once

#include "CapturedStderr.h"
#include "CommandLine.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

struct CommandLineOutcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

inline CommandLineOutcome RunWith(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "orvanel");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    CapturedStream out(stdout);
    CapturedStream err(stderr);
    CommandLineOutcome outcome;
    outcome.status = RunCommandLine(int(arguments.size()), argv.data());
    outcome.out = out.Text();
    outcome.err = err.Text();
    return outcome;
}
