// MapDrawing: fills go straight to the surface, every line and letter through the core, in
// world units that are the map's own (x to the right, y up from the map's bottom edge).
#include "MapDrawing.h"

#include "MapColors.h"
#include "PlotDevice.h"
#include "TableLayout.h"
#include "Translation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr rgb_color LABEL_INK = {0, 0, 0, 255};
// Letter heights in map units.
constexpr double SYMBOL_HEIGHT = 7;
constexpr double VALUE_HEIGHT = 5.5;
constexpr double LABEL_HEIGHT = 7;
constexpr double LEGEND_HEIGHT = 6;
constexpr float HATCH_STEP = 6;
// The legend, under the lanthanide and actinide rows.
constexpr float LEGEND_TOP = 286;
constexpr BRect COLOR_BAR(110, 298, 510, 309);
constexpr int32 COLOR_BAR_STEPS = 128;
constexpr float SWATCH_WIDTH = 16;
constexpr float SWATCH_HEIGHT = 10;
constexpr float ENTRY_GAP = 22;

int Pixel(double units, double scale) { return int(std::lround(units * scale)); }

} // namespace

// Drawing state for one map: the core, the surface, the scale.
class MapPainter {
public:
    MapPainter(MapCore& core, PlotDevice& device, double scale) : core(core), device(device), scale(scale) {}

    void Color(rgb_color color) { device.SetColor(color); }

    // The pixels of a frame in map units, edges included as a BRect has them.
    void Fill(BRect frame, rgb_color color)
    {
        device.SetColor(color);
        device.FillRect(Pixel(frame.left, scale), Pixel(frame.top, scale), Pixel(frame.right + 1, scale) - 1,
                        Pixel(frame.bottom + 1, scale) - 1);
    }

    // Lines from the bottom left up to the right, HATCH_STEP apart, clipped to the frame.
    void Hatch(BRect frame)
    {
        device.SetColor(NO_VALUE_HATCH);
        const int left = Pixel(frame.left, scale);
        const int top = Pixel(frame.top, scale);
        const int right = Pixel(frame.right, scale);
        const int bottom = Pixel(frame.bottom, scale);
        const int step = std::max(3, Pixel(HATCH_STEP, scale));
        // x + y = c for each line; it enters at the left or bottom edge, leaves at the top or right.
        for (int c = left + top + step / 2; c < right + bottom; c += step) {
            const int x1 = std::max(left, c - bottom);
            const int y1 = c - x1;
            const int x2 = std::min(right, c - top);
            const int y2 = c - x2;
            device.StrokeLine(x1, y1, x2, y2);
        }
    }

    // Text centred on x, its middle at y, both in map units (y downwards). The canvas gives
    // the surface each string as a label too, for the vector files' searchable text layer.
    void Text(double x, double y, double height, const char* text, double just = 0.5)
    {
        SetHeight(height);
        core.plptex(x, MAP_HEIGHT - 1 - y, 1, 0, just, text);
    }

    double TextWidth(double height, const char* text)
    {
        SetHeight(height);
        return core.plstrl(text) * core.State().pixelsPerMmX / scale;
    }

    void SetHeight(double units) { core.plsc->charHeight = units / (PLOT_VIEW_PIXELS_PER_MM); }

    MapCore& core;
    PlotDevice& device;
    double scale;
};

MapCore::MapCore() { plP_setupDevice(MAP_GEOMETRY); }

BRect MapSurfaceBounds(double scale)
{
    return BRect(0, 0, float(SurfaceWidth(MAP_GEOMETRY, scale) - 1), float(SurfaceHeight(MAP_GEOMETRY, scale) - 1));
}

namespace {

void DrawCells(const MapModel& model, MapPainter& painter)
{
    for (const MapCell& cell : model.cells) {
        painter.Fill(cell.frame, cell.fill);
        if (cell.hatched)
            painter.Hatch(cell.frame);
    }
    for (const MapCell& cell : model.cells) {
        const double x = (cell.frame.left + cell.frame.right) / 2;
        const bool withValue = !cell.valueText.empty() &&
                               painter.TextWidth(VALUE_HEIGHT, cell.valueText.c_str()) <= cell.frame.Width() - 2;
        painter.Color(cell.ink);
        const double symbolY = withValue ? cell.frame.top + 6.5 : (cell.frame.top + cell.frame.bottom) / 2;
        painter.Text(x, symbolY, SYMBOL_HEIGHT, Property[cell.z - 1].symbol);
        if (withValue)
            painter.Text(x, cell.frame.bottom - 4, VALUE_HEIGHT, cell.valueText.c_str());
        if (cell.sublimes) {
            // A corner cut off at the top right.
            const double r = cell.frame.right - 1;
            const double t = MAP_HEIGHT - 1 - (cell.frame.top + 1);
            for (double d = 0; d < 6; d += 1)
                painter.core.pljoin(r - 6 + d, t, r, t - 6 + d);
        }
    }
}

void DrawLabels(MapPainter& painter)
{
    painter.Color(LABEL_INK);
    for (const TableLayout::Label& label : TableLayout::GROUP_LABELS)
        painter.Text((label.frame.left + label.frame.right) / 2, (label.frame.top + label.frame.bottom) / 2,
                     LABEL_HEIGHT, label.text);
    for (const TableLayout::Label& label : TableLayout::ROW_LABELS)
        painter.Text(label.frame.right, (label.frame.top + label.frame.bottom) / 2 + 1, LABEL_HEIGHT,
                     Translate("ElementsTableWindow", label.text), 1);
}

void DrawSwatch(MapPainter& painter, const MapLegendEntry& entry, BRect swatch)
{
    painter.Fill(swatch, entry.color);
    if (entry.hatched)
        painter.Hatch(swatch);
    painter.Color(LABEL_INK);
    const double x0 = swatch.left;
    const double x1 = swatch.right;
    const double y0 = MAP_HEIGHT - 1 - swatch.top;
    const double y1 = MAP_HEIGHT - 1 - swatch.bottom;
    const double xs[] = {x0, x1, x1, x0, x0};
    const double ys[] = {y0, y0, y1, y1, y0};
    painter.core.plline(5, xs, ys);
    if (entry.sublimesMark) {
        for (double d = 0; d < 5; d += 1)
            painter.core.pljoin(x1 - 5 + d, y0, x1, y0 - 5 + d);
    }
}

std::string EntryText(const MapLegendEntry& entry) { return entry.name + " (" + std::to_string(entry.count) + ")"; }

// Draws the entry at (x, y) and returns its width with the gap that follows it.
float DrawEntry(MapPainter& painter, const MapLegendEntry& entry, float x, float y)
{
    DrawSwatch(painter, entry, BRect(x, y, x + SWATCH_WIDTH, y + SWATCH_HEIGHT));
    const std::string text = EntryText(entry);
    painter.Text(x + SWATCH_WIDTH + 4, y + SWATCH_HEIGHT / 2, LEGEND_HEIGHT, text.c_str(), 0);
    return SWATCH_WIDTH + 4 + float(painter.TextWidth(LEGEND_HEIGHT, text.c_str())) + ENTRY_GAP;
}

void DrawClassLegend(const MapModel& model, MapPainter& painter)
{
    painter.Color(LABEL_INK);
    painter.Text(4, LEGEND_TOP + 6, LABEL_HEIGHT, model.heading.c_str(), 0);
    // Entries flow from left to right, on as many rows as they need.
    float x = 4;
    float y = LEGEND_TOP + 16;
    for (const MapLegendEntry& entry : model.entries) {
        const float width = SWATCH_WIDTH + 4 + float(painter.TextWidth(LEGEND_HEIGHT, EntryText(entry).c_str()));
        if (x > 4 && x + width > MAP_WIDTH - 4) {
            x = 4;
            y += 16;
        }
        x += DrawEntry(painter, entry, x, y);
    }
}

void DrawColorBar(const MapModel& model, MapPainter& painter)
{
    const double span = double(COLOR_BAR.Width() + 1) / COLOR_BAR_STEPS;
    for (int32 i = 0; i < COLOR_BAR_STEPS; ++i) {
        const float left = COLOR_BAR.left + float(std::floor(span * i));
        const float right = COLOR_BAR.left + float(std::floor(span * (i + 1))) - 1;
        painter.Fill(BRect(left, COLOR_BAR.top, right, COLOR_BAR.bottom), Viridis((i + 0.5) / COLOR_BAR_STEPS));
    }
    MapCore& core = painter.core;
    // The bar's viewport in normalised device units, y upwards.
    const double w = MAP_WIDTH - 1;
    const double h = MAP_HEIGHT - 1;
    core.plvpor(COLOR_BAR.left / w, (COLOR_BAR.right + 1) / w, 1 - (COLOR_BAR.bottom + 1) / h, 1 - COLOR_BAR.top / h);
    core.plwind(model.scaleFrom, model.scaleTo, 0, 1);
    painter.Color(LABEL_INK);
    painter.SetHeight(LEGEND_HEIGHT);
    core.plbox(model.chart.logScale ? "bcnstl" : "bcnst", 0, 0, "bc", 0, 0);
    core.plmtex("t", 1.0, 0.5, 0.5, model.heading.c_str());

    core.plvpor(0, 1, 0, 1);
    core.plwind(0, MAP_WIDTH - 1, 0, MAP_HEIGHT - 1);
    float y = COLOR_BAR.top - 8;
    for (const MapLegendEntry& entry : model.entries) {
        DrawEntry(painter, entry, COLOR_BAR.right + 16, y);
        y += 16;
    }
}

} // namespace

void DrawMap(const MapModel& model, MapCore& core, PlotDevice& device)
{
    const double scale = model.chart.scale;
    core.SetUp(device, MAP_GEOMETRY, scale, MapCore::FontLoading::Skip);
    core.plvpor(0, 1, 0, 1);
    core.plwind(0, MAP_WIDTH - 1, 0, MAP_HEIGHT - 1);
    device.Erase();
    MapPainter painter(core, device, scale);
    DrawCells(model, painter);
    DrawLabels(painter);
    if (model.chart.shown == MapShown::Property)
        DrawColorBar(model, painter);
    else
        DrawClassLegend(model, painter);
}

void MapFigure::Draw(PlotDevice& device, double scale) const
{
    MapChart drawn = chart;
    drawn.scale = scale;
    auto model = std::make_unique<MapModel>();
    BuildMap(drawn, *model);
    MapCore core;
    DrawMap(*model, core, device);
}

std::string MapFigure::CsvRows() const
{
    auto model = std::make_unique<MapModel>();
    BuildMap(chart, *model);
    return MapTable(*model, ',');
}
