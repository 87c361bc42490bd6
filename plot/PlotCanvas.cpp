// PlotCanvas: set-up of the core on a device's geometry, and the two device operations.
#include "PlotCanvas.h"

#include "PlotDevice.h"

#include <cmath>

void PlotCanvas::SetUp(PlotDevice& device, const DeviceGeometry& geometry, double scale, FontLoading fonts)
{
    target = &device;
    plP_setupDevice(int(std::lround(scale * geometry.width)), int(std::lround(scale * geometry.height)),
                    geometry.pixelsPerMm * scale, fonts);
}

void PlotCanvas::device_draw_line(short x1, short y1, short x2, short y2)
{
    const int h = plsc->physYMax;
    target->StrokeLine(x1, h - y1, x2, h - y2);
}

void PlotCanvas::device_draw_polyline(short* x, short* y, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        device_draw_line(x[i], y[i], x[i + 1], y[i + 1]);
}
