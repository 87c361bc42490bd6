// P_VIZEzor: the property plot, one of 21 element properties against Z, with element marks.
#pragma once

#include "BString.h"
#include "TranslationDefs.h"
#include "VIZEzor.h"

#include <string>
#include <vector>

class BPositionIO;

class P_VIZEzor : public VIZEzor {
public:
    // Drawn at the screen's pixel ratio.
    explicit P_VIZEzor(BRect frame);
    P_VIZEzor(BRect frame, float pixelRatio);

    // A property code sets up and draws that property; any other message redraws the plot.
    void MessageReceived(BMessage* message) override;
    // Erases the bitmap and draws labels, axes and the points of the current series.
    void UpdateDraw();
    // Marks element z on the current plot of the property with that code.
    void DisplayProperty(uint32 code, int32 z);
    // The value of the property for the element at table index; 0.0 for an unknown code.
    static double ElementValue(uint32 code, int32 index);
    // Whether element z has a height on the plot of that property: a value, and on a log axis
    // a positive one. An element without one gets no mark rather than one at a false height.
    static bool HasHeight(uint32 code, int32 z, bool logScale);
    // Collects the series of the property and its range.
    static void YRange(uint32 code, float& yMin, float& yMax, int32& count, std::vector<double>& xs,
                       std::vector<double>& ys);
    // Writes the plot to the file that a save panel's confirmation names.
    void SaveImage(BMessage* message);
    // Writes the plot into out: an image of a translator's format drawn at scale pixels per
    // view pixel, or an SVG image, a PDF document or a CSV table of the series.
    status_t WritePlot(translator_id translator, uint32 format, int32 scale, BPositionIO* out);

    bool logScale = false;

    // The code of the property plotted, or 0 before the first choice.
    uint32 PropertyCode() const { return propertyCode; }
    // The Y-axis label as handed to pllab, text escapes included.
    const char* YLabel() const { return yLabel.String(); }
    float YMin() const { return yMin; }
    float YMax() const { return yMax; }
    int32 PointCount() const { return pointCount; }
    const std::vector<double>& XValues() const { return xValues; }
    const std::vector<double>& YValues() const { return yValues; }
    // The plot in words, for assistive technology: title, property, axes, points and marks.
    std::string Description() const;

    // An element marked on the current plot, for the property with that code.
    struct Mark {
        uint32 code = 0;
        int32 z = 0;
    };
    const std::vector<Mark>& Marks() const { return marks; }

protected:
    void DrawPicture() override;

private:
    void SetPenColor(rgb_color color);
    void Erase();
    void Describe() { SetAccessibleDescription(Description().c_str()); }
    void KeepViewport();
    // Erases, then draws labels, axes and the points of the current series.
    void DrawSeries();
    // Draws the mark; false when the element has no height on the plot, which leaves it unmarked.
    bool DrawMark(uint32 code, int32 z);

    BString xLabel;
    BString yLabel;
    BString title;
    float xMin = -5;
    float xMax = 125;
    float yMin = 1;
    float yMax = 100;
    int32 pointCount = 0;
    uint32 propertyCode = 0;
    double yAxisFrom = 0; // the Y axis as drawn, in the property's unit
    double yAxisTo = 0;
    std::vector<double> xValues;
    std::vector<double> yValues;
    // What the picture on the bitmap was drawn from, so that it can be drawn again elsewhere:
    // the viewport in force when it began (in normalised device units), and the marks since.
    bool plotted = false;
    double pictureViewport[4] = {};
    std::vector<Mark> marks;
};
