// What the map says of each element: states at temperatures, blocks, the colours' contrast,
// and the viridis map against its published end and middle colours.
#include "ElementData.h"
#include "MapClasses.h"
#include "MapColors.h"
#include "MapModel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Checks the functions that classify and colour an element, without a window. Most tests are
// tables that pair an input with its expected answer, and a trace or streamed value names the
// failing case. The later tests fill a MapModel with BuildMap and read back its cells and legend
// entries, so the colours and texts are judged as the drawing code receives them.
struct StateCase {
    int32 z;
    double kelvin;
    MatterState state;
};

TEST(MapClasses, StatesAtATemperature)
{
    // Carbon goes from solid at 4000 K straight to gas at 4200 K, and arsenic from solid to gas
    // between 298 and 900 K, because both sublime. Elements that lack a melting or boiling point
    // become Unknown only where the absent value is needed: 100 is still Solid at 298 K.
    const StateCase cases[] = {
        {80, 200, MatterState::Solid},    {80, 298, MatterState::Liquid},    {80, 700, MatterState::Gas},
        {31, 298, MatterState::Solid},    {31, 310, MatterState::Liquid},    {6, 4000, MatterState::Solid},
        {6, 4200, MatterState::Gas},      {33, 298, MatterState::Solid},     {33, 900, MatterState::Gas},
        {104, 298, MatterState::Unknown},                                    // no melting point
        {100, 298, MatterState::Solid},   {100, 2000, MatterState::Unknown}, // melting point, no boiling point
        {2, 0, MatterState::Solid},       {1, 298, MatterState::Gas},        {35, 298, MatterState::Liquid},
    };
    for (const StateCase& c : cases) {
        // Property is indexed from 0 while z starts at 1, so mercury, Z 80, is at index 79.
        SCOPED_TRACE(std::string(Property[c.z - 1].symbol) + " at " + std::to_string(c.kelvin));
        EXPECT_EQ(StateAt(Property[c.z - 1], c.kelvin), c.state);
    }
    int32 sublimating = 0;
    for (const ElementData& element : Property)
        sublimating += Sublimes(element) ? 1 : 0;
    EXPECT_EQ(sublimating, 2); // carbon and arsenic
    // Indices 5 and 32 hold Z 6 and 33. Together with the count of 2 above, this settles which two
    // elements sublime.
    EXPECT_TRUE(Sublimes(Property[5]) && Sublimes(Property[32]));
}

TEST(MapClasses, BlocksByPlaceInTheTable)
{
    // The pairs sit on both sides of the borders between blocks. Helium is S, and 57 and 89 are D,
    // so the F block starts one element later, at 58.
    const std::pair<int32, Block> cases[] = {{1, Block::S},   {2, Block::S},  {4, Block::S},   {5, Block::P},
                                             {10, Block::P},  {21, Block::D}, {57, Block::D},  {58, Block::F},
                                             {71, Block::F},  {89, Block::D}, {103, Block::F}, {112, Block::D},
                                             {113, Block::P}, {118, Block::P}};
    for (const auto& [z, block] : cases)
        EXPECT_EQ(BlockOf(z), block) << z;
}

TEST(MapColors, ViridisMeetsItsPublishedColours)
{
    struct Anchor {
        double t;
        rgb_color color;
    };
    // #440154, #3b528b, #21918c, #5ec962, #fde725.
    const Anchor anchors[] = {{0, {68, 1, 84, 255}},
                              {0.25, {59, 82, 139, 255}},
                              {0.5, {33, 145, 140, 255}},
                              {0.75, {94, 201, 98, 255}},
                              {1, {253, 231, 37, 255}}};
    for (const Anchor& a : anchors) {
        const rgb_color c = Viridis(a.t);
        SCOPED_TRACE(a.t);
        // Each channel may be off by 5 of 255, which leaves room for an approximated curve.
        EXPECT_NEAR(c.red, a.color.red, 5);
        EXPECT_NEAR(c.green, a.color.green, 5);
        EXPECT_NEAR(c.blue, a.color.blue, 5);
    }
    // Lightness grows all the way: the map reads in order in grey too.
    for (int i = 1; i <= 255; ++i)
        EXPECT_GT(RelativeLuminance(Viridis(i / 255.0)), RelativeLuminance(Viridis((i - 1) / 255.0)) - 1e-3) << i;
}

TEST(MapColors, TextStandsOutOnEveryColourOfTheMap)
{
    // Steps of 1/1000 are finer than the 256 levels of a colour channel, so narrow dips in
    // contrast are sampled too. 4.5 is the WCAG AA minimum for normal text.
    for (int i = 0; i <= 1000; ++i) {
        const rgb_color fill = Viridis(i / 1000.0);
        EXPECT_GE(ContrastRatio(TextColorOn(fill), fill), 4.5) << i;
    }
    for (int32 i = 0; i < QUALITATIVE_COUNT; ++i)
        EXPECT_GE(ContrastRatio(TextColorOn(Qualitative(i)), Qualitative(i)), 4.5) << i;
    // The ink is chosen for the fill but measured against the hatch colour, since letters can lie
    // on both.
    EXPECT_GE(ContrastRatio(TextColorOn(NO_VALUE_FILL), NO_VALUE_HATCH), 4.5);
    // And on every cell of every kind of map, as drawn.
    auto model = std::make_unique<MapModel>();
    for (MapShown shown : {MapShown::Property, MapShown::Family, MapShown::Block, MapShown::State}) {
        // The property matters only to the property map; the other kinds run once, with index 0.
        for (int32 property = 0; property < (shown == MapShown::Property ? PROPERTY_COUNT : 1); ++property) {
            for (bool log : {false, true}) {
                BuildMap(MapChart{shown, PlotPropertyIndex(property), log}, *model);
                for (const MapCell& cell : model->cells)
                    EXPECT_GE(ContrastRatio(cell.ink, cell.fill), 4.5) << cell.z;
            }
        }
    }
}

TEST(MapModel, LogScaleHatchesAndCountsValuesAtOrBelowZero)
{
    auto model = std::make_unique<MapModel>();
    BuildMap(MapChart{MapShown::Property, COHERENT_SCATTERING_LENGTH, true}, *model);
    int32 notPositive = 0;
    for (const MapCell& cell : model->cells)
        notPositive += cell.hatched && cell.value != MISSING_VALUE ? 1 : 0;
    // This has to stop the test on failure, because entries[1] is read next.
    ASSERT_EQ(model->entries.size(), 2u);
    EXPECT_EQ(model->entries[1].count, notPositive);
    // Without this, a count of 0 on both sides would pass the comparison above.
    EXPECT_GT(notPositive, 0);
    EXPECT_TRUE(model->cells[0].hatched); // hydrogen: -0.374
    EXPECT_EQ(model->cells[0].description, "Hydrogen (H, Z 1): neutron coherent scatter. length -0.374 10^-12 cm, "
                                           "<= 0, not on a log scale");
}

} // namespace
