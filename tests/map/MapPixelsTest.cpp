// The periodic map as drawn: goldens of each kind of map, checked by eye once, and pixel
// checks of a few cells' colours and of the legend's extent.
#include "BBitmap.h"
#include "BitmapDevice.h"
#include "KitTesting.h"
#include "MapColors.h"
#include "MapDrawing.h"
#include "MapModel.h"
#include "TableLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace KitTesting;

namespace {

constexpr rgb_color WHITE = {255, 255, 255, 255};

struct DrawnMap {
    explicit DrawnMap(const MapChart& chart) : surface(MapSurfaceBounds(chart.scale), 1)
    {
        BuildMap(chart, *model);
        DrawMap(*model, core, surface);
    }
    // A pixel of the cell's background: its top left corner, clear of letters and hatching.
    rgb_color CellColor(int32 z) const
    {
        const BRect frame = model->cells[z - 1].frame;
        return surface.Bitmap()->ColorAt(int32(frame.left) + 1, int32(frame.top) + 1);
    }
    std::unique_ptr<MapModel> model = std::make_unique<MapModel>();
    MapCore core;
    BitmapDevice surface;
};

MapChart PropertyMap(PlotPropertyIndex property, bool log)
{
    MapChart chart;
    chart.shown = MapShown::Property;
    chart.property = property;
    chart.logScale = log;
    return chart;
}

MapChart StateMap(double kelvin)
{
    MapChart chart;
    chart.shown = MapShown::State;
    chart.temperature = kelvin;
    return chart;
}

MapChart ClassMap(MapShown shown)
{
    MapChart chart;
    chart.shown = shown;
    return chart;
}

// The rows of the bitmap that hold anything but white, below the table's last row.
std::pair<int32, int32> LegendRows(const BBitmap* bitmap)
{
    const BRect b = bitmap->Bounds();
    int32 first = -1;
    int32 last = -1;
    for (int32 y = 276; y <= int32(b.bottom); ++y) {
        if (CountPixels(bitmap, WHITE, BRect(0, float(y), b.right, float(y))) < int32(b.right) + 1) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

struct GoldenCase {
    const char* file;
    MapChart chart;
};

class MapGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(MapGolden, MatchesItsGolden)
{
    const DrawnMap map(GetParam().chart);
    const std::string path = std::string(ORVANEL_TEST_DATA_DIR) + "/golden/" + GetParam().file;
    // ORVANEL_UPDATE_GOLDEN=1 writes the goldens anew; look at them before committing.
    if (std::getenv("ORVANEL_UPDATE_GOLDEN") != nullptr) {
        ASSERT_TRUE(SaveBitmapPng(map.surface.Bitmap(), path));
    }
    std::string why;
    EXPECT_TRUE(MatchesPng(map.surface.Bitmap(), path, &why)) << why;
    // The legend lies under the table, within the map.
    const auto [first, last] = LegendRows(map.surface.Bitmap());
    EXPECT_GE(first, 280);
    EXPECT_LE(last, int32(MAP_HEIGHT) - 2);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapGolden,
                         testing::Values(GoldenCase{"density-linear.png", PropertyMap(DENSITY, false)},
                                         GoldenCase{"density-log.png", PropertyMap(DENSITY, true)},
                                         GoldenCase{"family.png", ClassMap(MapShown::Family)},
                                         GoldenCase{"block.png", ClassMap(MapShown::Block)},
                                         GoldenCase{"state-298.png", StateMap(298)},
                                         GoldenCase{"state-1000.png", StateMap(1000)}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 c = c == '-' ? '_' : c;
                             return name;
                         });

TEST(MapPixels, CellsTakeTheColoursOfWhatTheyShow)
{
    const DrawnMap family(ClassMap(MapShown::Family));
    EXPECT_EQ(family.CellColor(26), Qualitative(2)); // transition metal
    EXPECT_EQ(family.CellColor(2), Qualitative(0));  // noble gas
    const DrawnMap states(StateMap(298));
    EXPECT_EQ(states.CellColor(80), Qualitative(6)); // liquid mercury
    EXPECT_EQ(states.CellColor(26), Qualitative(5)); // solid iron
    EXPECT_EQ(states.CellColor(104), NO_VALUE_FILL); // no melting point
    const DrawnMap density(PropertyMap(DENSITY, false));
    EXPECT_EQ(density.CellColor(76), Viridis(1)); // osmium, the densest
    EXPECT_EQ(density.CellColor(104), NO_VALUE_FILL);
    // At 2x every cell is twice as large and keeps its colour.
    MapChart twice = PropertyMap(DENSITY, false);
    twice.scale = 2;
    const DrawnMap big(twice);
    EXPECT_EQ(big.surface.Bitmap()->Bounds(), MapSurfaceBounds(2));
    const BRect osmium = big.model->cells[75].frame;
    EXPECT_EQ(big.surface.Bitmap()->ColorAt(int32(osmium.left) * 2 + 2, int32(osmium.top) * 2 + 2), Viridis(1));
}

} // namespace
