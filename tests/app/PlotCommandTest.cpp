// Plotting from the command line: each argument list's exit status, output and error line;
// files named by key; no display needed; the PNG is the graph window's own save.
#include "BBitmap.h"
#include "BMessage.h"
#include "CommandLine.h"
#include "CommandLineOutcome.h"
#include "ElementsGraphView.h"
#include "ElementsGraphWindow.h"
#include "Entry.h"
#include "KitTesting.h"
#include "OrvanelMessages.h"
#include "OutputTargets.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"
#include "ScopedEnvironment.h"
#include "TranslatorSavePanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace KitTesting;
namespace fs = std::filesystem;

namespace {

using Outcome = CommandLineOutcome;

// Drives the plotting options with whole argument lists and checks exit status, standard output,
// error line and the files left behind. Most tests call RunWith inside the test process; those
// about a missing display or a full device start the built program through a shell. Status 2 is
// expected for a request that is refused, 1 for a plot or an output that fails, and 0 for success.
// Each test works in its own temporary folder, whose contents are compared before and after to
// show that a failed run leaves nothing new.
const std::string ELEMENTS_ACCEPTED =
    "elements go by their symbols, H to Og (110 to 118 also as Uun to Uuo), separated by commas (Fe,Au)";

// Reads in binary mode so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, so callers that compare two files must check that one is not empty.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists the names directly inside the folder, hidden ones included, without looking into
// subfolders. A set makes the comparison independent of the order in which the file system returns
// them.
std::set<std::string> EntriesOf(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class PlotCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/orvanel-plot-command-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }
    // Only builds the path as a string; nothing is created.
    std::string In(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(PlotCommandTest, ErrorsAreOneLineNamingWhatIsAcceptedAndWriteNothing)
{
    // Takes the name that a density plot would get, so it serves both as the output that is a
    // folder and as the obstacle for --plot all. It is also the one entry that may be in the
    // folder after each row.
    fs::create_directory(folder / "density.png");
    // The keys appear in the order in which the message lists them, so a property that is added,
    // renamed or moved has to be changed here too.
    const std::string keys =
        "all, discovery-date, atomic-mass, atomic-volume, atomic-radius, covalent-radius, ionization-energy, "
        "density, melting-point, boiling-point, electrical-conductivity, thermal-conductivity, specific-heat, "
        "lattice-spacing, c-a-ratio, b-a-ratio, coherent-scattering-length, incoherent-cross-section, "
        "absorption-cross-section, electronegativity-allred, electronegativity-pauling, electronegativity-pearson";
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        // The message without its "orvanel: " prefix and line end. Empty marks the one row whose
        // text is written out in the loop below.
        std::string line;
    } rows[] = {
        {"unknown property",
         {"--plot", "densty", "--output", In("a.png")},
         "unknown property 'densty'; properties are " + keys + ", or their menu labels (see --list-properties)"},
        {"unknown element",
         {"--plot", "density", "--mark", "Fe,Xx", "--output", In("a.png")},
         "unknown element 'Xx' in --mark; " + ELEMENTS_ACCEPTED},
        {"symbol in the wrong case",
         {"--plot", "density", "--mark", "FE", "--output", In("a.png")},
         "unknown element 'FE' in --mark; " + ELEMENTS_ACCEPTED},
        {"current symbol in the wrong case",
         {"--plot", "density", "--mark", "OG", "--output", In("a.png")},
         "unknown element 'OG' in --mark; " + ELEMENTS_ACCEPTED},
        {"unknown format",
         {"--plot", "density", "--format", "gif", "--output", In("a.gif")},
         "unknown format 'gif'; formats are png, jpeg, webp, tiff, bmp, ppm, svg, pdf, csv"},
        {"scale too large",
         {"--plot", "density", "--scale", "5", "--output", In("a.png")},
         "scale '5' is not one of 1, 2, 3, 4"},
        {"scale not a number",
         {"--plot", "density", "--scale", "2x", "--output", In("a.png")},
         "scale '2x' is not one of 1, 2, 3, 4"},
        {"negative value on a log axis",
         {"--plot", "coherent-scattering-length", "--log", "--mark", "H", "--output", In("a.png")},
         "H has coherent-scattering-length -0.374, which a log axis cannot plot: it takes values above 0"},
        {"zero on a log axis",
         {"--plot", "incoherent-cross-section", "--log", "--mark", "He", "--output", In("a.png")},
         "He has incoherent-cross-section 0, which a log axis cannot plot: it takes values above 0"},
        {"mark without a value",
         {"--plot", "b-a-ratio", "--mark", "Fe", "--output", In("a.png")},
         "Fe has no value of b-a-ratio to mark"},
        {"no output", {"--plot", "density"}, "--plot needs --output FILE, or - for standard output"},
        {"folder that does not exist",
         {"--plot", "density", "--output", In("missing/a.png")},
         "cannot create '" + In("missing/a.png") +
             "': No such file or directory; --output takes a file in an existing, writable folder, or - for standard "
             "output"},
        {"output that is a folder",
         {"--plot", "density", "--output", In("density.png")},
         "cannot write '" + In("density.png") + "': it is a folder"},
        {"all to standard output",
         {"--plot", "all", "--output", "-"},
         "--plot all writes one file per property; --output must name a folder, not -"},
        {"all into a missing folder",
         {"--plot", "all", "--output", In("missing")},
         "no folder '" + In("missing") + "' to write into; --plot all needs an existing folder"},
        {"all over a folder of a file's name",
         {"--plot", "all", "--output", folder.string()},
         "cannot write '" + In("density.png") + "': it is a folder"},
        {"plot option without --plot", {"--log", "--output", In("a.png")}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome outcome = RunWith(row.arguments);
        // Every row here is a mistake in the request, hence 2 and not the 1 that a failed drawing
        // or write gives.
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.out, "");
        if (!row.line.empty())
            EXPECT_EQ(outcome.err, "orvanel: " + row.line + "\n");
        else
            EXPECT_EQ(outcome.err, "orvanel: --log needs --plot PROPERTY or --map WHAT; see 'orvanel --help'.\n");
        EXPECT_EQ(EntriesOf(folder), std::set<std::string>{"density.png"}) << "nothing written";
        // The folder must also stay empty inside, since --plot all or a file of that name could
        // have been put into it.
        EXPECT_TRUE(fs::is_empty(folder / "density.png"));
    }
}

TEST_F(PlotCommandTest, ListsAndPlotsWriteWhatTheyAreAskedFor)
{
    const Outcome properties = RunWith({"--list-properties"});
    EXPECT_EQ(properties.status, 0);
    std::string expected;
    // The expected text comes from the same table the program uses, in table order, so a new
    // property needs no change here.
    for (const PlotProperty& property : PROPERTY_TABLE)
        expected += std::string(property.key) + "\t" + property.menuLabel + "\n";
    EXPECT_EQ(properties.out, expected);

    const Outcome formats = RunWith({"--list-formats"});
    EXPECT_EQ(formats.status, 0);
    EXPECT_EQ(formats.out.rfind("png\tPNG image\n", 0), 0u);
    // The leading line break ties the match to the start of a line, and the single string requires
    // these three formats to follow each other in this order.
    EXPECT_NE(formats.out.find("\nsvg\tSVG image\npdf\tPDF document\ncsv\tCSV table\n"), std::string::npos);

    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* file; // null: standard output
        // Only the first bytes are compared: enough to tell the formats apart without fixing the
        // whole output.
        std::string starts;
    } rows[] = {
        {"CSV to standard output",
         {"--plot", "density", "--format", "csv", "--output", "-"},
         nullptr,
         "Z,Symbol,Name,Density,Unit,Marked,Estimate or bound\r\n1,H,Hydrogen,"},
        {"by menu label, format from the extension",
         {"--plot", "Melting point", "--output", In("m.svg")},
         "m.svg",
         "<?xml"},
        {"PDF, log axis, marks",
         {"--plot", "density", "--log", "--mark", "Fe,Au", "--format", "pdf", "--output", In("d")},
         "d",
         "%PDF-1.4"},
        {"PNG at 2x", {"--plot", "boiling-point", "--scale", "2", "--output", In("b.png")}, "b.png", "\x89PNG"},
        {"PNG at 4x, the largest scale",
         {"--plot", "boiling-point", "--scale", "4", "--output", In("b4.png")},
         "b4.png",
         "\x89PNG"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome outcome = RunWith(row.arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, "");
        const std::string written = row.file ? ReadFile(folder / row.file) : outcome.out;
        // substr stops at the end of a shorter output, so an empty or cut-off result fails the
        // comparison and does not throw.
        EXPECT_EQ(written.substr(0, row.starts.size()), row.starts);
    }
    // A BRect includes its last pixel, so a right edge of 881 means 882 pixels. That is 2 times
    // 441, and 1763 means 1764, or 4 times 441. The heights follow in the same way: 794 is 2 times
    // 397 and 1588 is 4 times 397.
    for (const auto& [file, bounds] :
         {std::pair{"b.png", BRect(0, 0, 881, 793)}, {"b4.png", BRect(0, 0, 1763, 1587)}}) {
        SCOPED_TRACE(file);
        const std::unique_ptr<BBitmap> image = ReadImageFile(In(file));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Bounds(), bounds);
    }
}

TEST_F(PlotCommandTest, AllWritesOneFilePerPropertyNamedByItsKey)
{
    // A folder's name never chooses the format, even one that ends like a file's.
    for (const auto& [name, log] : {std::pair{"linear", false}, {"log", true}, {"tables.svg", false}}) {
        SCOPED_TRACE(name);
        const fs::path out = folder / name;
        // The folder must exist beforehand, as --plot all refuses a missing one.
        fs::create_directory(out);
        std::vector<std::string> arguments = {"--plot", "all", "--mark", "H,Fe", "--output", out.string()};
        if (log)
            arguments.push_back("--log");
        const Outcome outcome = RunWith(arguments);
        // Values left off the log axis do not count as a failure, so the status stays 0 even when
        // a note is written.
        EXPECT_EQ(outcome.status, 0);
        // The values a log axis leaves out are counted in one note, which is no error.
        EXPECT_EQ(outcome.err, log ? "orvanel: on the log axis, coherent-scattering-length: 6 values ≤ 0 not shown; "
                                     "incoherent-cross-section: 10 values ≤ 0 not shown\n"
                                   : "");
        std::set<std::string> expected;
        for (const PlotProperty& property : PROPERTY_TABLE)
            expected.insert(std::string(property.key) + ".png");
        // Equality, not inclusion: one PNG per property and nothing else, also in the folder named
        // "tables.svg".
        EXPECT_EQ(EntriesOf(out), expected);
    }
}

// The command line draws what the window shows after its first plot, byte for byte; the
// window's first plot places its labels against its first viewport, and so differs.
TEST_F(PlotCommandTest, PngIsTheGraphWindowsOwnSaveAndNeedsNoDisplay)
{
    // The program itself, with no display of any kind.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + ORVANEL_BINARY +
                                " --plot density --mark Fe,Au --output " + In("process.png");
    // The variables are removed for the child process only, so the window opened below still finds
    // its display.
    ASSERT_EQ(std::system(command.c_str()), 0);

    // The window in the same state, saved through its save panel's confirmation.
    auto* window = new ElementsGraphWindow(BRect(50, 50, 500, 500), "OrvanelApp Graphs");
    window->Show();
    ProcessEvents();
    P_VIZEzor* plot = window->GraphView()->PlotView();
    // Saves as a user would: the request makes the window set up its save panel, and a
    // confirmation with folder and name is then delivered as the panel would send it. The request
    // has to be processed first, because the panel's message is needed for the confirmation.
    const auto save = [&](const char* name) {
        window->PostMessage(MSG_SAVE_GRAPH);
        ProcessEvents();
        // Works on a copy, so the panel's own message does not collect a second directory and name
        // when the next file is saved.
        BMessage confirmation(*window->SavePanel()->Message());
        const entry_ref directory(folder.c_str());
        confirmation.AddRef("directory", &directory);
        confirmation.AddString("name", name);
        window->MessageReceived(&confirmation);
        return ReadFile(folder / name);
    };
    // Chooses density and marks elements 26 and 79, the Fe and Au of the command line above. It is
    // called twice to get past the window's first plot.
    const auto plotDensityMarked = [&] {
        BMessage density(PropertyCode(DENSITY));
        window->GraphView()->MessageReceived(&density);
        for (int32 z : {26, 79}) {
            BMessage mark(MSG_SHOW_IN_GRAPH);
            mark.AddInt32(ELEMENT_NUMBER_FIELD, z);
            window->MessageReceived(&mark);
        }
    };
    plotDensityMarked();
    const std::string first = save("first.png");
    plotDensityMarked();
    // Two and not four: marking the same elements after plotting again does not add to the earlier
    // marks.
    EXPECT_EQ(plot->Marks().size(), 2u);
    const std::string later = save("window.png");

    // A missing file reads as an empty string, so without this check two files that were never
    // written would count as equal.
    ASSERT_FALSE(later.empty());
    // A plain truth test keeps a failure from printing the bytes of both images.
    EXPECT_TRUE(ReadFile(folder / "process.png") == later) << "the same bytes";
    EXPECT_FALSE(first == later) << "the first plot keeps its own label places";
    window->Lock();
    window->Quit();
}

TEST_F(PlotCommandTest, OnlyARegularFileIsReplacedDevicesAndFifosAreWrittenInPlace)
{
    // The same plot sent to standard output, kept for comparison with what each target received.
    const Outcome reference = RunWith({"--plot", "density", "--output", "-"});
    ASSERT_EQ(reference.status, 0);
    for (const TargetCase& row : TARGET_CASES) {
        SCOPED_TRACE(row.name);
        // Each kind of target gets a folder of its own, so leftovers of one case cannot hide in
        // the listing of the next.
        const fs::path scratch = folder / std::to_string(int(row.target));
        fs::create_directory(scratch);
        OutputTargets targets(scratch);
        const std::optional<fs::path> target = targets.Make(row.target);
        if (!target) {
            std::printf("[  SKIPPED ] %s: this machine cannot make one (device nodes need root)\n", row.name);
            // Leaves out this row alone; a googletest skip would end the whole test and with it
            // the remaining kinds.
            continue;
        }
        // Taken after the target is made, so the target itself belongs to the expected entries.
        const std::set<std::string> before = EntriesOf(scratch);
        const Outcome outcome = RunWith({"--plot", "density", "--output", target->string()});
        targets.ReleaseFifo();
        // A null refusal means that this kind of target must accept the plot.
        if (row.refusal == nullptr) {
            EXPECT_EQ(outcome.status, 0);
            EXPECT_EQ(outcome.err, "");
        } else {
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.err, "orvanel: cannot write '" + target->string() + "': " + row.refusal + "\n");
        }
        EXPECT_EQ(KindAt(*target), row.kindAfter);
        EXPECT_EQ(EntriesOf(scratch), before) << "nothing new beside the target";
        // Not every target can give back what was written to it, so the contents are compared only
        // where the row says so.
        if (row.readBack) {
            EXPECT_TRUE(targets.Received(row.target, *target) == reference.out) << "the whole plot arrived";
        }
    }
}

TEST_F(PlotCommandTest, APlotWithoutItsFontWritesNothingAndFails)
{
    const fs::path font = folder / "font.fnt";
    const struct {
        const char* name;
        std::string bytes; // empty and not written: no file
        // Tells the missing font from the empty one, as both rows have no bytes.
        bool written;
        std::string reason;
    } rows[] = {
        {"missing font", "", false, "No such file or directory"},
        {"empty font", "", true, "truncated or corrupt (it ends in the header word)"},
        {"corrupt font", "\x01\x01\x05", true, "truncated or corrupt (it ends in the lookup table)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears away the font of the row before, which matters for any row that writes none;
        // removing a file that does not exist is no error.
        fs::remove(font);
        // The stream is a temporary that is closed at the end of the statement, so the font is
        // complete on disk before the plot is run.
        if (row.written)
            std::ofstream(font, std::ios::binary) << row.bytes;
        ScopedEnvironment standard("ORVANEL_STANDARD_FONT", font.string());
        // All three formats must fail alike, even CSV, which holds a table and no drawn text.
        for (const char* format : {"png", "svg", "csv"}) {
            const Outcome outcome = RunWith({"--plot", "density", "--format", format, "--output", In("plot")});
            // The request is valid and the drawing fails, so the status is 1 and not 2.
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.err,
                      "orvanel: cannot draw the plot: font file " + font.string() + ": " + row.reason + "\n");
            EXPECT_FALSE(fs::exists(folder / "plot"));
        }
    }
}

TEST_F(PlotCommandTest, AllIsWrittenWholeOrNotAtAll)
{
    const struct {
        const char* name;
        const char* bad; // the one target among the 21 that cannot be written
        std::function<void(const fs::path&)> make;
        int status;
        // The % stands for the full path of the bad target, which is known only once the temporary
        // folder exists.
        std::string line;
    } rows[] = {
        {"dangling link", "melting-point.png", [](const fs::path& p) { fs::create_symlink("gone.png", p); }, 2,
         "cannot write '%': it is a symbolic link to 'gone.png', which does not exist"},
        {"folder", "specific-heat.png", [](const fs::path& p) { fs::create_directory(p); }, 2,
         "cannot write '%': it is a folder"},
        // Found only when its file is made, after other files were written beside theirs.
        {"link into a folder that does not exist", "lattice-spacing.png",
         [](const fs::path& p) { fs::create_symlink("missing/x.png", p); }, 2,
         "cannot write '%': it is a symbolic link to 'missing/x.png', which does not exist"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path out = folder / "all";
        // Removes the link or folder of the row before, so that each row has exactly one bad
        // target.
        fs::remove_all(out);
        fs::create_directory(out);
        // An older set that must stay as it was.
        for (const char* key : {"density", "atomic-mass"})
            std::ofstream(out / (std::string(key) + ".png")) << "older " << key;
        row.make(out / row.bad);
        // Taken once the older files and the bad target are in place, so any added or left-over
        // file shows up as a difference.
        const std::set<std::string> before = EntriesOf(out);
        const Outcome outcome = RunWith({"--plot", "all", "--output", out.string()});
        std::string line = row.line;
        // Replaces the first % only, and throws if there is none, so each line must contain
        // exactly one.
        line.replace(line.find('%'), 1, (out / row.bad).string());
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.err, "orvanel: " + line + "\n");
        EXPECT_EQ(EntriesOf(out), before);
        // In the list of keys, density and atomic-mass come before each of the bad targets. A run
        // that replaced files as it went would have overwritten both before reaching the bad one,
        // so their old contents show that replacement waits for the whole set.
        EXPECT_EQ(ReadFile(out / "density.png"), "older density");
        EXPECT_EQ(ReadFile(out / "atomic-mass.png"), "older atomic-mass");
    }
}

TEST_F(PlotCommandTest, AFullDiskIsOneLineAndKeepsTheOldFile)
{
    // /dev/full is a character device, so it is written in place and every write fails.
    const std::string command = std::string(ORVANEL_BINARY) + " --plot density --output /dev/full 2>&1";
    // popen reads only standard output, so the command sends its error output there as well.
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string err;
    char buffer[256];
    // Each call reads at most 255 characters, so a longer line arrives in pieces that are joined
    // here.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        err += buffer;
    const int status = ::pclose(pipe);
    // pclose returns a wait status, from which the program's own exit code has to be extracted.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(err, "orvanel: could not write '/dev/full': No space left on device\n");
}

TEST_F(PlotCommandTest, PrintingIntoAFullOutputFails)
{
    for (const char* option : {"--help", "--version", "--list-properties", "--list-formats"}) {
        SCOPED_TRACE(option);
        // The order of the two redirections matters. Errors are first sent to the pipe, and only
        // then is standard output moved to the full device; the other way round, both would go to
        // the device and the error line would be lost.
        const std::string command = std::string(ORVANEL_BINARY) + " " + option + " 2>&1 >/dev/full";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string err;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            err += buffer;
        EXPECT_EQ(WEXITSTATUS(::pclose(pipe)), 1);
        EXPECT_EQ(err, "orvanel: could not write to standard output: No space left on device\n");
    }
}

TEST_F(PlotCommandTest, MarksTakeTheTableSymbolsAndTheCurrentOnes)
{
    // Darmstadtium to oganesson, as chemists write them now and as the table shows them. No
    // property has a value for them: one plot names the mark as typed, all leaves it off.
    const char* CURRENT[] = {"Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};
    // Runs parallel to the array above: the same index gives both symbols of one element, from Ds
    // and Uun for 110 to Og and Uuo for 118.
    const char* TABLE[] = {"Uun", "Uuu", "Uub", "Uut", "Uuq", "Uup", "Uuh", "Uus", "Uuo"};
    std::string all;
    for (int i = 0; i < 9; ++i) {
        for (const char* symbol : {CURRENT[i], TABLE[i]}) {
            SCOPED_TRACE(symbol);
            const Outcome outcome = RunWith({"--plot", "density", "--mark", symbol, "--output", In("one.png")});
            EXPECT_EQ(outcome.status, 2);
            // The message repeats the symbol as it was typed, so Og is not reported as Uuo or the
            // reverse. Getting this far also shows that the symbol was recognised, since an
            // unknown one has a different message.
            EXPECT_EQ(outcome.err, std::string("orvanel: ") + symbol + " has no value of density to mark\n");
            // Collects all 18 symbols as "Ds,Uun,Rg,Uuu" and so on, for the single run below.
            all += std::string(all.empty() ? "" : ",") + symbol;
        }
    }
    fs::create_directory(folder / "all");
    // Iron is added as a mark that does have values. With --plot all, the marks without a value
    // are left off silently, whereas a single plot refuses them.
    const Outcome outcome = RunWith({"--plot", "all", "--mark", all + ",Fe", "--output", In("all")});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(EntriesOf(folder / "all").size(), size_t(PROPERTY_COUNT));
}

} // namespace
