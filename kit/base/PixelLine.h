// PixelLine: the one line drawer of solid lines into 32-bit pixel rows.
#pragma once

#include "SupportDefs.h"

#include <cstddef>

// Sets every pixel of the segment from (x0, y0) to (x1, y1), both ends included, to pixel
// (Bresenham); pixels outside width x height are skipped. Rows are bytesPerRow apart. A line
// width w > 1 sets w pixels across the line at each step, to the right of or below it, and a
// w x w square at each end, so that wide lines have no gaps and meet at closed corners.
void StrokePixelLine(void* bits, int width, int height, size_t bytesPerRow, int x0, int y0, int x1, int y1,
                     uint32 pixel, int lineWidth = 1);
