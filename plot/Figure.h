// Figure: a picture that every output format can write: drawn onto any PlotDevice at a scale,
// and given as table rows. The property plot is one; a new kind of picture is another class
// with these three operations, and every format of the export table then writes it.
#pragma once

#include "BPLCore.h"

#include <algorithm>
#include <cmath>
#include <string>

class PlotDevice;

class Figure {
public:
    virtual ~Figure() = default;
    // The picture's physical range at scale 1 (x 0..width, y 0..height) and its resolution.
    virtual DeviceGeometry Geometry() const = 0;
    // Draws the whole picture from scratch onto device, at scale device pixels per pixel of
    // the picture at scale 1.
    virtual void Draw(PlotDevice& device, double scale) const = 0;
    // The picture's data as CSV (RFC 4180, UTF-8, CRLF line ends).
    virtual std::string CsvRows() const = 0;
    // Why the picture cannot be drawn, such as a stroke font that does not load; "" when it can.
    virtual std::string DrawFault() const { return {}; }
};

// Lines are whole pixels wide at any scale, so that they stay even.
inline int LineWidthAt(double scale) { return std::max(1, int(std::lround(scale))); }
// The pixels across and down of a surface that holds geometry's picture at scale: the
// physical range, plus the width of a line at its far end.
inline int SurfaceWidth(const DeviceGeometry& geometry, double scale)
{
    return int(std::lround(scale * geometry.width)) + LineWidthAt(scale);
}
inline int SurfaceHeight(const DeviceGeometry& geometry, double scale)
{
    return int(std::lround(scale * geometry.height)) + LineWidthAt(scale);
}
