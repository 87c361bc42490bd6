// P_VIZEzor: the plot's PlotSpec drawn onto the view's bitmap, and marks added to it.
#include "P_VIZEzor.h"

#include "BBitmap.h"
#include "BMessage.h"
#include "BScreen.h"
#include "ElementData.h"
#include "PropertyTable.h"

P_VIZEzor::P_VIZEzor(BRect frame) : P_VIZEzor(frame, BScreen().PixelRatio()) {}

P_VIZEzor::P_VIZEzor(BRect frame, float pixelRatio) : VIZEzor(frame, nullptr, B_FOLLOW_ALL, B_WILL_DRAW, pixelRatio)
{
    spec.geometry = Geometry();
    SetAccessibleName("Property plot");
    DrawPicture();
    Describe();
}

PlotSpec P_VIZEzor::Spec() const
{
    PlotSpec shown = spec;
    shown.scale = 1;
    return shown;
}

uint32 P_VIZEzor::PropertyCode() const
{
    return spec.property == NO_PROPERTY ? 0 : ::PropertyCode(PlotPropertyIndex(spec.property));
}

const char* P_VIZEzor::YLabel() const
{
    return spec.property == NO_PROPERTY ? "" : PROPERTY_TABLE[spec.property].axisLabel;
}

void P_VIZEzor::MessageReceived(BMessage* message)
{
    const int32 n = PropertyIndexOf(message->what);
    if (n >= 0) {
        spec.property = n;
        series = SeriesOf(n);
    } else if (spec.property == NO_PROPERTY) {
        spec.emptyBox = true;
    }
    UpdateDraw();
}

void P_VIZEzor::SetLogScale(bool logScale)
{
    spec.logScale = logScale;
    if (spec.property != NO_PROPERTY)
        UpdateDraw();
}

double P_VIZEzor::ElementValue(uint32 code, int32 index)
{
    const double value = ::ElementValue(PropertyIndexOf(code), index + 1);
    return PropertyIndexOf(code) < 0 ? 0.0 : value;
}

bool P_VIZEzor::HasHeight(uint32 code, int32 z, bool logScale)
{
    return ::HasHeight(PropertyIndexOf(code), z, logScale);
}

void P_VIZEzor::YRange(uint32 code, float& yMin, float& yMax, int32& count, std::vector<double>& xs,
                       std::vector<double>& ys)
{
    PlotSeries found = SeriesOf(PropertyIndexOf(code));
    yMin = found.yMin;
    yMax = found.yMax;
    count = int32(found.xs.size());
    xs = std::move(found.xs);
    ys = std::move(found.ys);
}

void P_VIZEzor::UpdateDraw()
{
    // Only the first picture after the invitation is drawn against the viewport it began with.
    spec.firstPlot = !drawnOnce;
    drawnOnce = true;
    spec.marks.clear();
    // The whole picture under one hold of the lock: each stroke's own lock is then a re-entry.
    offscreenBitmap->Lock();
    DrawPicture();
    offscreenBitmap->Unlock();
    Describe();
    Invalidate();
}

void P_VIZEzor::DrawPicture() { DrawPlot(spec, *this); }

void P_VIZEzor::DisplayProperty(uint32 code, int32 z)
{
    const int32 n = PropertyIndexOf(code);
    // Only a mark that shows is kept: the table export says which elements are marked.
    if (n != spec.property || !::HasHeight(n, z, spec.logScale))
        return;
    spec.marks.push_back(z);
    offscreenBitmap->Lock();
    DrawMark(spec, z, *this);
    offscreenBitmap->Unlock();
    // The description grows by the one mark, whatever number came before.
    marksDescribed += std::string(spec.marks.size() == 1 ? " Marked: " : ", ") + Property[z - 1].symbol;
    SetAccessibleDescription((description + marksDescribed + ".").c_str());
    Invalidate();
}

void P_VIZEzor::Describe()
{
    PlotSpec unmarked = spec;
    unmarked.marks.clear();
    description = DescribePlot(unmarked);
    marksDescribed.clear();
    SetAccessibleDescription(description.c_str());
}
