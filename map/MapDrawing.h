// MapDrawing: the periodic map drawn onto any plot surface through the plotting core: cells,
// their lettering, the group and row labels and the legend with its colour bar.
#pragma once

#include "BPLCore.h"
#include "MapModel.h"
#include "Rect.h"

class PlotDevice;

// A plotting core that draws onto a PlotDevice. It loads its stroke font once, so that one
// core can draw many maps.
class MapCore : public BPLCore {
public:
    MapCore();
    void device_draw_line(short x1, short y1, short x2, short y2) override;
    void device_draw_polyline(short* x, short* y, int n) override;

private:
    friend void DrawMap(const MapModel& model, MapCore& core, PlotDevice& device);
    friend class MapPainter;
    PlotDevice* device = nullptr;
};

// The bounds of the surface that holds a map drawn at scale pixels per map unit.
BRect MapSurfaceBounds(double scale);
// Draws the map of model at model.spec.scale onto device, which covers MapSurfaceBounds; the
// core is left set up for that surface.
void DrawMap(const MapModel& model, MapCore& core, PlotDevice& device);
