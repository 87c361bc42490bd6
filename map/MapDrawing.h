// MapDrawing: the periodic map drawn onto any plot surface through the plotting core: cells,
// their lettering, the group and row labels and the legend with its colour bar.
#pragma once

#include "Figure.h"
#include "MapModel.h"
#include "PlotCanvas.h"
#include "Rect.h"

class PlotDevice;

// The map's physical range at scale 1 and its resolution, as the plot view's.
inline constexpr DeviceGeometry MAP_GEOMETRY{int(MAP_WIDTH) - 1, int(MAP_HEIGHT) - 1, PLOT_VIEW_PIXELS_PER_MM};

// A plotting core that draws maps onto a PlotDevice. It loads its stroke font once, so that
// one core can draw many maps.
class MapCore : public PlotCanvas {
public:
    MapCore();

private:
    friend class MapPainter;
};

// The map as a figure that every output format writes: drawn from its MapChart at any scale, and
// as CSV rows of what it shows.
class MapFigure : public Figure {
public:
    explicit MapFigure(const MapChart& chart) : chart(chart) {}
    DeviceGeometry Geometry() const override { return MAP_GEOMETRY; }
    void Draw(PlotDevice& device, double scale) const override;
    std::string CsvRows() const override;

private:
    MapChart chart;
};

// The bounds of the surface that holds a map drawn at scale pixels per map unit.
BRect MapSurfaceBounds(double scale);
// Draws the map of model at model.chart.scale onto device, which covers MapSurfaceBounds; the
// core is left set up for that surface.
void DrawMap(const MapModel& model, MapCore& core, PlotDevice& device);
