// MapModel: colours from the classes or from the value's place on the scale, texts in words.
#include "MapModel.h"

#include "ElementData.h"
#include "MapClasses.h"
#include "MapColors.h"
#include "MapTexts.h"
#include "PlotChart.h"
#include "PlotTable.h"
#include "TableLayout.h"
#include "Translation.h"
#include "ValueInLanguage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

using MapTexts::Tr;

// Which colour of the qualitative set each class takes.
constexpr int32 FAMILY_COLORS[FAMILY_COUNT] = {6, 1, 2, 3, 5, 4, 0, 7};
// Indexed by the value of Block, so the order must stay s, p, d, f.
constexpr int32 BLOCK_COLORS[BLOCK_COUNT] = {1, 3, 2, 7};
// A negative entry must not reach Qualitative, which would clamp it to 0 and give black.
constexpr int32 STATE_COLORS[STATE_COUNT] = {5, 6, 4, -1}; // unknown: hatched grey

std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "Iron (Fe, Z 26)", the element as every description begins.
std::string ElementWords(const ElementData& element)
{
    return std::string(element.name) + " (" + element.symbol + ", Z " + std::to_string(element.atomicNumber) + ")";
}

// The names of the classes shown, as written.
const char* const* ClassNames(MapShown shown)
{
    return shown == MapShown::Family  ? MapTexts::FAMILY_NAMES
           : shown == MapShown::Block ? MapTexts::BLOCK_NAMES
                                      : MapTexts::STATE_NAMES;
}

// Sets the cell's fill by the same rule as the legend entries in BuildClasses, so that a cell and
// its entry look alike.
void ClassCell(MapCell& cell, int32 index, int32 colorIndex)
{
    cell.classIndex = index;
    cell.hatched = colorIndex < 0;
    cell.fill = cell.hatched ? NO_VALUE_FILL : Qualitative(colorIndex);
}

// Picks names, colours and count for the chosen classes, makes one legend entry per class, then
// sorts each element into its class and counts it there. The three arrays share one index, the
// class's enum or family number.
void BuildClasses(const MapChart& chart, MapModel& model)
{
    const char* const* names = nullptr;
    const int32* colors = nullptr;
    int32 count = 0;
    switch (chart.shown) {
    case MapShown::Family:
        names = MapTexts::FAMILY_NAMES, colors = FAMILY_COLORS, count = FAMILY_COUNT;
        model.heading = Tr(MapTexts::FAMILY_HEADING);
        break;
    case MapShown::Block:
        names = MapTexts::BLOCK_NAMES, colors = BLOCK_COLORS, count = BLOCK_COUNT;
        model.heading = Tr(MapTexts::BLOCK_HEADING);
        break;
    default:
        names = MapTexts::STATE_NAMES, colors = STATE_COLORS, count = STATE_COUNT;
        model.heading = FormatText(Tr(MapTexts::STATE_HEADING), {Printed("%g", chart.temperature)});
        break;
    }
    // Entry i belongs to class i, which the counting below relies on. This holds because BuildMap
    // has emptied the list beforehand.
    for (int32 i = 0; i < count; ++i)
        model.entries.push_back(
            {Tr(names[i]), colors[i] < 0 ? NO_VALUE_FILL : Qualitative(colors[i]), 0, colors[i] < 0});

    int32 sublimating = 0;
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const ElementData& element = Property[i];
        MapCell& cell = model.cells[i];
        int32 index = 0;
        std::string words;
        if (chart.shown == MapShown::Family) {
            index = FamilyOf(element);
        } else if (chart.shown == MapShown::Block) {
            index = int32(BlockOf(element.atomicNumber));
        } else {
            index = int32(StateAt(element, chart.temperature));
            // Does not depend on the temperature: the mark stays on the cell whether the element
            // is solid or gas at the moment.
            cell.sublimes = Sublimes(element);
            sublimating += cell.sublimes ? 1 : 0;
        }
        // An element of unknown state has index 3, whose colour is -1, so its cell is hatched.
        ClassCell(cell, index, colors[index]);
        ++model.entries[size_t(index)].count;
        cell.description = ElementWords(element) + ": " + Tr(names[index]);
        if (chart.shown == MapShown::State) {
            cell.description += FormatText(Tr(MapTexts::AT_TEMPERATURE), {Printed("%g", chart.temperature)});
            if (cell.sublimes)
                cell.description +=
                    FormatText(Tr(MapTexts::SUBLIMES_AT), {Printed("%g", double(SublimationPoint(element)))});
        }
    }
    // Added after the loop, when its count is known and where it can't shift the class entries.
    // The elements counted here are counted under their state as well.
    if (chart.shown == MapShown::State)
        model.entries.push_back({Tr(MapTexts::SUBLIMES), {255, 255, 255, 255}, sublimating, false, true});
}

// Goes over the elements twice: first to find the range of the values, then to place each value on
// it as a colour. Both passes must skip the same elements, or a value could fall outside the
// range.
void BuildValues(const MapChart& chart, MapModel& model)
{
    const PlotProperty& property = PROPERTY_TABLE[chart.property];
    model.heading = Translate("PropertyTable", property.axisLabel);
    // The unit brings its own leading space, so a property without one leaves no trailing blank in
    // the descriptions.
    const std::string unit = *property.unit ? std::string(" ") + Translate("ValueText", property.unit) : std::string();

    // The scale's range: over all values, or over the positive ones on a log scale.
    double low = 1e300;
    // The limits start crossed, so the first usable value replaces both; if they are still crossed
    // after the loop, there was none.
    double high = -1e300;
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const double v = ElementValue(chart.property, i + 1);
        if (v == MISSING_VALUE || (chart.logScale && v <= 0))
            continue;
        // On a log scale the range is held in exponents: values from 0.01 to 1000 give -2 to 3.
        // The colour bar gets its window in this form too.
        const double x = chart.logScale ? std::log10(v) : v;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    if (low > high)
        low = 0, high = 1;
    // With a single distinct value the range is widened by 0.5 either way, so 20 gives 19.5 to
    // 20.5 and the middle colour. Without this the division below would be by zero.
    if (low == high)
        low -= 0.5, high += 0.5;
    model.scaleFrom = low;
    model.scaleTo = high;

    // Both entries are copied into the model only after the loop, when their counts are complete.
    MapLegendEntry missing{Tr(MapTexts::NO_VALUE_LEGEND), NO_VALUE_FILL, 0, true};
    MapLegendEntry notPositive{Tr(MapTexts::NOT_ON_LOG_SCALE_LEGEND), NO_VALUE_FILL, 0, true};
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const ElementData& element = Property[i];
        MapCell& cell = model.cells[i];
        const double v = ElementValue(chart.property, i + 1);
        cell.value = v;
        cell.description = ElementWords(element) + ": " + Translate("PropertyTable", property.menuLabel) + " ";
        // Must come before the log test, so that a missing value is counted as missing, not as one
        // that the log scale can't show.
        if (v == MISSING_VALUE) {
            cell.hatched = true;
            cell.fill = NO_VALUE_FILL;
            cell.valueText = Tr(MapTexts::NO_VALUE);
            cell.description += Tr(MapTexts::NO_VALUE);
            ++missing.count;
            continue;
        }
        // Set before the log test: a cell that is hatched for being zero or negative still shows
        // its number.
        cell.valueText = ShortNumber(v);
        cell.description += Printed("%g", v) + unit;
        if (chart.logScale && v <= 0) {
            cell.hatched = true;
            cell.fill = NO_VALUE_FILL;
            cell.description += std::string(", ") + Tr(MapTexts::NOT_ON_LOG_SCALE);
            ++notPositive.count;
            continue;
        }
        const double x = chart.logScale ? std::log10(v) : v;
        // Gives 0 at the lowest value and 1 at the highest. On a log scale from 1 to 1000 the
        // range is 0 to 3, so 10 lands at 1/3.
        cell.fill = Viridis((x - low) / (high - low));
    }
    model.entries.push_back(missing);
    // On a log scale this entry appears even when its count is 0.
    if (chart.logScale)
        model.entries.push_back(notPositive);
}

} // namespace

std::string ShortNumber(double value)
{
    const double size = std::fabs(value);
    std::string text;
    if (size == 0)
        text = "0";
    else if (size >= 1e4 || size < 1e-3) {
        // Mantissa and exponent without '+' and leading zeros: 2.5e5, 1.2e-4.
        const int exponent = int(std::floor(std::log10(size)));
        // Divides the signed value, so the minus sign survives although the exponent comes from
        // the absolute value. For 250000 the logarithm is about 5.4, the exponent 5 and the
        // mantissa 2.5.
        const double mantissa = value / std::pow(10.0, exponent);
        text = Printed("%.2g", mantissa) + "e" + std::to_string(exponent);
    } else if (size >= 100)
        text = Printed("%.0f", value);
    else
        text = Printed("%.3g", value);
    return text;
}

// Fills a model from the chart alone. Cells, entries and scale are reset first, so one model can
// be built again for another chart. The order matters: the builders need the reset cells, and the
// ink needs the fills they set.
void BuildMap(const MapChart& chart, MapModel& model)
{
    model.chart = chart;
    model.entries.clear();
    model.scaleFrom = 0;
    model.scaleTo = 1;
    for (int32 row = 0; row < TableLayout::ROWS; ++row) {
        for (int32 column = 0; column < TableLayout::COLUMNS; ++column) {
            // The table is walked by place, but cells are stored by atomic number: element z is at
            // z - 1.
            const int32 z = TableLayout::POSITIONS[row][column];
            if (z == TableLayout::EMPTY)
                continue;
            MapCell& cell = model.cells[z - 1];
            cell = MapCell{};
            cell.z = z;
            cell.frame = TableLayout::CellFrame(row, column);
            // Class maps leave it so; only BuildValues puts a value here.
            cell.value = MISSING_VALUE;
        }
    }
    if (chart.shown == MapShown::Property)
        BuildValues(chart, model);
    else
        BuildClasses(chart, model);
    for (MapCell& cell : model.cells)
        cell.ink = TextColorOn(cell.fill);
}

// Writes a heading line and one line per element in order of atomic number. The separator also
// picks the form: a comma means CSV, and anything else the translated table. The model must have
// been through BuildMap, which sets the z and class index read here.
std::string MapTable(const MapModel& model, char separator)
{
    // A CSV file is data and stays as written; the copied table is read, in the user's language.
    const bool csv = separator == ',';
    const auto words = [&](const char* context, const char* text) { return csv ? text : Translate(context, text); };
    const char* lineEnd = csv ? "\r\n" : "\n";
    const auto field = [&](const std::string& text) { return csv ? CsvField(text) : text; };
    const bool values = model.chart.shown == MapShown::Property;
    // Looked up for class maps too, so chart.property must be a valid index even when it isn't
    // shown.
    const PlotProperty& property = PROPERTY_TABLE[model.chart.property];
    const bool state = model.chart.shown == MapShown::State;
    const std::string shown = values  ? words("PropertyTable", property.menuLabel)
                              : state ? words("MapTexts", MapTexts::SLIDER_LABEL)
                                      : words("MapTexts", MapTexts::VALUE_COLUMN);
    std::string out;
    // One line of fields, each put in CSV form when the table is CSV.
    const auto line = [&](std::initializer_list<std::string> fields) {
        bool first = true;
        for (const std::string& text : fields) {
            if (!first)
                out += separator;
            out += field(text);
            first = false;
        }
        out += lineEnd;
    };
    line({"Z", words("MapTexts", MapTexts::SYMBOL_COLUMN), words("MapTexts", MapTexts::NAME_COLUMN), shown,
          words("MapTexts", MapTexts::UNIT_COLUMN), words("MapTexts", MapTexts::CLASS_COLUMN)});
    for (const MapCell& cell : model.cells) {
        const ElementData& element = Property[cell.z - 1];
        std::string value;
        std::string unit;
        std::string kind;
        if (values) {
            // A missing value leaves both value and unit empty, and the last column says why.
            if (cell.value != MISSING_VALUE)
                value = TableValue(model.chart.property, cell.z), unit = words("ValueText", property.unit);
            // Missing cells are hatched as well, so they have to be sorted out before hatching can
            // mean that the log scale can't show the value.
            kind = cell.value == MISSING_VALUE ? words("MapTexts", MapTexts::NO_VALUE)
                   : cell.hatched              ? words("MapTexts", MapTexts::NOT_ON_LOG_SCALE)
                                               : "";
        } else {
            kind = words("MapTexts", ClassNames(model.chart.shown)[cell.classIndex]);
            if (model.chart.shown == MapShown::State) {
                // On a state map the value column holds the chart's temperature, the same in each
                // row, and the class column the state at it.
                unit = "K";
                value = Printed("%g", model.chart.temperature);
                if (cell.sublimes)
                    kind += std::string(", ") + words("MapTexts", MapTexts::SUBLIMES);
            }
        }
        line({std::to_string(cell.z), element.symbol, element.name, value, unit, kind});
    }
    return out;
}
