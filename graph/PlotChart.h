// PlotChart: the property plot as a plain value, and the one function that draws it. The window,
// "Save graph...", the command line, the benchmarks and the tests all draw a PlotChart, so equal
// values give equal pictures everywhere.
#pragma once

#include "BPLCore.h"
#include "Figure.h"
#include "PropertyTable.h"

#include <string>
#include <vector>

class PlotCanvas;
class PlotDevice;

// No property chosen yet: the plot invites the choice.
inline constexpr int32 NO_PROPERTY = -1;

struct PlotChart {
    int32 property = NO_PROPERTY; // a PlotPropertyIndex, or NO_PROPERTY
    bool logScale = false;
    // Atomic numbers of the marked elements in the order marked; only elements that have a
    // height on this plot (see HasHeight) are kept.
    std::vector<int32> marks;
    // The picture's physical range at scale 1 and resolution: the graph window's plot.
    DeviceGeometry geometry = GRAPH_PLOT_DEVICE;
    // Device pixels per pixel of the picture: the screen's ratio, or an export's scale.
    double scale = 1;
    // The window's first plot of a session places its labels against the viewport the plot
    // began with; every later plot, and every plot from the command line, against its box.
    bool firstPlot = false;
    // Without a property: the box drawn empty (a redraw asked for before the first choice)
    // rather than the invitation to choose.
    bool emptyBox = false;

    bool operator==(const PlotChart&) const = default;
};

// The plotted points of a property: every element with a value, in increasing Z; none, over
// the range EMPTY_RANGE_MIN to EMPTY_RANGE_MAX, for NO_PROPERTY.
struct PlotSeries {
    std::vector<double> xs;
    std::vector<double> ys;
    float yMin = 0; // of all values, as the float fields hold them
    float yMax = 0;
};
PlotSeries SeriesOf(int32 property);
inline constexpr float EMPTY_RANGE_MIN = 1;
inline constexpr float EMPTY_RANGE_MAX = 100;

// Where a chart's picture puts things: the world window of the box and the Y axis it shows.
struct PlotLayout {
    double xMin = 0, xMax = 0;           // world X of the box
    double worldYMin = 0, worldYMax = 0; // world Y of the box: values, or their log10 on a log axis
    double yAxisFrom = 0, yAxisTo = 0;   // the Y axis as labelled, in the property's unit
    int32 pointCount = 0;                // elements with a value
    int32 hiddenCount = 0;               // values a log axis cannot show (<= 0)
};
PlotLayout LayoutOf(const PlotChart& chart);
// The world height of a value on the chart's axis.
double PlotHeight(const PlotChart& chart, double value);

// The value of property for element z (MISSING_VALUE when it has none, or for no property).
double ElementValue(int32 property, int32 z);
// Whether element z has a height on the plot: a value, and on a log axis a positive one.
bool HasHeight(int32 property, int32 z, bool logScale);

// Draws the whole picture of chart onto the canvas's device, which the canvas is set up for.
void DrawPlot(const PlotChart& chart, PlotCanvas& canvas);
// Draws chart at its scale onto device, a surface of SurfaceWidth x SurfaceHeight pixels, with
// a core of the thread's own that is set up afresh for each picture; threads may draw at once.
void DrawPlot(const PlotChart& chart, PlotDevice& device);
// Draws the mark of element z onto a canvas that holds chart's picture, as DrawPlot draws it.
void DrawMark(const PlotChart& chart, int32 z, PlotCanvas& canvas);

// "6 values ≤ 0 not shown": the values a log axis leaves out; "" for none.
std::string HiddenValuesText(int32 count);

// What the plot says of element z's point: "Iron (Fe), Z 26" and, on a second line, the
// property with the value as the info window gives it, "Density: 7.86 g/ccm".
std::string PointReadout(int32 property, int32 z);

// The plot in words, for assistive technology: property, axes, points, hidden values, marks.
std::string DescribePlot(const PlotChart& chart);
// The part of DescribePlot that follows the marks, such as " Marked: Fe, Au." (empty for none).
std::string DescribeMarks(const std::vector<int32>& marks);

// The property plot as a figure for the export table.
class PlotFigure : public Figure {
public:
    explicit PlotFigure(PlotChart chart) : chart(std::move(chart)) {}
    DeviceGeometry Geometry() const override { return chart.geometry; }
    void Draw(PlotDevice& device, double scale) const override;
    std::string CsvRows() const override;
    // The stroke font's fault, as the core finds it.
    std::string DrawFault() const override;
    const PlotChart& Chart() const { return chart; }

private:
    PlotChart chart;
};
