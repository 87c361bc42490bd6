// PixelLine: Bresenham over the whole segment; a one-pixel line wholly inside, the usual
// case, is drawn without a test per pixel.
#include "PixelLine.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Calls plot for each point of the segment, both ends included.
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x0, y0);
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

} // namespace

void StrokePixelLine(void* bits, int width, int height, size_t bytesPerRow, int x0, int y0, int x1, int y1,
                     uint32 pixel, int lineWidth)
{
    auto* rows = static_cast<uint8*>(bits);
    const auto at = [&](int x, int y) -> uint32& {
        return reinterpret_cast<uint32*>(rows + size_t(y) * bytesPerRow)[x];
    };
    if (lineWidth <= 1 && std::min(x0, x1) >= 0 && std::min(y0, y1) >= 0 && std::max(x0, x1) < width &&
        std::max(y0, y1) < height) {
        WalkLine(x0, y0, x1, y1, [&](int x, int y) { at(x, y) = pixel; });
        return;
    }
    const auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            at(x, y) = pixel;
    };
    const int reach = std::max(lineWidth, 1) - 1;
    const bool mostlyAcross = std::abs(x1 - x0) >= std::abs(y1 - y0);
    WalkLine(x0, y0, x1, y1, [&](int x, int y) {
        for (int k = 0; k <= reach; ++k)
            set(mostlyAcross ? x : x + k, mostlyAcross ? y + k : y);
    });
    // The rest of the square at each end.
    for (const auto& [x, y] : {std::pair(x0, y0), std::pair(x1, y1)}) {
        for (int j = 1; j <= reach; ++j) {
            for (int k = 0; k <= reach; ++k)
                set(x + j, y + k);
        }
        for (int k = 1; k <= reach; ++k)
            set(x, y + k);
    }
}
