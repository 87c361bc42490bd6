// The plot written in each way it can be saved: bitmaps drawn again at a scale, SVG and PDF
// checked by their own tools and rendered back, and the CSV table.
#include "BBitmap.h"
#include "BFile.h"
#include "BMessage.h"
#include "BitmapDevice.h"
#include "CapturedStderr.h"
#include "ImageExport.h"
#include "KitTesting.h"
#include "OrvanelMessages.h"
#include "P_VIZEzor.h"
#include "PlotTable.h"
#include "PropertyTable.h"
#include "SavePanelMessages.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace KitTesting;
namespace fs = std::filesystem;

namespace {

// Rendered back, a pixel counts as ink when it is this far from white in some channel.
constexpr int INK = 96;
// Share of ink pixels of either picture allowed to have no ink near them in the other.
constexpr double ALLOWED_STRAYS = 0.01;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool IsInk(rgb_color c, int limit) { return 255 - c.red > limit || 255 - c.green > limit || 255 - c.blue > limit; }

bool InkNear(const BBitmap& image, int32 x, int32 y, int limit)
{
    for (int32 dy = -1; dy <= 1; ++dy) {
        for (int32 dx = -1; dx <= 1; ++dx) {
            if (IsInk(image.ColorAt(x + dx, y + dy), limit))
                return true;
        }
    }
    return false;
}

// Pixels of ink in from that have none within one pixel in to, over all ink pixels of from.
double StrayShare(const BBitmap& from, const BBitmap& to, int fromLimit, int toLimit)
{
    int ink = 0;
    int strays = 0;
    const int32 width = from.Bounds().IntegerWidth() + 1;
    const int32 height = from.Bounds().IntegerHeight() + 1;
    for (int32 y = 0; y < height; ++y) {
        for (int32 x = 0; x < width; ++x) {
            if (!IsInk(from.ColorAt(x, y), fromLimit))
                continue;
            ++ink;
            strays += InkNear(to, x, y, toLimit) ? 0 : 1;
        }
    }
    return ink > 0 ? double(strays) / ink : 1.0;
}

// Pixels in which one channel stands clear of the other two: the colour, antialiased or not.
int CountHue(const BBitmap& image, uint8 rgb_color::*channel)
{
    int count = 0;
    for (int32 y = 0; y <= image.Bounds().IntegerHeight(); ++y) {
        for (int32 x = 0; x <= image.Bounds().IntegerWidth(); ++x) {
            const rgb_color c = image.ColorAt(x, y);
            const int others = channel == &rgb_color::red    ? std::max(c.green, c.blue)
                               : channel == &rgb_color::blue ? std::max(c.red, c.green)
                                                             : std::max(c.red, c.blue);
            count += c.*channel - others > 100 ? 1 : 0;
        }
    }
    return count;
}

// How far the mark's colour reaches from centre towards the upper left, over how far it
// reaches straight up: about 1 for a ring, 1.41 for a square.
double MarkDiagonalOverRadius(const BBitmap& image, BPoint centre)
{
    const auto isMark = [&](int32 x, int32 y) {
        const rgb_color c = image.ColorAt(x, y);
        return c.blue > 180 && c.red < 100 && c.green > 60 && c.green < 200;
    };
    const auto reach = [&](int dx, int dy) {
        double last = 0;
        for (int step = 1; step < 80; ++step) {
            if (isMark(int32(centre.x) + dx * step, int32(centre.y) + dy * step))
                last = step * std::hypot(dx, dy);
        }
        return last;
    };
    const double up = reach(0, -1);
    return up > 0 ? reach(-1, -1) / up : 0;
}

class PlotExportTest : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/orvanel-plot-export-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        BMessage density(PropertyCode(DENSITY));
        plot.MessageReceived(&density);
        plot.DisplayProperty(PropertyCode(DENSITY), 26);
        plot.DisplayProperty(PropertyCode(DENSITY), 79);
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path Write(uint32 format, int32 scale, const char* name)
    {
        fs::path path = directory / name;
        BFile file(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
        EXPECT_EQ(WriteFigure(PlotFigure(plot.Chart()), format, TranslatorWriting(B_PNG_FORMAT), scale, &file), B_OK);
        EXPECT_EQ(file.Close(), B_OK);
        return path;
    }
    int Run(const std::string& command) { return std::system((command + " 2>/dev/null").c_str()); }

    fs::path directory;
    P_VIZEzor plot{BRect(5, 27, 445, 423), 1};
};

TEST_F(PlotExportTest, ScaledPngIsDrawnAgainAtItsResolution)
{
    for (int32 scale = 1; scale <= 4; ++scale) {
        SCOPED_TRACE(scale);
        const fs::path path = Write(B_PNG_FORMAT, scale, "plot.png");
        const std::unique_ptr<BBitmap> decoded = ReadImageFile(path);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->Bounds(), BRect(0, 0, 440 * scale + scale - 1, 396 * scale + scale - 1));
        BitmapDevice again(plot.SurfaceBounds(scale), P_VIZEzor::LineWidth(scale));
        plot.Render(again, scale);
        std::string why;
        EXPECT_TRUE(MatchesPng(again.Bitmap(), path, &why)) << why;
        if (scale == 1) {
            EXPECT_TRUE(MatchesPng(plot.Bitmap(), path, &why)) << "1x is what is on screen: " << why;
        }
    }
}

TEST_F(PlotExportTest, VectorFilesAreValidAndRenderBackToTheBitmap)
{
    const struct {
        const char* name;
        uint32 format;
        const char* check;
        const char* renderBack; // input, then output without ".png"
    } cases[] = {
        {"SVG", B_SVG_FORMAT, "xmllint --noout ", "rsvg-convert -b white -w 441 -h 397 -o {out}.png {in}"},
        {"PDF", B_PDF_FORMAT, "qpdf --check ", "pdftoppm -png -singlefile -scale-to-x 441 -scale-to-y 397 {in} {out}"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const fs::path path = Write(row.format, 1, "plot.vector");
        EXPECT_EQ(Run(row.check + path.string() + " >/dev/null"), 0);
        std::string command = row.renderBack;
        command.replace(command.find("{in}"), 4, path.string());
        const std::string out = (directory / "back").string();
        command.replace(command.find("{out}"), 5, out);
        ASSERT_EQ(Run(command), 0) << command;
        const std::unique_ptr<BBitmap> back = ReadImageFile(out + ".png");
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->Bounds(), plot.Bitmap()->Bounds());
        // Up to antialiasing: every stroke of the bitmap has ink beside it in the rendering,
        // and every strong ink of the rendering lies on or beside a stroke of the bitmap.
        EXPECT_LT(StrayShare(*plot.Bitmap(), *back, 0, INK / 4), ALLOWED_STRAYS);
        EXPECT_LT(StrayShare(*back, *plot.Bitmap(), INK, 0), ALLOWED_STRAYS);
        // The colours: the blue of the box and the red of the points come back, softened where
        // a line falls between pixels.
        EXPECT_GT(CountHue(*back, &rgb_color::blue), CountPixels(plot.Bitmap(), {0, 0, 255, 255}) / 2);
        EXPECT_GT(CountHue(*back, &rgb_color::red), CountPixels(plot.Bitmap(), {255, 0, 0, 255}) / 4);
    }
}

// The vector files carry the core's coordinates, not the 1x pixel grid: rendered at 10x, the
// gold mark is as round as the 4x bitmap draws it, where the grid made it a square; and the
// labels are text that a reader finds.
TEST_F(PlotExportTest, VectorFilesAreFinerThanThePixelGridAndSearchable)
{
    const std::string svg = ReadFile(Write(B_SVG_FORMAT, 1, "plot.svg"));
    EXPECT_TRUE(std::regex_search(svg, std::regex(R"(d="[^"]*[Ml]-?[0-9]+\.[0-9])"))) << "no fractional path step";
    EXPECT_NE(svg.find("<text"), std::string::npos);
    const struct {
        const char* name;
        uint32 format;
        const char* renderAtTen;
    } cases[] = {
        {"SVG", B_SVG_FORMAT, "rsvg-convert -b white -w 4410 -h 3970 -o {out}.png {in}"},
        {"PDF", B_PDF_FORMAT, "pdftoppm -png -singlefile -scale-to-x 4410 -scale-to-y 3970 {in} {out}"},
    };
    BPoint gold;
    ASSERT_TRUE(plot.PointPlace(79, &gold));
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const fs::path path = Write(row.format, 1, row.format == B_SVG_FORMAT ? "plot.svg" : "plot.pdf");
        std::string command = row.renderAtTen;
        command.replace(command.find("{in}"), 4, path.string());
        const std::string out = (directory / "ten").string();
        command.replace(command.find("{out}"), 5, out);
        ASSERT_EQ(Run(command), 0) << command;
        const std::unique_ptr<BBitmap> ten = ReadImageFile(out + ".png");
        ASSERT_NE(ten, nullptr);
        const double ratio = MarkDiagonalOverRadius(*ten, BPoint(10 * gold.x + 5, 10 * gold.y + 5));
        EXPECT_LT(ratio, 1.2) << "a square's corner reaches 1.41 times its side's distance";
        EXPECT_GT(ratio, 0.8);
    }
    // The 4x bitmap, the reference for roundness.
    const std::unique_ptr<BBitmap> four = ReadImageFile(Write(B_PNG_FORMAT, 4, "plot.png"));
    ASSERT_NE(four, nullptr);
    EXPECT_LT(MarkDiagonalOverRadius(*four, BPoint(4 * gold.x + 2, 4 * gold.y + 2)), 1.2);

    // pdftotext finds the axis titles, the numbers and the marked symbols.
    const fs::path pdf = Write(B_PDF_FORMAT, 1, "plot.pdf");
    ASSERT_EQ(Run("pdftotext " + pdf.string() + " " + (directory / "plot.txt").string()), 0);
    const std::string text = ReadFile(directory / "plot.txt");
    for (const char* wanted : {"Atomic number Z", "Density (g/ccm)", "Fe", "Au", "100"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in:\n" << text;
}

TEST_F(PlotExportTest, DensitySvgIsSmall)
{
    EXPECT_LT(fs::file_size(Write(B_SVG_FORMAT, 1, "density.svg")), 60u * 1024);
}

TEST_F(PlotExportTest, CsvHasOneRowPerElementWithTheValueAsPlotted)
{
    BMessage ratio(PropertyCode(LATTICE_BA_RATIO));
    plot.MessageReceived(&ratio);
    plot.DisplayProperty(PropertyCode(LATTICE_BA_RATIO), 16);
    plot.DisplayProperty(PropertyCode(LATTICE_BA_RATIO), 26); // no value: no mark
    const std::string csv = ReadFile(Write(B_CSV_FORMAT, 1, "ratio.csv"));
    std::vector<std::string> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line, '\n');) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r') << "RFC 4180 ends lines in CRLF";
        line.pop_back();
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 119u);
    EXPECT_EQ(lines[0], "Z,Symbol,Name,b/a ratio,Unit,Marked,Estimate or bound");
    const struct {
        int z;
        const char* line;
    } rows[] = {
        {1, "1,H,Hydrogen,,,no,"},      {16, "16,S,Sulfur,1.229,,yes,"},  {17, "17,Cl,Chlorine,0.718,,no,"},
        {26, "26,Fe,Iron,,,no,"},       {31, "31,Ga,Gallium,1.695,,no,"}, {35, "35,Br,Bromine,0.672,,no,"},
        {53, "53,I,Iodine,0.659,,no,"}, {92, "92,U,Uranium,2.056,,no,"},  {93, "93,Np,Neptunium,0.709,,no,"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(lines[size_t(row.z)], row.line);
}

// The last column marks the estimates and bounds of the plotted property; every other row leaves it empty.
TEST(PlotTable, TheLastColumnMarksEstimatesAndBoundsExactly)
{
    const struct {
        PlotPropertyIndex property;
        std::map<int, std::string> marked;
    } cases[] = {
        {ELECTRICAL_CONDUCTIVITY, {{5, "upper bound"}, {16, "upper bound"}, {17, "upper bound"}, {53, "upper bound"}}},
        {BOILING_POINT,
         {{85, "estimate"}, {87, "estimate"}, {91, "estimate"}, {97, "estimate"}, {98, "estimate"}, {99, "estimate"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PROPERTY_TABLE[c.property].menuLabel);
        PlotChart chart;
        chart.property = c.property;
        std::istringstream in(PlotTableCsv(chart));
        std::string line;
        std::getline(in, line);
        std::map<int, std::string> marked;
        for (int z = 1; std::getline(in, line); ++z) {
            line.pop_back(); // CR
            const std::string last = line.substr(line.rfind(',') + 1);
            if (!last.empty())
                marked[z] = last;
        }
        EXPECT_EQ(marked, c.marked);
    }
}

// The window's save of a plot drawn without its font: the picture would be a bare frame, so
// it is refused naming the font file and why; a table needs no font and is saved.
TEST(PlotExportWithoutFont, ImagesAreRefusedNamingTheFontAndTablesAreSaved)
{
    const fs::path folder = fs::temp_directory_path() / ("orvanel-no-font-" + std::to_string(getpid()));
    fs::create_directory(folder);
    const std::string font = (folder / "missing.fnt").string();
    ScopedEnvironment standard("ORVANEL_STANDARD_FONT", font);
    AlertRecorder alerts;
    CapturedStderr quiet;
    P_VIZEzor plot(BRect(5, 27, 445, 423), 1);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    alerts.alerts.clear();
    const struct {
        uint32 format;
        const char* name;
        bool saved;
    } rows[] = {{B_PNG_FORMAT, "plot.png", false}, {B_SVG_FORMAT, "plot.svg", false}, {B_CSV_FORMAT, "plot.csv", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BMessage message(MSG_SAVE_FILE);
        const translator_id id = row.format == B_PNG_FORMAT ? TranslatorWriting(B_PNG_FORMAT) : PLOT_OWN_FORMAT;
        message.AddData("translator_id", B_RAW_TYPE, &id, sizeof id);
        message.AddInt32("translator_format", int32(row.format));
        const entry_ref ref(folder.c_str());
        message.AddRef("directory", &ref);
        message.AddString("name", row.name);
        alerts.alerts.clear();
        SaveFigure(PlotFigure(plot.Chart()), &message);
        EXPECT_EQ(fs::exists(folder / row.name), row.saved);
        if (row.saved) {
            EXPECT_TRUE(alerts.alerts.empty());
        } else {
            ASSERT_EQ(alerts.alerts.size(), 1u);
            EXPECT_EQ(alerts.alerts[0].text,
                      "Could not save the image.\nfont file " + font + ": No such file or directory");
        }
    }
    fs::remove_all(folder);
}

TEST(PlotTable, FieldsWithCommasOrQuotesAreQuotedAndUnitsGiven)
{
    P_VIZEzor plot(BRect(5, 27, 445, 423), 1);
    BMessage conductivity(PropertyCode(ELECTRICAL_CONDUCTIVITY));
    plot.MessageReceived(&conductivity);
    const std::string csv = PlotTableCsv(plot.Chart());
    EXPECT_EQ(csv.substr(0, csv.find('\r')), "Z,Symbol,Name,Electrical conductivity,Unit,Marked,Estimate or bound");
    EXPECT_NE(csv.find("\r\n29,Cu,Copper,"), std::string::npos);
    EXPECT_NE(csv.find(",10^6/(Ohm.cm),no,\r\n"), std::string::npos);
}

// Each number is the shortest decimal that reads back to the float the table holds, a gas's
// density too after its conversion from g/l; each unit is the one the info window gives.
TEST(PlotTable, NumbersAreShortAndEveryRowHasTheInfoWindowsUnit)
{
    const struct {
        PlotPropertyIndex property;
        int z;
        const char* row;
    } rows[] = {
        {DENSITY, 1, "1,H,Hydrogen,8.99e-05,g/ccm,no,"},
        {DENSITY, 2, "2,He,Helium,0.0001786,g/ccm,no,"},
        {DENSITY, 26, "26,Fe,Iron,7.86,g/ccm,no,"},
        {ATOMIC_VOLUME, 26, "26,Fe,Iron,7.1,cm3/gmol,no,"},
        {MELTING_POINT, 1, "1,H,Hydrogen,14.025,K,no,"},
        {ELECTRONEGATIVITY_PEARSON, 9, "9,F,Fluorine,10.412,eV,no,"},
        {ATOMIC_MASS, 26, "26,Fe,Iron,55.847,g/gmol,no,"},
        {COHERENT_SCATTERING_LENGTH, 1, "1,H,Hydrogen,-0.374,10^-12 cm,no,"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        PlotChart chart;
        chart.property = row.property;
        const std::string csv = PlotTableCsv(chart);
        EXPECT_NE(csv.find(std::string("\r\n") + row.row + "\r\n"), std::string::npos);
    }
    // No row of any property is without the unit its header's property has.
    for (int32 n = 0; n < PROPERTY_COUNT; ++n) {
        PlotChart chart;
        chart.property = n;
        std::istringstream in(PlotTableCsv(chart));
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            line.pop_back();
            line.erase(line.rfind(',')); // the estimate or bound column
            const std::string unit = line.substr(line.rfind(',', line.rfind(',') - 1) + 1);
            EXPECT_EQ(unit.substr(0, unit.find(',')), PROPERTY_TABLE[n].unit) << line;
        }
    }
}

TEST(PlotTable, FieldIsQuotedWhenItHoldsACommaAQuoteOrALineBreak)
{
    const struct {
        std::string text, field;
    } cases[] = {
        {"Copper", "Copper"},
        {"10^6/Ohm cm", "10^6/Ohm cm"},
        {"a, b", R"("a, b")"},
        {R"(say "Fe")", R"("say ""Fe""")"},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(CsvField(row.text), row.field) << row.text;
}

} // namespace
