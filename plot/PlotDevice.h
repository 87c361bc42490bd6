// PlotDevice: a surface that the plot view draws on: its bitmap, a bitmap of more pixels for
// export, or a vector image.
#pragma once

#include "InterfaceDefs.h"

class PlotDevice {
public:
    virtual ~PlotDevice() = default;
    // Fills the whole surface with white, the view colour.
    virtual void Erase() = 0;
    // The colour of the strokes that follow.
    virtual void SetColor(rgb_color color) = 0;
    // One segment in surface pixels, x to the right and y downwards, both end points drawn.
    virtual void StrokeLine(int x1, int y1, int x2, int y2) = 0;
    // Fills the rectangle of surface pixels, all four edges included, in the current colour.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
};
