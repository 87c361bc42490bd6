// PlotDevice: a surface that the plotting core draws on: a bitmap on screen, a bitmap of more
// pixels for export, a plain pixel buffer, or a vector image.
#pragma once

#include "Color.h"

class PlotDevice {
public:
    virtual ~PlotDevice() = default;
    // Fills the whole surface with white, the view colour.
    virtual void Erase() = 0;
    // The colour of the strokes and fills that follow.
    virtual void SetColor(rgb_color color) = 0;
    // One segment in surface pixels, x to the right and y downwards, both end points drawn.
    virtual void StrokeLine(int x1, int y1, int x2, int y2) = 0;
    // Fills the pixels from (left, top) to (right, bottom), both corners included, in the
    // current colour; what lies outside the surface is left out.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // A label the strokes just drew, for a text layer that viewers can search: its reference
    // point in surface pixels, its height in pixels, its direction in degrees anticlockwise
    // and its justification (0 left, 0.5 centred, 1 right). Surfaces of pixels ignore it.
    virtual void Label(double x, double y, double height, double degrees, double justification, const char* text)
    {
        (void)x, (void)y, (void)height, (void)degrees, (void)justification, (void)text;
    }
};
