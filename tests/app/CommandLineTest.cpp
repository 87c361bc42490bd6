// The command line: what each argument list prints, on which stream, and the exit status.
#include "CommandLine.h"
#include "CommandLineOutcome.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using Outcome = CommandLineOutcome;

TEST(CommandLine, NoArgumentsStartTheWindows)
{
    // RunWith puts the program name first, so an empty list still gives an argument count of 1. An
    // empty status, as opposed to 0, means that the command line does not end the program.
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
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // "starts with".
    EXPECT_EQ(help.out.rfind("Usage: orvanel [OPTION]\n", 0), 0u) << help.out;
    // The two blanks before and the one after keep an option from matching inside a longer word.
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
    // Options match exactly, in case and in full. A lone "-" and an empty string count as plain
    // arguments, so their message says "unexpected argument" and not "unknown option".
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
        // Nothing may reach standard output, even in the last row, where a valid --help comes
        // first.
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, row.message);
    }
}

TEST(CommandLine, TheToolkitsOwnOptionsAreKeptForTheWindowsAndListedInTheHelp)
{
    struct Row {
        std::vector<std::string> arguments;
        std::vector<std::string> toolkit;
    };
    // Arguments are kept as typed: one dash or two, and "-style=Fusion" stays one entry while
    // "-platform xcb" stays two. -reverse takes no value.
    const Row rows[] = {
        {{"-platform", "xcb"}, {"-platform", "xcb"}},
        {{"--platform", "offscreen"}, {"--platform", "offscreen"}},
        {{"-style=Fusion", "-reverse"}, {"-style=Fusion", "-reverse"}},
        {{"-style", "Windows", "-platformtheme", "qt6ct", "-qwindowgeometry", "640x300+0+0"},
         {"-style", "Windows", "-platformtheme", "qt6ct", "-qwindowgeometry", "640x300+0+0"}},
        // A value is taken as it is, even one that looks like an option.
        {{"-qwindowtitle", "--help"}, {"-qwindowtitle", "--help"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.front());
        // The row is const, so its arguments are copied. The program name goes in before the
        // pointers are taken, since inserting later could move the strings that argv points to.
        std::vector<std::string> arguments = row.arguments;
        arguments.insert(arguments.begin(), "orvanel");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        std::vector<std::string> toolkit;
        // Called directly because RunWith has no way to return the toolkit list. The status stays
        // empty even for the row with "--help", which is consumed there as the window title.
        EXPECT_EQ(RunCommandLine(int(argv.size()), argv.data(), &toolkit), std::nullopt);
        EXPECT_EQ(toolkit, row.toolkit);
    }
    // The program's own options still act beside them.
    EXPECT_EQ(RunWith({"-reverse", "--version"}).status, 0);

    // Three ways to miss a toolkit option: the value is absent, a value is given to an option that
    // takes none, or the name merely begins like a known one.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } refused[] = {
        {{"-platform"}, "orvanel: -platform needs NAME; see 'orvanel --help'.\n"},
        {{"-reverse=yes"}, "orvanel: unknown option '-reverse=yes'; see 'orvanel --help'.\n"},
        {{"-platforms", "xcb"}, "orvanel: unknown option '-platforms'; see 'orvanel --help'.\n"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.arguments.front());
        const Outcome outcome = RunWith(row.arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, row.message);
    }

    const std::string help = RunWith({"--help"}).out;
    // The leading line break requires each option to begin its own help line, so a mention within
    // another description does not count.
    for (const char* option : {"-platform NAME", "-style STYLE", "-reverse", "-platformtheme THEME"})
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
}

TEST(CommandLine, PlatformOffscreenStartsTheWindowsWithoutADisplay)
{
    // Still running after a while: the windows are up, as no display or toolkit abort would
    // have ended it at once.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 2 ") +
                                ORVANEL_BINARY + " -platform offscreen -style Fusion -reverse 2>&1";
    // The pipe carries only standard output, hence the 2>&1 in the command, which brings error
    // messages into it as well.
    std::FILE* pipe = ::popen(command.c_str(), "r"); // NOLINT(cert-env33-c): the test's own fixed command
    ASSERT_NE(pipe, nullptr);
    std::string said;
    char buffer[256];
    // Reads until the output is closed, which takes about two seconds when the windows stay up;
    // pclose then collects the status.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        said += buffer;
    const int status = ::pclose(pipe);
    // The exit status below has a meaning only if the shell ended normally and not by a signal.
    EXPECT_TRUE(WIFEXITED(status));
    // timeout returns 124 when it had to stop the command itself. A program that ended sooner
    // would pass on its own status, such as 2 for a refused argument.
    EXPECT_EQ(WEXITSTATUS(status), 124) << said;
    // The refusal messages begin with "orvanel:", so its absence shows that the three toolkit
    // options were accepted.
    EXPECT_EQ(said.find("orvanel:"), std::string::npos) << said;
}

} // namespace
