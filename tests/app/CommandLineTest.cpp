// The command line: what each argument list prints, on which stream, and the exit status.
#include "CommandLine.h"
#include "CommandLineOutcome.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Outcome = CommandLineOutcome;

TEST(CommandLine, NoArgumentsStartTheWindows)
{
    Outcome outcome = RunWith({});
    EXPECT_EQ(outcome.status, std::nullopt);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "");
}

TEST(CommandLine, HelpListsEveryOptionAndVersionNamesTheRelease)
{
    Outcome help = RunWith({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: orvanel [OPTION]\n", 0), 0u) << help.out;
    for (const char* option : {"--help", "--version"})
        EXPECT_NE(help.out.find(std::string("  ") + option + " "), std::string::npos) << option;

    Outcome version = RunWith({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.out.rfind(std::string("orvanel ") + ORVANEL_VERSION + "\n", 0), 0u) << version.out;

    // Help wins wherever it stands, as a reader of the command would expect.
    EXPECT_EQ(RunWith({"--version", "--help"}).out, help.out);
}

TEST(CommandLine, AnyOtherArgumentIsOneLineNamingHelpAndStatusTwo)
{
    struct Row {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Row rows[] = {
        {{"--verbose"}, "orvanel: unknown option '--verbose'; see 'orvanel --help'.\n"},
        {{"-h"}, "orvanel: unknown option '-h'; see 'orvanel --help'.\n"},
        {{"--HELP"}, "orvanel: unknown option '--HELP'; see 'orvanel --help'.\n"},
        {{"--help=yes"}, "orvanel: unknown option '--help=yes'; see 'orvanel --help'.\n"},
        {{"iron"}, "orvanel: unexpected argument 'iron'; see 'orvanel --help'.\n"},
        {{"-"}, "orvanel: unexpected argument '-'; see 'orvanel --help'.\n"},
        {{""}, "orvanel: unexpected argument ''; see 'orvanel --help'.\n"},
        // A bad argument anywhere stops the line before any option acts.
        {{"--help", "--bogus"}, "orvanel: unknown option '--bogus'; see 'orvanel --help'.\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.front());
        Outcome outcome = RunWith(row.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, row.message);
    }
}

} // namespace
