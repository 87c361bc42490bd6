// PixelLine: Bresenham over the whole segment, clipped pixel by pixel.
#include "PixelLine.h"

#include <cstdlib>

void StrokePixelLine(void* bits, int width, int height, size_t bytesPerRow, int x0, int y0, int x1, int y1,
                     uint32 pixel)
{
    auto* rows = static_cast<uint8*>(bits);
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (x0 >= 0 && y0 >= 0 && x0 < width && y0 < height)
            reinterpret_cast<uint32*>(rows + size_t(y0) * bytesPerRow)[x0] = pixel;
        if (x0 == x1 && y0 == y1)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}
