// P_VIZEzor: the property plot on screen: it keeps its PlotChart and a bitmap drawn from it.
#pragma once

#include "PlotChart.h"
#include "VIZEzor.h"

#include <string>
#include <vector>

class P_VIZEzor : public VIZEzor {
public:
    // Drawn at the screen's pixel ratio.
    explicit P_VIZEzor(BRect frame);
    P_VIZEzor(BRect frame, float pixelRatio);

    // A property code sets up and draws that property; any other message redraws the plot.
    void MessageReceived(BMessage* message) override;
    // Redraws the plot from scratch, without marks.
    void UpdateDraw();
    // Chooses a linear or logarithmic Y axis and redraws.
    void SetLogScale(bool logScale);
    bool LogScale() const { return chart.logScale; }
    // Marks element z on the current plot, when it has a height there; the code must be the
    // plotted property's.
    void DisplayProperty(uint32 code, int32 z);

    // What the plot shows, to draw it elsewhere: at scale 1, as every export starts from.
    PlotChart Chart() const;
    // Whether a property has been chosen.
    bool HasProperty() const { return chart.property != NO_PROPERTY; }
    // Whether the plot drawn now is the first of the session (see PlotChart::firstPlot).
    bool FirstPlot() const { return chart.firstPlot; }

    // ---- the readout of the points ----
    // The element whose point is nearest to where (view coordinates), within READOUT_RADIUS
    // view pixels; 0 for none.
    int32 NearestPoint(BPoint where) const;
    // Where element z's point is shown, in view coordinates; false when it is not plotted.
    bool PointPlace(int32 z, BPoint* where) const;
    // The point chosen by Left and Right, 0 for none.
    int32 SelectedPoint() const { return selected; }
    std::string ToolTipFor(BPoint where, BRect* area) const override;
    // A click on a point opens its element's info window, as its table button does.
    void MouseDown(BPoint where) override;
    // Left and Right step through the plotted points in Z order and read each out; Enter
    // opens the one read out.
    void KeyDown(const char* bytes, int32 numBytes) override;
    static constexpr float READOUT_RADIUS = 5;

    // The value of the property for the element at table index; 0.0 for an unknown code.
    static double ElementValue(uint32 code, int32 index);
    // Whether element z has a height on the plot of that property: a value, and on a log axis
    // a positive one. An element without one gets no mark rather than one at a false height.
    static bool HasHeight(uint32 code, int32 z, bool logScale);
    // Collects the series of the property and its range.
    static void YRange(uint32 code, float& yMin, float& yMax, int32& count, std::vector<double>& xs,
                       std::vector<double>& ys);

    // The code of the property plotted, or 0 before the first choice.
    uint32 PropertyCode() const;
    // The Y-axis label as handed to pllab, text escapes included.
    const char* YLabel() const;
    float YMin() const { return series.yMin; }
    float YMax() const { return series.yMax; }
    int32 PointCount() const { return int32(series.xs.size()); }
    const std::vector<double>& XValues() const { return series.xs; }
    const std::vector<double>& YValues() const { return series.ys; }
    // The plot in words, for assistive technology: title, property, axes, points and marks.
    std::string Description() const { return description + DescribeMarks(chart.marks); }
    // The marked elements' atomic numbers, in the order marked.
    const std::vector<int32>& Marks() const { return chart.marks; }

protected:
    void DrawPicture() override;

private:
    void Describe();
    // The elements whose points show, in Z order.
    std::vector<int32> ShownPoints() const;
    void Select(int32 z);
    void OpenElement(int32 z);

    PlotChart chart;
    PlotSeries series = SeriesOf(NO_PROPERTY);
    bool drawnOnce = false; // UpdateDraw has run: the invitation is gone
    // The description without its marks, which each mark extends.
    std::string description;
    std::string marksDescribed;
    int32 selected = 0;
};
