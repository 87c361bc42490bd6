// PixelDevice: every stroke goes straight to the one line drawer, with no lock and no view.
#include "PixelDevice.h"

#include "PixelLine.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32 WHITE = 0xffffffffu;
} // namespace

PixelDevice::PixelDevice(int width, int height, int lineWidth)
    : own(size_t(std::max(0, width)) * size_t(std::max(0, height)), WHITE),
      bits(reinterpret_cast<unsigned char*>(own.data())), width(std::max(0, width)), height(std::max(0, height)),
      bytesPerRow(size_t(std::max(0, width)) * 4), lineWidth(lineWidth)
{}

PixelDevice::PixelDevice(void* bits, int width, int height, size_t bytesPerRow, int lineWidth)
    : bits(static_cast<unsigned char*>(bits)), width(width), height(height), bytesPerRow(bytesPerRow),
      lineWidth(lineWidth)
{}

void PixelDevice::Erase()
{
    // White is all 0xff bytes, which memset writes as fast as memory takes them; rows back to
    // back are one run.
    if (bytesPerRow == size_t(width) * 4) {
        std::memset(bits, 0xff, bytesPerRow * size_t(height));
        return;
    }
    for (int y = 0; y < height; ++y)
        std::memset(bits + size_t(y) * bytesPerRow, 0xff, size_t(width) * 4);
}

void PixelDevice::SetColor(rgb_color color) { pixel = PixelOf(color); }

void PixelDevice::StrokeLine(int x1, int y1, int x2, int y2)
{
    StrokePixelLine(bits, width, height, bytesPerRow, x1, y1, x2, y2, pixel, lineWidth);
}

void PixelDevice::FillRect(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width - 1);
    bottom = std::min(bottom, height - 1);
    for (int y = top; y <= bottom; ++y) {
        uint32* row = reinterpret_cast<uint32*>(bits + size_t(y) * bytesPerRow);
        std::fill(row + left, row + right + 1, pixel);
    }
}
