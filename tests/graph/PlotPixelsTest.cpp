// Pixels of the property plot's bitmap: colours, the box, markers at their points, goldens.
#include "BBitmap.h"
#include "BMessage.h"
#include "ElementData.h"
#include "KitTesting.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

using namespace KitTesting;

namespace {

constexpr rgb_color WHITE = {255, 255, 255, 255};
constexpr rgb_color GREY = {150, 150, 150, 255};
constexpr rgb_color BLUE = {0, 0, 255, 255};
constexpr rgb_color RED = {255, 0, 0, 255};
constexpr rgb_color MARK = {0, 130, 255, 255};
constexpr int32 HEIGHT = GRAPH_PLOT_DEVICE.height;  // bitmap rows 0..396, physical y upwards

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
    EXPECT_GT(CountPixels(plot.Bitmap(), GREY), 20);  // the axis labels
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

TEST_F(PlotPixelsTest, GoldenDensityLinear)
{
    Plot(PropertyCode(DENSITY));
    ExpectGolden("density-linear.png");
}

TEST_F(PlotPixelsTest, GoldenDensityLog)
{
    plot.logScale = true;
    Plot(PropertyCode(DENSITY));
    ExpectGolden("density-log.png");
}

TEST_F(PlotPixelsTest, GoldenDensityMarked)
{
    Plot(PropertyCode(DENSITY));
    plot.DisplayProperty(PropertyCode(DENSITY), 26);
    ExpectGolden("density-marked-fe.png");
}

} // namespace
