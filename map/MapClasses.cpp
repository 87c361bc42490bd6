// MapClasses: families from the category codes, blocks from the table's layout, states from
// the melting and boiling points.
#include "MapClasses.h"

#include "TableLayout.h"

#include <algorithm>

namespace {
constexpr int32 CARBON = 6;
constexpr int32 HELIUM = 2;
constexpr int32 LAST_S_COLUMN = 1;
constexpr int32 FIRST_P_COLUMN = 12;
constexpr int32 FIRST_F_ROW = 7;

bool Known(float value) { return value != MISSING_VALUE; }
} // namespace

// Codes outside the range fall into the first or last family, so the result can index arrays of
// FAMILY_COUNT entries.
int32 FamilyOf(const ElementData& element) { return std::clamp<int32>(element.category, 0, FAMILY_COUNT - 1); }

Block BlockOf(int32 z)
{
    int32 row = 0;
    int32 column = 0;
    TableLayout::Locate(z, &row, &column);
    // Tested before the columns, because in these rows the column says nothing about the block.
    if (row >= FIRST_F_ROW)
        return Block::F;
    // Helium is named here because its column alone would make it p.
    if (column <= LAST_S_COLUMN || z == HELIUM)
        return Block::S;
    return column >= FIRST_P_COLUMN ? Block::P : Block::D;
}

bool Sublimes(const ElementData& element)
{
    if (element.atomicNumber == CARBON)
        return true;
    // Both points must be known, or the marker for a missing value would be compared as a
    // temperature.
    return Known(element.meltingPoint) && Known(element.boilingPoint) && element.boilingPoint < element.meltingPoint;
}

double SublimationPoint(const ElementData& element)
{
    // With one point missing the other decides; with both missing the result is MISSING_VALUE,
    // which StateAt checks for.
    if (!Known(element.boilingPoint))
        return element.meltingPoint;
    if (!Known(element.meltingPoint))
        return element.boilingPoint;
    return std::min(element.meltingPoint, element.boilingPoint);
}

MatterState StateAt(const ElementData& element, double kelvin)
{
    if (Sublimes(element)) {
        const double point = SublimationPoint(element);
        if (point == MISSING_VALUE)
            return MatterState::Unknown;
        // At exactly this point the element is already gas, whereas at exactly its boiling point a
        // melting element is still liquid.
        return kelvin < point ? MatterState::Solid : MatterState::Gas;
    }
    if (!Known(element.meltingPoint))
        return MatterState::Unknown;
    if (kelvin < element.meltingPoint)
        return MatterState::Solid;
    // Above the melting point, liquid and gas can't be told apart without a boiling point.
    if (!Known(element.boilingPoint))
        return MatterState::Unknown;
    return kelvin <= element.boilingPoint ? MatterState::Liquid : MatterState::Gas;
}
