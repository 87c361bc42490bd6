// The map from the command line: a table of argument lists with their status and error line,
// nothing written on an error, and files that are the map window's own picture.
#include "BBitmap.h"
#include "BitmapDevice.h"
#include "CommandLineOutcome.h"
#include "KitTesting.h"
#include "MapDrawing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the command line inside the test through RunWith and checks its status, its two output
// streams and the files it leaves. Each test gets its own temporary folder holding one file,
// kept.png, which shows whether an existing file was touched. One test goes through mistakes that
// must change nothing. The other writes each format and compares the results with expected
// beginnings, with a map drawn directly, and with text taken out of the PDF.
std::string ReadFile(const fs::path& path)
{
    // Binary, so line ends and picture bytes arrive unchanged. A file that cannot be opened gives
    // an empty string, which then fails the caller's comparison.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MapCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X's in place with the name it chose.
        char pattern[] = "/tmp/orvanel-map-command-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // test starts.
        std::ofstream(folder / "kept.png") << "good file";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string In(const char* name) const { return (folder / name).string(); }
    fs::path folder;
};

TEST_F(MapCommandTest, MistakesAreOneLineAndLeaveFilesAsTheyWere)
{
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        // Only the beginning of the error after "orvanel: ", so rows can leave out what varies,
        // such as the folder's path.
        std::string line;
    } rows[] = {
        {"unknown map", {"--map", "colour", "--output", "x"}, "unknown map 'colour'; --map takes family, block, state"},
        {"log on a class map",
         {"--map", "block", "--log", "--output", "x"},
         "--log colours a property's map; it does not apply to --map block"},
        {"temperature on a family map",
         {"--map", "family", "--temperature", "300", "--output", "x"},
         "--temperature sets the state map's temperature; it needs --map state"},
        {"temperature too high",
         {"--map", "state", "--temperature", "6001", "--output", "x"},
         "temperature '6001' is not a number of kelvin from 0 to 6000"},
        {"temperature not a number",
         {"--map", "state", "--temperature", "hot", "--output", "x"},
         "temperature 'hot' is not a number of kelvin from 0 to 6000"},
        {"temperature without a map", {"--temperature", "300"}, "--temperature needs --map state; see"},
        {"mark on a map",
         {"--map", "density", "--mark", "Fe", "--output", "x"},
         "--mark marks the graph of --plot; the map shows every element"},
        {"no output", {"--map", "density"}, "--map needs --output FILE, or - for standard output"},
        {"unknown format", {"--map", "density", "--format", "gif", "--output", "x"}, "unknown format 'gif'"},
        {"scale too large",
         {"--map", "density", "--scale", "5", "--output", "x"},
         "scale '5' is not one of 1, 2, 3, 4"},
        {"map and plot",
         {"--map", "density", "--plot", "density", "--output", "x"},
         "--plot and --map write one picture each; give one of them"},
        {"output in a missing folder", {"--map", "density", "--output", "missing/x.png"}, "cannot create '"},
        {"output that is a folder", {"--map", "density", "--output", "."}, "cannot write '"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = row.arguments;
        for (std::string& argument : arguments) {
            // These three forms stand for paths and are moved into the temporary folder; other
            // arguments are passed as written.
            if (argument == "x" || argument.starts_with("missing/") || argument == ".")
                argument = In(argument.c_str());
        }
        const CommandLineOutcome outcome = RunWith(arguments);
        EXPECT_EQ(outcome.status, 2);
        // Even a mistake found late must leave standard output empty.
        EXPECT_EQ(outcome.out, "");
        // rfind from position 0 matches only at the start, so 0 means the error begins with this
        // line.
        EXPECT_EQ(outcome.err.rfind("orvanel: " + row.line, 0), 0u) << outcome.err;
        // Exactly one line break: the message is a single, finished line.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1);
        EXPECT_EQ(ReadFile(folder / "kept.png"), "good file");
        // kept.png must be the only entry, so neither a partial output nor a temporary file may
        // remain.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

TEST_F(MapCommandTest, WritesEveryFormatAndThePngIsTheWindowsPicture)
{
    const struct {
        std::vector<std::string> arguments;
        const char* file;
        std::string begins;
    } rows[] = {
        {{"--map", "density", "--output", "x.svg"}, "x.svg", "<?xml"},
        {{"--map", "state", "--temperature", "1000", "--output", "x.pdf"}, "x.pdf", "%PDF-1.4"},
        {{"--map", "Melting point", "--log", "--format", "csv", "--output", "x.txt"},
         "x.txt",
         "Z,Symbol,Name,Melting point,Unit,Class\r\n1,H,Hydrogen,14.025,K,\r\n"},
        {{"--map", "family", "--scale", "2", "--output", "kept.png"}, "kept.png", "\x89PNG"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        std::vector<std::string> arguments = row.arguments;
        // The file is the last argument in each row. Its suffix picks the format unless --format
        // is given, as in the row that writes CSV into x.txt.
        arguments.back() = In(arguments.back().c_str());
        const CommandLineOutcome outcome = RunWith(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(outcome.err, "");
        // The CSV row's beginning spans the header and the first element, so it also pins the
        // columns and the CRLF line ends.
        EXPECT_EQ(ReadFile(folder / row.file).rfind(row.begins, 0), 0u);
    }
    // The PNG at 2x over the old file is the map drawn at 2x, pixel for pixel.
    MapChart chart;
    // Nothing else is set, so the match below also relies on a default chart being the family map.
    chart.scale = 2;
    auto model = std::make_unique<MapModel>();
    BuildMap(chart, *model);
    MapCore core;
    // The scale goes to both the bounds and the device, and must equal the chart's and the
    // command's --scale 2.
    BitmapDevice surface(MapSurfaceBounds(2), 2);
    DrawMap(*model, core, surface);
    std::string why;
    EXPECT_TRUE(KitTesting::MatchesPng(surface.Bitmap(), In("kept.png"), &why)) << why;

    // The PDF's text layer holds the cells' symbols and values, the labels and the legend.
    ASSERT_EQ(RunWith({"--map", "density", "--output", In("d.pdf")}).status, 0);
    // Needs pdftotext on the path; without it the shell returns an error and the test stops here.
    // The paths are unquoted, which works because the folder's name has no spaces.
    const std::string command = "pdftotext " + In("d.pdf") + " " + In("d.txt") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0); // NOLINT(cert-env33-c): a fixed command on our own files
    const std::string text = ReadFile(folder / "d.txt");
    for (const char* wanted : {"Fe", "7.86", "Uuo", "n/a", "Lanthanides", "8B", "Density (g/ccm)", "no value (21)"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in:\n" << text;

    // An output of "-" sends the data to standard output, so it is found in the outcome and not in
    // a file.
    const CommandLineOutcome csv = RunWith({"--map", "state", "--format", "csv", "--output", "-"});
    EXPECT_EQ(csv.status, 0);
    // The line breaks on both sides make this match a whole record and not part of a longer one.
    EXPECT_NE(csv.out.find("\r\n80,Hg,Mercury,298,K,Liquid\r\n"), std::string::npos);
    // The class contains a comma, so CSV needs it in quotes to stay one field.
    EXPECT_NE(csv.out.find("\r\n6,C,Carbon,298,K,\"Solid, sublimes\"\r\n"), std::string::npos);
}

} // namespace
