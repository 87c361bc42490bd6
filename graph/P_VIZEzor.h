// P_VIZEzor: the property plot, one of 21 element properties against Z, with element marks.
#pragma once

#include "BString.h"
#include "VIZEzor.h"

#include <vector>

class P_VIZEzor : public VIZEzor {
public:
    explicit P_VIZEzor(BRect frame);

    // A property code sets up and draws that property; any other message redraws the plot.
    void MessageReceived(BMessage* message) override;
    // Erases the bitmap and draws labels, axes and the points of the current series.
    void UpdateDraw();
    // Marks element z on the current plot of the property with that code.
    void DisplayProperty(uint32 code, int32 z);
    // The value of the property for the element at table index; 0.0 for an unknown code.
    static double ElementValue(uint32 code, int32 index);
    // Collects the series of the property and its range.
    static void YRange(uint32 code, float& yMin, float& yMax, int32& count, std::vector<double>& xs,
                       std::vector<double>& ys);
    // Writes the bitmap to the file that a save panel's confirmation names.
    void SaveImage(BMessage* message);

    bool logScale = false;

    // The Y-axis label as handed to pllab, text escapes included.
    const char* YLabel() const { return yLabel.String(); }
    float YMin() const { return yMin; }
    float YMax() const { return yMax; }
    int32 PointCount() const { return pointCount; }
    const std::vector<double>& XValues() const { return xValues; }
    const std::vector<double>& YValues() const { return yValues; }

private:
    void SetPenColor(rgb_color color);
    void Erase();

    BString xLabel;
    BString yLabel;
    BString title;
    float xMin = -5;
    float xMax = 125;
    float yMin = 1;
    float yMax = 100;
    int32 pointCount = 0;
    std::vector<double> xValues;
    std::vector<double> yValues;
};
