// Line output and clipping: the pen, the clipper that cuts lines to the clip rectangle and
// joins what survives into runs, and the line generator that hands runs to the device.
//
// Contents
//   plP_movwor, plP_drawor   pen move and line in world coordinates
//   pljoin                   one world segment
//   plP_movphy, plP_draphy   pen move and line in physical coordinates
//   pllclp                   clip a polyline to the current clip rectangle
//   plP_pllclp               clip a polyline to given bounds, joining the visible pieces
//   clipline                 clip one segment in place
//   genlin                   hand a run to the device unless the line is dashed
//   plP_line, plP_polyline   the two calls into the device
//   plline                   world polyline, in chunks that fit the line buffers

#include "BPLCore.h"

#include <algorithm>
#include <cstdint>

namespace {

// v lies within the bounds a and b, either way round, bounds included.
bool Within(int v, int a, int b) { return (a <= v && v <= b) || (b <= v && v <= a); }

} // namespace

// ---- pen ----

// plP_movwor: move the pen to a world point.
void BPLCore::plP_movwor(double x, double y)
{
    plsc->penX = plP_wcpcx(x);
    plsc->penY = plP_wcpcy(y);
}

// plP_drawor: draw from the pen to a world point, clipped to the clip rectangle.
void BPLCore::plP_drawor(double x, double y)
{
    lineBufferX[0] = plsc->penX;
    lineBufferX[1] = plP_wcpcx(x);
    lineBufferY[0] = plsc->penY;
    lineBufferY[1] = plP_wcpcy(y);
    plP_pllclp(lineBufferX, lineBufferY, 2, plsc->clipXMin, plsc->clipXMax, plsc->clipYMin, plsc->clipYMax);
}

// pljoin: draw the world segment from (x1, y1) to (x2, y2).
void BPLCore::pljoin(double x1, double y1, double x2, double y2)
{
    plP_movwor(x1, y1);
    plP_drawor(x2, y2);
}

// plP_movphy: move the pen to a physical point.
void BPLCore::plP_movphy(int x, int y)
{
    plsc->penX = x;
    plsc->penY = y;
}

// plP_draphy: draw from the pen to a physical point, clipped to the clip rectangle.
void BPLCore::plP_draphy(int x, int y)
{
    // Trivial accept: a solid segment within the clip rectangle goes straight to the device,
    // as the clipper would send it. Most strokes of a plot are such.
    PLState& s = *plsc;
    if (s.dashCount == 0 && Within(s.penX, s.clipXMin, s.clipXMax) && Within(x, s.clipXMin, s.clipXMax) &&
        Within(s.penY, s.clipYMin, s.clipYMax) && Within(y, s.clipYMin, s.clipYMax)) {
        device_draw_line(short(s.penX), short(s.penY), short(x), short(y));
        s.penX = x;
        s.penY = y;
        return;
    }
    lineBufferX[0] = plsc->penX;
    lineBufferX[1] = x;
    lineBufferY[0] = plsc->penY;
    lineBufferY[1] = y;
    pllclp(lineBufferX, lineBufferY, 2);
}

// ---- clipper ----

// pllclp: draw the polyline through n physical points, clipped to the clip rectangle.
void BPLCore::pllclp(int* x, int* y, int n)
{
    plP_pllclp(x, y, n, plsc->clipXMin, plsc->clipXMax, plsc->clipYMin, plsc->clipYMax);
}

// plP_pllclp: draw the polyline through n points clipped to the bounds, one device call per
// visible stretch; the pen ends on the last point given, clipped or not.
void BPLCore::plP_pllclp(int* x, int* y, int n, int xmin, int xmax, int ymin, int ymax)
{
    if (n < 1)
        return;

    // A run never holds more points than its chunk, so longer polylines go in chunks of
    // LINE_BUFFER_SIZE points, each starting on the last point of the one before.
    short runX[LINE_BUFFER_SIZE];
    short runY[LINE_BUFFER_SIZE];
    for (int first = 0; first < n - 1; first += LINE_BUFFER_SIZE - 1) {
        const int last = std::min(n - 1, first + LINE_BUFFER_SIZE - 1);
        int k = 0; // index of the run's last point; 0 while no run is open
        for (int i = first; i < last; ++i) {
            int x1 = x[i];
            int y1 = y[i];
            int x2 = x[i + 1];
            int y2 = y[i + 1];
            const bool inside =
                Within(x1, xmin, xmax) && Within(y1, ymin, ymax) && Within(x2, xmin, xmax) && Within(y2, ymin, ymax);
            if (!inside && clipline(&x1, &y1, &x2, &y2, xmin, xmax, ymin, ymax) != 0)
                continue;

            if (k > 0 && x1 == runX[k] && y1 == runY[k]) {
                ++k;
            } else {
                if (k > 0)
                    genlin(runX, runY, k + 1);
                runX[0] = short(x1);
                runY[0] = short(y1);
                k = 1;
            }
            runX[k] = short(x2);
            runY[k] = short(y2);
        }
        if (k > 0)
            genlin(runX, runY, k + 1);
    }

    plsc->penX = x[n - 1];
    plsc->penY = y[n - 1];
}

// clipline: clip the segment to the bounds in place; 1 when nothing of it is left.
// The arithmetic runs in 64 bits so that mirroring and differences of far-off points
// cannot overflow; a surviving segment lies within the bounds and fits back into int.
int BPLCore::clipline(int* x1, int* y1, int* x2, int* y2, int xmin, int xmax, int ymin, int ymax)
{
    // Rejects a segment wholly to one side of the rectangle, along an edge or meeting it only
    // on an edge. The test after clamping cannot: clamping puts such a segment on the edge.
    if ((*x1 <= xmin && *x2 <= xmin) || (*x1 >= xmax && *x2 >= xmax) || (*y1 <= ymin && *y2 <= ymin) ||
        (*y1 >= ymax && *y2 >= ymax))
        return 1;

    int64_t ax = *x1, ay = *y1, bx = *x2, by = *y2;
    int64_t left = xmin, right = xmax, bottom = ymin, top = ymax;

    // Mirror about the lower bound so that the segment runs left to right and bottom to top;
    // the bounds [low, high] become [2 low - high, low].
    auto mirror = [](int64_t& a, int64_t& b, int64_t& low, int64_t& high) {
        const bool reversed = b < a;
        if (reversed) {
            a = 2 * low - a;
            b = 2 * low - b;
            const int64_t oldHigh = high;
            high = low;
            low = 2 * low - oldHigh;
        }
        return reversed;
    };
    const bool mirrorX = mirror(ax, bx, left, right);
    const bool mirrorY = mirror(ay, by, bottom, top);

    const int64_t dx = bx - ax;
    const int64_t dy = by - ay;
    // A horizontal or vertical segment only has its coordinates clamped.
    const bool sloped = dx != 0 && dy != 0;
    const double slope = sloped ? double(dy) / double(dx) : 0.0;
    const double inverse = sloped ? 1.0 / slope : 0.0;

    // The start point against the left edge, then the bottom edge.
    if (ax < left) {
        if (sloped)
            ay += plP_nearest(slope * double(left - ax));
        ax = left;
    }
    if (ay < bottom) {
        if (sloped)
            ax += plP_nearest(inverse * double(bottom - ay));
        ay = bottom;
    }

    const bool beside = ax >= right || ay >= top;
    if (!beside) {
        // The end point against the top edge, then the right edge.
        if (by > top) {
            if (sloped)
                bx -= plP_nearest(inverse * double(by - top));
            by = top;
        }
        if (bx > right) {
            if (sloped)
                by -= plP_nearest(slope * double(bx - right));
            bx = right;
        }
        if (mirrorX) {
            ax = 2 * int64_t(xmin) - ax;
            bx = 2 * int64_t(xmin) - bx;
        }
        if (mirrorY) {
            ay = 2 * int64_t(ymin) - ay;
            by = 2 * int64_t(ymin) - by;
        }
    }

    *x1 = int(ax);
    *y1 = int(ay);
    *x2 = int(bx);
    *y2 = int(by);
    return beside ? 1 : 0;
}

// ---- line generator ----

// genlin: send a run of n points to the device; a dashed style draws nothing.
void BPLCore::genlin(short* x, short* y, int n)
{
    if (plsc->dashCount != 0)
        return;
    if (n == 2)
        plP_line(x, y);
    else
        plP_polyline(x, y, n);
}

// plP_line: one segment to the device.
void BPLCore::plP_line(short* x, short* y) { device_draw_line(x[0], y[0], x[1], y[1]); }

// plP_polyline: a connected line of n points to the device.
void BPLCore::plP_polyline(short* x, short* y, int n) { device_draw_polyline(x, y, n); }

// ---- world polyline ----

// plline: draw the polyline through n world points, clipped to the clip rectangle.
void BPLCore::plline(int n, const double* x, const double* y)
{
    if (plsc->initLevel < 3) {
        plabort("plline: Please set up window first");
        return;
    }
    if (n < 1)
        return;

    // Consecutive chunks share one point, so the line stays connected across them.
    int first = 0;
    do {
        const int count = std::min(n - first, LINE_BUFFER_SIZE);
        for (int i = 0; i < count; ++i) {
            lineBufferX[i] = plP_wcpcx(x[first + i]);
            lineBufferY[i] = plP_wcpcy(y[first + i]);
        }
        pllclp(lineBufferX, lineBufferY, count);
        first += count - 1;
    } while (first < n - 1);
}
