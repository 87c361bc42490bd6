// PixelDevice: a plot surface over 32-bit pixel rows (0xAARRGGBB words), in plain C++. It owns
// its pixels, or draws into rows that someone else holds, such as a kit bitmap's.
#pragma once

#include "PlotDevice.h"

#include <cstddef>
#include <vector>

class PixelDevice : public PlotDevice {
public:
    // A white surface of width x height pixels of its own, strokes lineWidth pixels wide.
    PixelDevice(int width, int height, int lineWidth);
    // Draws into bits, rows bytesPerRow apart, which stay the caller's.
    PixelDevice(void* bits, int width, int height, size_t bytesPerRow, int lineWidth);

    void Erase() override;
    void SetColor(rgb_color color) override;
    void StrokeLine(int x1, int y1, int x2, int y2) override;
    void FillRect(int left, int top, int right, int bottom) override;

    int Width() const { return width; }
    int Height() const { return height; }
    size_t BytesPerRow() const { return bytesPerRow; }
    const uint32* Row(int y) const { return reinterpret_cast<const uint32*>(bits + size_t(y) * bytesPerRow); }

private:
    std::vector<uint32> own;
    unsigned char* bits;
    int width;
    int height;
    size_t bytesPerRow;
    int lineWidth;
    uint32 pixel = 0xff000000u;
};

// The pixel word of a colour: opaque, as the copy drawing mode draws every colour.
constexpr uint32 PixelOf(rgb_color c)
{
    return 0xff000000u | (uint32(c.red) << 16) | (uint32(c.green) << 8) | uint32(c.blue);
}
