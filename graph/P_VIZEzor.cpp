// P_VIZEzor: the plot's PlotChart drawn onto the view's bitmap, and marks added to it.
#include "P_VIZEzor.h"

#include "BApplication.h"
#include "BBitmap.h"
#include "BMessage.h"
#include "BScreen.h"
#include "ElementData.h"
#include "OrvanelMessages.h"
#include "PropertyTable.h"
#include "Translation.h"

#include <algorithm>

// Keeps a chart value and redraws the view's picture from it whenever the property or axis
// changes. A full redraw clears the marks and the keyboard selection, while a new mark is stored
// in the chart and drawn over the present picture. The series cached at a property choice serves
// hit testing, tooltips and arrow keys, which convert between elements and view pixels through the
// transform left by the last drawing. The accessible description is renewed alongside the picture.
P_VIZEzor::P_VIZEzor(BRect frame) : P_VIZEzor(frame, BScreen().PixelRatio()) {}

P_VIZEzor::P_VIZEzor(BRect frame, float pixelRatio)
    : VIZEzor(frame, nullptr, B_FOLLOW_ALL, B_WILL_DRAW | B_NAVIGABLE, pixelRatio)
{
    // Exports draw from a copy of this chart and set up their canvas with this geometry.
    chart.geometry = Geometry();
    SetAccessibleName(Translate("P_VIZEzor", "Property plot"));
    DrawPicture();
    Describe();
}

PlotChart P_VIZEzor::Chart() const
{
    PlotChart shown = chart;
    shown.scale = 1;
    return shown;
}

uint32 P_VIZEzor::PropertyCode() const
{
    // The leading :: is needed because this method hides the free function of the same name.
    return chart.property == NO_PROPERTY ? 0 : ::PropertyCode(PlotPropertyIndex(chart.property));
}

const char* P_VIZEzor::YLabel() const
{
    return chart.property == NO_PROPERTY ? "" : Translate("PropertyTable", PROPERTY_TABLE[chart.property].axisLabel);
}

void P_VIZEzor::MessageReceived(BMessage* message)
{
    const int32 n = PropertyIndexOf(message->what);
    if (n >= 0) {
        chart.property = n;
        // Cached so that pointer and key handling need not collect the values again; it must
        // change together with chart.property.
        series = SeriesOf(n);
    } else if (chart.property == NO_PROPERTY) {
        // Any other message before the first choice replaces the invitation with an empty box,
        // since DrawPlot shows the invitation only while this flag is false.
        chart.emptyBox = true;
    }
    UpdateDraw();
}

void P_VIZEzor::SetLogScale(bool logScale)
{
    chart.logScale = logScale;
    // Without a property the setting is only stored, and the invitation stays until a plot is
    // drawn.
    if (chart.property != NO_PROPERTY)
        UpdateDraw();
}

double P_VIZEzor::ElementValue(uint32 code, int32 index)
{
    // The index counts from 0 and Z from 1, so index 0 is element 1.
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
    // Read before the vectors are moved out below.
    count = int32(found.xs.size());
    xs = std::move(found.xs);
    ys = std::move(found.ys);
}

void P_VIZEzor::UpdateDraw()
{
    // Only the first picture after the invitation is drawn against the viewport it began with.
    chart.firstPlot = !drawnOnce;
    drawnOnce = true;
    // Must precede the drawing, because DrawPlot draws every mark still in the chart.
    chart.marks.clear();
    selected = 0;
    DrawHoldingLock([this] { DrawPicture(); });
    Describe();
    Invalidate();
}

void P_VIZEzor::DrawPicture() { DrawPlot(chart, *this); }

void P_VIZEzor::DisplayProperty(uint32 code, int32 z)
{
    const int32 n = PropertyIndexOf(code);
    // Only a mark that shows is kept: the table export says which elements are marked.
    if (n != chart.property || !::HasHeight(n, z, chart.logScale))
        return;
    // Stored as well as drawn, so that exports and the table carry the mark too.
    chart.marks.push_back(z);
    DrawHoldingLock([this, z] { DrawMark(chart, z, *this); });
    // The description grows by the one mark, whatever number came before.
    marksDescribed += std::string(chart.marks.size() == 1 ? "" : ", ") + Property[z - 1].symbol;
    SetAccessibleDescription(
        (description + FormatText(Translate("P_VIZEzor", " Marked: %1."), {marksDescribed})).c_str());
    Invalidate();
}

void P_VIZEzor::Describe()
{
    PlotChart unmarked = chart;
    // Marks are left out of the stored text because DisplayProperty appends its own growing list
    // to it.
    unmarked.marks.clear();
    description = DescribePlot(unmarked);
    marksDescribed.clear();
    SetAccessibleDescription(description.c_str());
}

std::vector<int32> P_VIZEzor::ShownPoints() const
{
    std::vector<int32> shown;
    if (chart.property == NO_PROPERTY)
        return shown;
    for (size_t i = 0; i < series.xs.size(); ++i) {
        // The same rule as in DrawPlot: with values 5, 0 and 2 for Z 1 to 3, a log axis shows 1
        // and 3, a linear one all three.
        if (!chart.logScale || series.ys[i] > 0)
            shown.push_back(int32(series.xs[i]));
    }
    return shown;
}

bool P_VIZEzor::PointPlace(int32 z, BPoint* where) const
{
    if (!::HasHeight(chart.property, z, chart.logScale))
        return false;
    // The core's world transform in device pixels, y upwards, brought to view pixels.
    const PLState& s = State();
    // For example, with scale 4 and offset 60, Z 10 falls at device pixel 100, which is view x 50
    // at a pixel ratio of 2.
    const double x = s.worldToPhysXScale * z + s.worldToPhysXOffset;
    // On a log axis the world height is the logarithm, so a value of 1000 stands at 3.
    const double y = s.worldToPhysYScale * PlotHeight(chart, ::ElementValue(chart.property, z)) + s.worldToPhysYOffset;
    *where = BPoint(float(x / PixelRatio()), float((s.physYMax - y) / PixelRatio()));
    return true;
}

int32 P_VIZEzor::NearestPoint(BPoint where) const
{
    if (chart.property == NO_PROPERTY || !drawnOnce)
        return 0;
    int32 nearest = 0;
    // Distances are compared squared: a point 3 right and 4 down gives 9 + 16 = 25, just within
    // the radius of 5. Among equally near points the last, with the higher Z, wins.
    float best = READOUT_RADIUS * READOUT_RADIUS;
    for (size_t i = 0; i < series.xs.size(); ++i) {
        BPoint place;
        if (!PointPlace(int32(series.xs[i]), &place))
            continue;
        const float dx = place.x - where.x;
        const float dy = place.y - where.y;
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            nearest = int32(series.xs[i]);
        }
    }
    return nearest;
}

std::string P_VIZEzor::ToolTipFor(BPoint where, BRect* area) const
{
    const int32 z = NearestPoint(where);
    BPoint place;
    if (z == 0 || !PointPlace(z, &place))
        return "";
    // The tooltip holds while the pointer stays near the point.
    *area =
        BRect(place.x - READOUT_RADIUS, place.y - READOUT_RADIUS, place.x + READOUT_RADIUS, place.y + READOUT_RADIUS);
    return PointReadout(chart.property, z);
}

void P_VIZEzor::OpenElement(int32 z)
{
    if (be_app == nullptr)
        return;
    // The message can live on the stack because the call below finishes before it goes.
    BMessage open(MSG_OPEN_ELEMENT);
    open.AddInt32(ELEMENT_NUMBER_FIELD, z);
    // A direct call, as from the table window: the application opens the info window here.
    be_app->MessageReceived(&open);
}

void P_VIZEzor::MouseDown(BPoint where)
{
    // Focus lets the arrow keys work after a click; the click itself leaves the keyboard's
    // selection as it was.
    MakeFocus(true);
    if (const int32 z = NearestPoint(where); z != 0)
        OpenElement(z);
}

void P_VIZEzor::Select(int32 z)
{
    // KeyDown passes only elements from ShownPoints, so the search below finds z and PointPlace
    // fills in the place.
    selected = z;
    const std::vector<int32> shown = ShownPoints();
    const auto at = std::find(shown.begin(), shown.end(), z);
    std::string readout = PointReadout(chart.property, z);
    BPoint place;
    PointPlace(z, &place);
    // The tooltip must be shown before the line breaks are replaced, as it uses the two-line text.
    ShowToolTip(readout.c_str(), place);
    // Assistive technology reads the same, in one line, with where the point stands.
    std::replace(readout.begin(), readout.end(), '\n', ' ');
    readout += FormatText(Translate("P_VIZEzor", ". Point %1 of %2"),
                          {std::to_string(at - shown.begin() + 1), std::to_string(shown.size())});
    // The series holds every value and shown only the visible ones, so 90 values with 85 shown
    // leave 5 to report.
    const int32 hidden = int32(series.xs.size() - shown.size());
    if (hidden > 0)
        readout += "; " + HiddenValuesText(hidden);
    SetAccessibleDescription((readout + ". " + Description()).c_str());
}

void P_VIZEzor::KeyDown(const char* bytes, int32 numBytes)
{
    const std::vector<int32> shown = ShownPoints();
    if (numBytes == 1 && !shown.empty() && (bytes[0] == B_LEFT_ARROW || bytes[0] == B_RIGHT_ARROW)) {
        // From no choice, Right starts at the first point and Left at the last; the ends hold.
        const auto at = std::find(shown.begin(), shown.end(), selected);
        const int64 last = int64(shown.size()) - 1;
        // Signed, because Left at the first point gives -1 before clamping. With points 1, 3 and 8
        // and 3 selected, Right moves index 1 to 2, element 8; another Right stays there.
        int64 index = at - shown.begin();
        if (at == shown.end())
            index = bytes[0] == B_RIGHT_ARROW ? 0 : last;
        else
            index = std::clamp(index + (bytes[0] == B_RIGHT_ARROW ? 1 : -1), int64(0), last);
        Select(shown[size_t(index)]);
        return;
    }
    if (numBytes == 1 && bytes[0] == B_ENTER && selected != 0) {
        OpenElement(selected);
        return;
    }
    // Enter without a selection and arrows without points also end up here.
    VIZEzor::KeyDown(bytes, numBytes);
}
