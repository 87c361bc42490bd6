// Pixels of the property plot's bitmap: colours, the box, markers at their points, goldens.
#include "BBitmap.h"
#include "BFile.h"
#include "BMessage.h"
#include "BitmapDevice.h"
#include "ElementData.h"
#include "KitTesting.h"
#include "OutputFormats.h"
#include "P_VIZEzor.h"
#include "PixelDevice.h"
#include "PlotChart.h"
#include "PropertyTable.h"
#include "RecordingCore.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

using namespace KitTesting;

namespace {

constexpr rgb_color WHITE = {255, 255, 255, 255};
constexpr rgb_color GREY = {150, 150, 150, 255};
constexpr rgb_color BLUE = {0, 0, 255, 255};
constexpr rgb_color RED = {255, 0, 0, 255};
constexpr rgb_color MARK = {0, 130, 255, 255};
constexpr int32 HEIGHT = GRAPH_PLOT_DEVICE.height; // bitmap rows 0..396, physical y upwards

int32 Nearest(double v) { return int32(v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5)); }

class PlotPixelsTest : public testing::Test {
protected:
    // The bitmap pixel of world point (x, y).
    std::pair<int32, int32> PixelOf(double x, double y) const
    {
        const PLState& s = plot.State();
        return {Nearest(s.worldToPhysXScale * x + s.worldToPhysXOffset),
                HEIGHT - Nearest(s.worldToPhysYScale * y + s.worldToPhysYOffset)};
    }
    bool ColorNear(std::pair<int32, int32> at, rgb_color color, int32 radius) const
    {
        for (int32 dy = -radius; dy <= radius; ++dy) {
            for (int32 dx = -radius; dx <= radius; ++dx) {
                if (plot.Bitmap()->ColorAt(at.first + dx, at.second + dy) == color)
                    return true;
            }
        }
        return false;
    }
    void Plot(uint32 code)
    {
        BMessage message(code);
        plot.MessageReceived(&message);
    }
    void ExpectGolden(const char* name)
    {
        const std::string path = std::string(ORVANEL_TEST_DATA_DIR) + "/golden/" + name;
        // ORVANEL_UPDATE_GOLDEN=1 writes the goldens anew; look at them before committing.
        if (std::getenv("ORVANEL_UPDATE_GOLDEN") != nullptr) {
            ASSERT_TRUE(SaveBitmapPng(plot.Bitmap(), path));
        }
        std::string why;
        EXPECT_TRUE(MatchesPng(plot.Bitmap(), path, &why)) << why;
    }

    P_VIZEzor plot{BRect(5, 27, 445, 423)};
};

TEST_F(PlotPixelsTest, InitialPictureIsTheGreyTitleAlone)
{
    ASSERT_EQ(plot.Bitmap()->Bounds(), BRect(0, 0, 440, 396));
    const PLState& s = plot.State();
    const int32 viewportTop = HEIGHT - s.viewportPhysYMax;
    EXPECT_GT(CountPixels(plot.Bitmap(), GREY, BRect(0, 0, 440, viewportTop)), 20);
    EXPECT_EQ(CountPixels(plot.Bitmap(), GREY, BRect(0, viewportTop + 1, 440, HEIGHT)), 0);
    EXPECT_EQ(CountPixels(plot.Bitmap(), BLUE) + CountPixels(plot.Bitmap(), RED), 0);
}

TEST_F(PlotPixelsTest, BoxInTheStandardViewportAndMarkersAtTheirPoints)
{
    Plot(PropertyCode(DENSITY));
    const PLState& s = plot.State();
    ASSERT_EQ(s.viewportPhysXMin, 67);
    ASSERT_EQ(s.viewportPhysXMax, 398);
    ASSERT_EQ(s.viewportPhysYMin, 42);
    ASSERT_EQ(s.viewportPhysYMax, 354);
    // The four edges of the box, away from the ticks.
    for (int32 y : {HEIGHT - 100, HEIGHT - 200, HEIGHT - 300}) {
        EXPECT_EQ(plot.Bitmap()->ColorAt(67, y), BLUE) << y;
        EXPECT_EQ(plot.Bitmap()->ColorAt(398, y), BLUE) << y;
    }
    for (int32 x : {100, 250, 390}) {
        EXPECT_EQ(plot.Bitmap()->ColorAt(x, HEIGHT - 42), BLUE) << x;
        EXPECT_EQ(plot.Bitmap()->ColorAt(x, HEIGHT - 354), BLUE) << x;
    }
    // Nothing of the plot's colours beyond the box but the labels and numbers.
    EXPECT_EQ(plot.Bitmap()->ColorAt(2, 2), WHITE);
    for (int32 i = 0; i < plot.PointCount(); ++i) {
        SCOPED_TRACE(plot.XValues()[size_t(i)]);
        EXPECT_TRUE(ColorNear(PixelOf(plot.XValues()[size_t(i)], plot.YValues()[size_t(i)]), RED, 3));
    }
    EXPECT_GT(CountPixels(plot.Bitmap(), GREY), 20); // the axis labels
}

TEST_F(PlotPixelsTest, MarkInItsColourAtTheElement)
{
    Plot(PropertyCode(DENSITY));
    plot.DisplayProperty(PropertyCode(DENSITY), 79);
    const double gold = Property[78].density;
    EXPECT_TRUE(ColorNear(PixelOf(79, gold), MARK, 3));
    // The guide line runs left from the point at the value's height.
    EXPECT_TRUE(ColorNear(PixelOf(20, gold), MARK, 0));
}

TEST_F(PlotPixelsTest, DensitiesArePlottedInGramsPerCcmGasesIncluded)
{
    Plot(PropertyCode(DENSITY));
    // The table holds gases in g/l.
    const struct {
        int32 z;
        double gramsPerCcm;
    } points[] = {{1, 0.0899e-3}, {86, 9.73e-3}, {26, 7.86}, {35, 3.12}};
    for (const auto& point : points) {
        SCOPED_TRACE(point.z);
        bool found = false;
        for (int32 i = 0; i < plot.PointCount(); ++i) {
            if (plot.XValues()[size_t(i)] == point.z) {
                found = true;
                EXPECT_NEAR(plot.YValues()[size_t(i)], point.gramsPerCcm, point.gramsPerCcm * 1e-6);
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(PlotPixelsTest, GoldenDensityLinear)
{
    Plot(PropertyCode(DENSITY));
    ExpectGolden("density-linear.png");
}

// After the first plot the labels stand against the box: what the command line draws.
TEST_F(PlotPixelsTest, GoldenDensityAfterTheFirstPlot)
{
    Plot(PropertyCode(MELTING_POINT));
    Plot(PropertyCode(DENSITY));
    ExpectGolden("density-linear-later.png");
}

TEST_F(PlotPixelsTest, GoldenDensityLog)
{
    plot.SetLogScale(true);
    Plot(PropertyCode(DENSITY));
    ExpectGolden("density-log.png");
}

TEST_F(PlotPixelsTest, GoldenDensityMarked)
{
    Plot(PropertyCode(DENSITY));
    plot.DisplayProperty(PropertyCode(DENSITY), 26);
    ExpectGolden("density-marked-fe.png");
}

// The first row or column at which two bitmaps differ, or "" when their pixels are the same.
std::string FirstDifference(const BBitmap* a, const BBitmap* b)
{
    if (a->Bounds() != b->Bounds())
        return "sizes differ";
    const int32 width = a->Bounds().IntegerWidth() + 1;
    const int32 height = a->Bounds().IntegerHeight() + 1;
    for (int32 y = 0; y < height; ++y) {
        for (int32 x = 0; x < width; ++x) {
            if (!(a->ColorAt(x, y) == b->ColorAt(x, y)))
                return "pixel " + std::to_string(x) + ", " + std::to_string(y);
        }
    }
    return "";
}

struct PictureCase {
    const char* name;
    std::function<void(P_VIZEzor&)> make;
};

void Choose(P_VIZEzor& plot, uint32 code)
{
    BMessage message(code);
    plot.MessageReceived(&message);
}

const PictureCase PICTURES[] = {
    {"initial title", [](P_VIZEzor&) {}},
    {"density", [](P_VIZEzor& p) { Choose(p, PropertyCode(DENSITY)); }},
    {"density log",
     [](P_VIZEzor& p) {
         p.SetLogScale(true);
         Choose(p, PropertyCode(DENSITY));
     }},
    // The second plot's labels sit against the standard viewport the first one left.
    {"second plot",
     [](P_VIZEzor& p) {
         Choose(p, PropertyCode(MELTING_POINT));
         Choose(p, PropertyCode(DENSITY));
     }},
    {"two marks",
     [](P_VIZEzor& p) {
         Choose(p, PropertyCode(DENSITY));
         p.DisplayProperty(PropertyCode(DENSITY), 26);
         p.DisplayProperty(PropertyCode(DENSITY), 79);
     }},
};

TEST(PlotRender, DrawnAgainAtScaleOneIsThePictureOnScreen)
{
    for (const PictureCase& picture : PICTURES) {
        SCOPED_TRACE(picture.name);
        P_VIZEzor plot(BRect(5, 27, 445, 423), 1);
        picture.make(plot);
        const PLState before = plot.State();
        BitmapDevice again(plot.SurfaceBounds(1), 1);
        plot.Render(again, 1);
        EXPECT_EQ(FirstDifference(again.Bitmap(), plot.Bitmap()), "");
        EXPECT_TRUE(plottest::SameState(before, plot.State())) << "the plot state changed";
    }
}

TEST(PlotRender, DrawnAgainAtScaleTwoIsTheViewAtPixelRatioTwo)
{
    for (const PictureCase& picture : PICTURES) {
        SCOPED_TRACE(picture.name);
        P_VIZEzor plain(BRect(5, 27, 445, 423), 1);
        P_VIZEzor dense(BRect(5, 27, 445, 423), 2);
        picture.make(plain);
        picture.make(dense);
        BitmapDevice twice(plain.SurfaceBounds(2), 2);
        plain.Render(twice, 2);
        EXPECT_EQ(FirstDifference(twice.Bitmap(), dense.Bitmap()), "");
    }
}

TEST(PlotRender, AtPixelRatioTwoTheBoxLiesAtTwiceItsPlaceWithoutGaps)
{
    P_VIZEzor plot(BRect(5, 27, 445, 423), 2);
    Choose(plot, PropertyCode(DENSITY));
    EXPECT_EQ(plot.Bitmap()->Bounds(), BRect(0, 0, 881, 793));
    // At ratio 1 the box spans columns 67 to 398 and rows 42 to 354 from the bottom (row 396).
    const int32 left = 2 * 67, right = 2 * 398, top = 2 * (HEIGHT - 354), bottom = 2 * (HEIGHT - 42);
    for (int32 y = top; y <= bottom + 1; ++y) {
        for (int32 x : {left, left + 1, right, right + 1})
            ASSERT_EQ(plot.Bitmap()->ColorAt(x, y), BLUE) << x << ", " << y;
    }
    for (int32 x = left; x <= right + 1; ++x) {
        for (int32 y : {top, top + 1, bottom, bottom + 1})
            ASSERT_EQ(plot.Bitmap()->ColorAt(x, y), BLUE) << x << ", " << y;
    }
    // Two pixels wide, not three: just inside and outside the left edge is white.
    EXPECT_EQ(plot.Bitmap()->ColorAt(left - 1, 300), WHITE);
    EXPECT_EQ(plot.Bitmap()->ColorAt(left + 2, 300), WHITE);
}

// Equal PlotCharts give equal pictures: the window's bitmap, the plain pixel buffer that the
// command line draws into, and the PNG that the export table writes.
TEST(PlotChartDrawing, WindowBufferAndFileShowTheSamePixels)
{
    const TemporaryDirectory scratch("plot-chart");
    for (const PictureCase& picture : PICTURES) {
        SCOPED_TRACE(picture.name);
        P_VIZEzor plot(BRect(5, 27, 445, 423), 1);
        picture.make(plot);
        const PlotChart chart = plot.Chart();
        PixelDevice buffer(SurfaceWidth(chart.geometry, 1), SurfaceHeight(chart.geometry, 1), 1);
        DrawPlot(chart, buffer);
        int32 differing = 0;
        for (int32 y = 0; y < buffer.Height(); ++y) {
            for (int32 x = 0; x < buffer.Width(); ++x) {
                const rgb_color c = plot.Bitmap()->ColorAt(x, y);
                differing += buffer.Row(y)[x] == PixelOf(c) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0);
        const std::string path = (scratch.Path() / "plot.png").string();
        BFile file(path.c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_ERASE_FILE);
        ASSERT_EQ(WriteFigure(PlotFigure(chart), B_PNG_FORMAT, PLOT_OWN_FORMAT, 1, &file), B_OK);
        file.Close();
        std::string why;
        EXPECT_TRUE(MatchesPng(plot.Bitmap(), path, &why)) << why;
    }
}

// The first plot places the X-axis title against the viewport it began with, off centre;
// every later plot centres it under the box.
TEST(PlotChartDrawing, LaterPlotsCentreTheXTitleUnderTheBox)
{
    const struct {
        bool firstPlot;
        double least, most; // distance of the title's centre from the box's, in pixels
    } cases[] = {{false, 0, 1}, {true, 10, 20}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.firstPlot ? "first plot" : "later plot");
        PlotChart chart;
        chart.property = DENSITY;
        chart.firstPlot = row.firstPlot;
        PixelDevice buffer(SurfaceWidth(chart.geometry, 1), SurfaceHeight(chart.geometry, 1), 1);
        DrawPlot(chart, buffer);
        // The box: blue columns of the row through its middle, outermost.
        int32 boxLeft = buffer.Width(), boxRight = -1, titleLeft = buffer.Width(), titleRight = -1;
        const int32 middle = buffer.Height() / 2;
        for (int32 x = 0; x < buffer.Width(); ++x) {
            if (buffer.Row(middle)[x] == PixelOf(BLUE)) {
                boxLeft = std::min(boxLeft, x);
                boxRight = std::max(boxRight, x);
            }
        }
        // The title: the grey of the rows below the numbers, the lowest tenth of the picture.
        for (int32 y = buffer.Height() * 9 / 10; y < buffer.Height(); ++y) {
            for (int32 x = 0; x < buffer.Width(); ++x) {
                if (buffer.Row(y)[x] == PixelOf(GREY)) {
                    titleLeft = std::min(titleLeft, x);
                    titleRight = std::max(titleRight, x);
                }
            }
        }
        ASSERT_LT(boxLeft, boxRight);
        ASSERT_LT(titleLeft, titleRight);
        const double off = std::abs((titleLeft + titleRight) / 2.0 - (boxLeft + boxRight) / 2.0);
        EXPECT_GE(off, row.least);
        EXPECT_LE(off, row.most);
    }
}

} // namespace
