// PlotChart: series, layout and drawing of the property plot, from the value alone.
#include "PlotChart.h"

#include "ElementData.h"
#include "PlotCanvas.h"
#include "PlotDevice.h"
#include "PlotTable.h"
#include "Translation.h"
#include "ValueInLanguage.h"
#include "ValueText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr rgb_color LABEL_COLOR = {150, 150, 150, 0};
constexpr rgb_color BOX_COLOR = {0, 0, 255, 0};
constexpr rgb_color POINT_COLOR = {255, 0, 0, 0};
constexpr rgb_color MARK_COLOR = {0, 130, 255, 0};
constexpr int POINT_MARKER = 0;
constexpr int MARK_MARKER = 9;
constexpr int AXIS_LINEAR = 0;
constexpr int AXIS_LOG_Y = 20;
constexpr int STANDARD_VIEWPORT = 0; // plenv's justification: the standard viewport

// The viewport the window's plot begins with, in normalised device units (the subpage is the
// whole device): its first labels are placed against it.
constexpr double INITIAL_VIEWPORT_X_MIN = 0.15;
constexpr double INITIAL_VIEWPORT_X_MAX = 0.85;
constexpr double INITIAL_VIEWPORT_Y_MIN = 0.1;
constexpr double INITIAL_VIEWPORT_Y_MAX = 0.9;
// The X axis: Z from a little below hydrogen to a little beyond the heaviest element.
constexpr double X_AXIS_FROM = -5;
constexpr double X_AXIS_TO = 125;
// A linear Y axis reaches this fraction of the values' range beyond them on both sides.
constexpr double RANGE_MARGIN = 0.2;
// A mark's guide line runs from the left of the box to this fraction of X_AXIS_TO, and its
// symbol ends at the second fraction, right-justified, just inside the box.
constexpr double MARK_LINE_END = 0.91;
constexpr double MARK_LABEL_END = 0.98;
constexpr double RIGHT_JUSTIFIED = 1.0;
// Starts of the searches for the smallest and largest values: beyond any value of the table.
constexpr float ABOVE_ANY_VALUE = 1e37f;
// A log axis spans whole decades; the searches for them start this far out.
constexpr int DECADE_SEARCH_LIMIT = 40;

constexpr const char* X_LABEL = TRANSLATE_MARK("P_VIZEzor", "Atomic number Z");
constexpr const char* INVITATION = TRANSLATE_MARK("P_VIZEzor", "Choose a property to plot...");

// The decimal logarithm as the quotient of natural ones, as the plot has always computed it:
// std::log10 rounds differently in the last bit for some values, which moves points by a pixel.
double Log10(double v) { return std::log(v) / std::log(10.0); }

void SetColor(PlotCanvas& canvas, rgb_color color) { canvas.Device()->SetColor(color); }

} // namespace

double ElementValue(int32 property, int32 z)
{
    if (property < 0 || property >= PROPERTY_COUNT || z < 1 || z > ELEMENT_COUNT)
        return MISSING_VALUE;
    return PROPERTY_TABLE[property].value(Property[z - 1]);
}

bool HasHeight(int32 property, int32 z, bool logScale)
{
    const double y = ElementValue(property, z);
    return y != MISSING_VALUE && (!logScale || y > 0);
}

PlotSeries SeriesOf(int32 property)
{
    PlotSeries series;
    if (property == NO_PROPERTY) {
        series.yMin = EMPTY_RANGE_MIN;
        series.yMax = EMPTY_RANGE_MAX;
        return series;
    }
    series.yMin = ABOVE_ANY_VALUE;
    series.yMax = -ABOVE_ANY_VALUE;
    for (int32 z = 1; z <= ELEMENT_COUNT; ++z) {
        const double v = ElementValue(property, z);
        if (v == MISSING_VALUE)
            continue;
        series.yMin = std::min(series.yMin, float(v));
        series.yMax = std::max(series.yMax, float(v));
        series.xs.push_back(double(Property[z - 1].atomicNumber));
        series.ys.push_back(v);
    }
    return series;
}

namespace {

PlotLayout LayoutOf(const PlotChart& chart, const PlotSeries& series)
{
    PlotLayout layout;
    layout.xMin = X_AXIS_FROM;
    layout.xMax = X_AXIS_TO;
    layout.pointCount = int32(series.xs.size());
    if (!chart.logScale) {
        const double d = RANGE_MARGIN * (series.yMax - series.yMin);
        layout.worldYMin = layout.yAxisFrom = series.yMin - d;
        layout.worldYMax = layout.yAxisTo = series.yMax + d;
        return layout;
    }
    double smallest = ABOVE_ANY_VALUE;
    for (double v : series.ys) {
        if (v > 0 && v < smallest)
            smallest = v;
        if (v <= 0)
            ++layout.hiddenCount;
    }
    int lower = DECADE_SEARCH_LIMIT;
    while (lower > Log10(smallest))
        --lower;
    int upper = -DECADE_SEARCH_LIMIT;
    while (upper < Log10(series.yMax))
        ++upper;
    layout.worldYMin = lower;
    layout.worldYMax = upper;
    layout.yAxisFrom = std::pow(10.0, lower);
    layout.yAxisTo = std::pow(10.0, upper);
    return layout;
}

} // namespace

PlotLayout LayoutOf(const PlotChart& chart) { return LayoutOf(chart, SeriesOf(chart.property)); }

double PlotHeight(const PlotChart& chart, double value) { return chart.logScale ? Log10(value) : value; }

void DrawPlot(const PlotChart& chart, PlotCanvas& canvas)
{
    const bool invitation = chart.property == NO_PROPERTY && !chart.emptyBox;
    if (chart.firstPlot || invitation)
        canvas.plvpor(INITIAL_VIEWPORT_X_MIN, INITIAL_VIEWPORT_X_MAX, INITIAL_VIEWPORT_Y_MIN, INITIAL_VIEWPORT_Y_MAX);
    else
        canvas.plvsta();
    canvas.Device()->Erase();
    SetColor(canvas, LABEL_COLOR);
    if (invitation) {
        canvas.pllab("", "", Translate("P_VIZEzor", INVITATION));
        return;
    }
    canvas.pllab(
        Translate("P_VIZEzor", X_LABEL),
        chart.property == NO_PROPERTY ? "" : Translate("PropertyTable", PROPERTY_TABLE[chart.property].axisLabel), "");

    const PlotSeries series = SeriesOf(chart.property);
    const PlotLayout layout = LayoutOf(chart, series);
    SetColor(canvas, BOX_COLOR);
    canvas.plenv(layout.xMin, layout.xMax, layout.worldYMin, layout.worldYMax, STANDARD_VIEWPORT,
                 chart.logScale ? AXIS_LOG_Y : AXIS_LINEAR);
    SetColor(canvas, POINT_COLOR);
    if (!chart.logScale) {
        canvas.plpoin(int(series.xs.size()), series.xs.data(), series.ys.data(), POINT_MARKER);
    } else {
        // The points a log axis can show, in one call.
        std::vector<double> xs, ys;
        for (size_t i = 0; i < series.ys.size(); ++i) {
            if (series.ys[i] <= 0)
                continue;
            xs.push_back(series.xs[i]);
            ys.push_back(Log10(series.ys[i]));
        }
        canvas.plpoin(int(xs.size()), xs.data(), ys.data(), POINT_MARKER);
    }
    for (int32 z : chart.marks)
        DrawMark(chart, z, canvas);
}

void DrawMark(const PlotChart& chart, int32 z, PlotCanvas& canvas)
{
    if (!HasHeight(chart.property, z, chart.logScale))
        return;
    const double x = double(Property[z - 1].atomicNumber);
    const double y = PlotHeight(chart, ElementValue(chart.property, z));
    SetColor(canvas, MARK_COLOR);
    canvas.plpoin(1, &x, &y, MARK_MARKER);
    canvas.pljoin(X_AXIS_FROM, y, MARK_LINE_END * X_AXIS_TO, y);
    canvas.plptex(MARK_LABEL_END * X_AXIS_TO, y, 0, 0, RIGHT_JUSTIFIED, Property[z - 1].symbol);
}

void DrawPlot(const PlotChart& chart, PlotDevice& device)
{
    // One core per thread for every picture drawn so: the fonts are read once, and the state
    // is set up afresh for each.
    static thread_local PlotCanvas canvas;
    canvas.SetUp(device, chart.geometry, chart.scale, PlotCanvas::FontLoading::Load);
    DrawPlot(chart, canvas);
    canvas.SetDevice(nullptr);
}

std::string PointReadout(int32 property, int32 z)
{
    if (property < 0 || property >= PROPERTY_COUNT || z < 1 || z > ELEMENT_COUNT)
        return "";
    const ElementData& element = Property[z - 1];
    return FormatText(Translate("P_VIZEzor", "%1 (%2), Z %3\n%4: %5"),
                      {element.name, element.symbol, std::to_string(z),
                       Translate("PropertyTable", PROPERTY_TABLE[property].menuLabel),
                       ValueInLanguage(ValueText(element, PROPERTY_TABLE[property].field))});
}

std::string HiddenValuesText(int32 count)
{
    if (count <= 0)
        return "";
    return FormatText(count == 1 ? Translate("P_VIZEzor", "%1 value ≤ 0 not shown")
                                 : Translate("P_VIZEzor", "%1 values ≤ 0 not shown"),
                      {std::to_string(count)});
}

std::string DescribeMarks(const std::vector<int32>& marks)
{
    std::string symbols;
    for (size_t i = 0; i < marks.size(); ++i)
        symbols += std::string(i == 0 ? "" : ", ") + Property[marks[i] - 1].symbol;
    return marks.empty() ? std::string() : FormatText(Translate("P_VIZEzor", " Marked: %1."), {symbols});
}

std::string DescribePlot(const PlotChart& chart)
{
    if (chart.property == NO_PROPERTY)
        return chart.emptyBox ? "" : INVITATION;
    const PlotLayout layout = LayoutOf(chart);
    const auto number = [](double value) {
        char printed[32];
        std::snprintf(printed, sizeof printed, "%g", value);
        return std::string(printed);
    };
    std::string text = FormatText(Translate("P_VIZEzor", "Property: %1. "),
                                  {Translate("PropertyTable", PROPERTY_TABLE[chart.property].menuLabel)});
    text += FormatText(Translate("P_VIZEzor", "Y axis %1 from %2 to %3; X axis, %4, from %5 to %6. "),
                       {chart.logScale ? Translate("P_VIZEzor", "logarithmic") : Translate("P_VIZEzor", "linear"),
                        number(layout.yAxisFrom), number(layout.yAxisTo), Translate("P_VIZEzor", X_LABEL),
                        number(layout.xMin), number(layout.xMax)});
    text += FormatText(Translate("P_VIZEzor", "%1 points."), {std::to_string(layout.pointCount)});
    if (layout.hiddenCount > 0)
        text += " " + HiddenValuesText(layout.hiddenCount) + ".";
    return text + DescribeMarks(chart.marks);
}

void PlotFigure::Draw(PlotDevice& device, double scale) const
{
    PlotChart scaled = chart;
    scaled.scale = scale;
    DrawPlot(scaled, device);
}

std::string PlotFigure::CsvRows() const { return PlotTableCsv(chart); }

std::string PlotFigure::DrawFault() const { return BPLCore::FontSetFault(0); }
