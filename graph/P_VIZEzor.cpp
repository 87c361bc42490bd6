// P_VIZEzor: series, ranges and drawing of the property plot.
#include "P_VIZEzor.h"

#include "BAlert.h"
#include "BBitmap.h"
#include "BMessage.h"
#include "BScreen.h"
#include "BitmapDevice.h"
#include "ElementData.h"
#include "ImageExport.h"
#include "PlotDevice.h"
#include "PlotTable.h"
#include "PropertyTable.h"
#include "VectorDevice.h"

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

double Log10(double v) { return std::log(v) / std::log(10.0); }
} // namespace

P_VIZEzor::P_VIZEzor(BRect frame) : P_VIZEzor(frame, BScreen().PixelRatio()) {}

P_VIZEzor::P_VIZEzor(BRect frame, float pixelRatio) : VIZEzor(frame, nullptr, B_FOLLOW_ALL, B_WILL_DRAW, pixelRatio)
{
    SetPenColor(LABEL_COLOR);
    plvpor(0.15, 0.85, 0.1, 0.9);
    KeepViewport();
    xLabel = "";
    yLabel = "";
    title = "Choose a property to plot...";
    pllab(xLabel, yLabel, title);
    SetAccessibleName("Property plot");
    Describe();
}

void P_VIZEzor::KeepViewport()
{
    const PLState& state = State();
    pictureViewport[0] = state.viewportNdcXMin;
    pictureViewport[1] = state.viewportNdcXMax;
    pictureViewport[2] = state.viewportNdcYMin;
    pictureViewport[3] = state.viewportNdcYMax;
}

void P_VIZEzor::SetPenColor(rgb_color color) { Device()->SetColor(color); }

void P_VIZEzor::MessageReceived(BMessage* message)
{
    const int32 n = PropertyIndexOf(message->what);
    if (n >= 0) {
        propertyCode = message->what;
        yLabel = PROPERTY_TABLE[n].axisLabel;
        YRange(message->what, yMin, yMax, pointCount, xValues, yValues);
    }
    UpdateDraw();
}

double P_VIZEzor::ElementValue(uint32 code, int32 index)
{
    const int32 n = PropertyIndexOf(code);
    if (n < 0 || index < 0 || index >= ELEMENT_COUNT)
        return 0.0;
    return PROPERTY_TABLE[n].value(Property[index]);
}

void P_VIZEzor::YRange(uint32 code, float& yMin, float& yMax, int32& count, std::vector<double>& xs,
                       std::vector<double>& ys)
{
    xs.clear();
    ys.clear();
    yMin = 1e37f;
    yMax = -1e37f;
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const double v = ElementValue(code, i);
        if (v == MISSING_VALUE)
            continue;
        yMin = std::min(yMin, float(v));
        yMax = std::max(yMax, float(v));
        xs.push_back(double(Property[i].atomicNumber));
        ys.push_back(v);
    }
    count = int32(xs.size());
}

void P_VIZEzor::Erase() { Device()->Erase(); }

void P_VIZEzor::UpdateDraw()
{
    KeepViewport();
    plotted = true;
    marks.clear();
    // The whole picture under one hold of the lock: each stroke's own lock is then a re-entry.
    offscreenBitmap->Lock();
    DrawSeries();
    offscreenBitmap->Unlock();
    Describe();
    Invalidate();
}

void P_VIZEzor::DrawPicture()
{
    // The subpage is the whole device, so the viewport's fractions are its device units.
    plvpor(pictureViewport[0], pictureViewport[1], pictureViewport[2], pictureViewport[3]);
    if (!plotted) {
        Erase();
        SetPenColor(LABEL_COLOR);
        pllab(xLabel, yLabel, title);
        return;
    }
    DrawSeries();
    for (const Mark& mark : marks)
        DrawMark(mark.code, mark.z);
}

void P_VIZEzor::DrawSeries()
{
    xLabel = "Atomic number Z";
    title = "";
    Erase();
    SetPenColor(LABEL_COLOR);
    pllab(xLabel, yLabel, title);
    SetPenColor(BOX_COLOR);
    if (!logScale) {
        const double d = 0.2 * (yMax - yMin);
        yAxisFrom = yMin - d;
        yAxisTo = yMax + d;
        plenv(xMin, xMax, yMin - d, yMax + d, 0, AXIS_LINEAR);
        SetPenColor(POINT_COLOR);
        plpoin(pointCount, xValues.data(), yValues.data(), POINT_MARKER);
    } else {
        double smallest = 1e37;
        for (double v : yValues) {
            if (v > 0 && v < smallest)
                smallest = v;
        }
        int lower = 40;
        while (lower > Log10(smallest))
            --lower;
        int upper = -40;
        while (upper < Log10(yMax))
            ++upper;
        yAxisFrom = std::pow(10.0, lower);
        yAxisTo = std::pow(10.0, upper);
        plenv(xMin, xMax, lower, upper, 0, AXIS_LOG_Y);
        for (size_t i = 0; i < yValues.size(); ++i) {
            if (yValues[i] <= 0)
                continue;
            SetPenColor(POINT_COLOR);
            const double y = Log10(yValues[i]);
            plpoin(1, &xValues[i], &y, POINT_MARKER);
        }
    }
}

void P_VIZEzor::DisplayProperty(uint32 code, int32 z)
{
    if (z < 1 || z > ELEMENT_COUNT)
        return;
    // Only a mark that shows is kept: the table export says which elements are marked.
    if (DrawMark(code, z))
        marks.push_back({code, z});
    Describe();
    Invalidate();
}

bool P_VIZEzor::HasHeight(uint32 code, int32 z, bool logScale)
{
    const double y = ElementValue(code, z - 1);
    return y != MISSING_VALUE && (!logScale || y > 0);
}

bool P_VIZEzor::DrawMark(uint32 code, int32 z)
{
    if (!HasHeight(code, z, logScale))
        return false;
    const double x = double(Property[z - 1].atomicNumber);
    double y = ElementValue(code, z - 1);
    if (logScale)
        y = Log10(y);
    SetPenColor(MARK_COLOR);
    plpoin(1, &x, &y, MARK_MARKER);
    pljoin(xMin, y, 0.91 * xMax, y);
    plptex(0.98 * xMax, y, 0, 0, 1.0, Property[z - 1].symbol);
    return true;
}

std::string P_VIZEzor::Description() const
{
    std::string text = title.String();
    const int32 n = PropertyIndexOf(propertyCode);
    if (n < 0)
        return text;
    if (!text.empty())
        text += ". ";
    char axes[160];
    std::snprintf(axes, sizeof axes, "Y axis %s from %g to %g; X axis, %s, from %g to %g. ",
                  logScale ? "logarithmic" : "linear", yAxisFrom, yAxisTo, xLabel.String(), double(xMin), double(xMax));
    text += std::string("Property: ") + PROPERTY_TABLE[n].menuLabel + ". " + axes;
    text += std::to_string(pointCount) + " points.";
    for (size_t i = 0; i < marks.size(); ++i)
        text += std::string(i == 0 ? " Marked: " : ", ") + Property[marks[i].z - 1].symbol;
    if (!marks.empty())
        text += ".";
    return text;
}

void P_VIZEzor::SaveImage(BMessage* message)
{
    SaveRequest request;
    if (!ReadSaveRequest(message, &request)) {
        ShowRefusedRequestAlert();
        return;
    }
    // Without its font the plot is a frame without points or labels; a table needs none.
    if (!HasFont() && request.format != B_CSV_FORMAT) {
        const std::string why = BPLCore::FontSetFault(0);
        ShowInfoAlert(("Could not save the image.\n" + (why.empty() ? "the stroke font did not load" : why)).c_str());
        return;
    }
    SaveWithAlerts(request,
                   [&](BPositionIO* out) { return WritePlot(request.translator, request.format, request.scale, out); });
}

status_t P_VIZEzor::WritePlot(translator_id translator, uint32 format, int32 scale, BPositionIO* out)
{
    if (format == B_SVG_FORMAT || format == B_PDF_FORMAT) {
        const BRect bounds = SurfaceBounds(1);
        VectorDevice image(bounds.IntegerWidth() + 1, bounds.IntegerHeight() + 1, State().pixelsPerMmX / PixelRatio());
        Render(image, 1);
        return WriteBytes(out, format == B_SVG_FORMAT ? image.Svg() : image.Pdf());
    }
    if (format == B_CSV_FORMAT)
        return WriteBytes(out, PlotTableCsv(*this));
    // What is on screen is saved as it is; any other scale is drawn again at its resolution.
    if (float(scale) == PixelRatio())
        return EncodeBitmap(offscreenBitmap, translator, format, out);
    BitmapDevice surface(SurfaceBounds(scale), LineWidth(scale));
    Render(surface, scale);
    return EncodeBitmap(surface.Bitmap(), translator, format, out);
}
