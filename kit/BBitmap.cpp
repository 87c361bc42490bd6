// BBitmap over a QImage; lines and fills are rasterised straight into its pixels, so a
// stroke lands exactly on the pixels asked for, without antialiasing.
#include "BBitmap.h"

#include "BView.h"
#include "KitPrivate.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <cstdlib>
#include <cstring>

namespace {
// Bresenham over the whole segment from (x0, y0) to (x1, y1), both ends included.
template <class Plot>
inline void WalkLine(int x0, int y0, int x1, int y1, Plot plot)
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

inline uint32 Pixel(rgb_color c)
{
    // Drawing copies colours; their alpha byte is ignored as in the default drawing mode.
    return 0xff000000u | (uint32(c.red) << 16) | (uint32(c.green) << 8) | uint32(c.blue);
}
} // namespace

BBitmap::BBitmap(BRect bounds, color_space space, bool, bool)
    : bounds(bounds), space(space),
      image(std::make_unique<QImage>(std::max(0, bounds.IntegerWidth() + 1),
                                     std::max(0, bounds.IntegerHeight() + 1),
                                     QImage::Format_ARGB32_Premultiplied))
{
    image->fill(0xffffffffu);
    strokeBits = image->bits();
}

BBitmap::~BBitmap()
{
    while (!views.empty()) {
        BView* view = views.back();
        RemoveChild(view);
        delete view;
    }
}

bool BBitmap::IsValid() const { return !image->isNull(); }

void* BBitmap::Bits() { return image->bits(); }

const void* BBitmap::Bits() const { return image->constBits(); }

int32 BBitmap::BytesPerRow() const { return int32(image->bytesPerLine()); }

int32 BBitmap::BitsLength() const { return int32(image->sizeInBytes()); }

rgb_color BBitmap::ColorAt(int32 x, int32 y) const
{
    if (x < 0 || y < 0 || x >= image->width() || y >= image->height())
        return {};
    const QRgb pixel = image->pixel(x, y);
    return MakeColor(uint8(qRed(pixel)), uint8(qGreen(pixel)), uint8(qBlue(pixel)), uint8(qAlpha(pixel)));
}

void BBitmap::AddChild(BView* view)
{
    if (view == nullptr || view->bitmap != nullptr || view->window != nullptr)
        return;
    views.push_back(view);
    view->bitmap = this;
}

bool BBitmap::RemoveChild(BView* view)
{
    auto it = std::find(views.begin(), views.end(), view);
    if (it == views.end())
        return false;
    views.erase(it);
    view->bitmap = nullptr;
    return true;
}

BView* BBitmap::ChildAt(int32 index) const
{
    return index >= 0 && size_t(index) < views.size() ? views[size_t(index)] : nullptr;
}

namespace {
// One per thread: its address tells the threads apart more cheaply than asking for an id.
thread_local const char THREAD_MARK = 0;
} // namespace

bool BBitmap::Lock()
{
    if (owner.load(std::memory_order_relaxed) != &THREAD_MARK) {
        lock.lock();
        owner.store(&THREAD_MARK, std::memory_order_relaxed);
    }
    ++lockCount;
    return true;
}

void BBitmap::Unlock()
{
    // Only the holder may give the lock back.
    if (lockCount == 0 || owner.load(std::memory_order_relaxed) != &THREAD_MARK)
        return;
    if (--lockCount == 0) {
        owner.store(nullptr, std::memory_order_relaxed);
        lock.unlock();
    }
}

const QImage& BBitmap::Image() const { return *image; }

QImage& BBitmap::Image() { return *image; }

void BBitmap::StrokeLinePixels(int x0, int y0, int x1, int y1, rgb_color color, int lineWidth)
{
    const uint32 pixel = Pixel(color);
    const int width = image->width();
    const int height = image->height();
    uint8* bits = strokeBits;
    const qsizetype stride = image->bytesPerLine();
    const auto at = [&](int x, int y) -> uint32& { return reinterpret_cast<uint32*>(bits + y * stride)[x]; };
    // A one-pixel line wholly inside, the usual case, needs no test per pixel.
    const int reach = lineWidth - 1;
    if (lineWidth == 1 && std::min(x0, x1) >= 0 && std::min(y0, y1) >= 0 && std::max(x0, x1) < width &&
        std::max(y0, y1) < height) {
        WalkLine(x0, y0, x1, y1, [&](int x, int y) { at(x, y) = pixel; });
        return;
    }
    const auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            at(x, y) = pixel;
    };
    // Each step sets lineWidth pixels across the main direction, so a wide line has no gaps;
    // both ends set a square of them, so that lines meeting at a corner close it.
    const bool mostlyAcross = std::abs(x1 - x0) >= std::abs(y1 - y0);
    WalkLine(x0, y0, x1, y1, [&](int x, int y) {
        for (int k = 0; k <= reach; ++k)
            set(mostlyAcross ? x : x + k, mostlyAcross ? y + k : y);
    });
    for (const auto& [x, y] : {std::pair(x0, y0), std::pair(x1, y1)}) {
        for (int j = 0; j < reach; ++j) {
            for (int k = 0; k <= reach; ++k)
                set(x + j + 1, y + k);
        }
        for (int k = 0; k < reach; ++k)
            set(x, y + k + 1);
    }
}

void BBitmap::FillRectPixels(BRect rect, rgb_color color)
{
    const QRect area = ToQRect(rect).intersected(image->rect());
    if (area.isEmpty())
        return;
    const uint32 pixel = Pixel(color);
    // A whole image with rows back to back is one run of words; white, the erase colour, is
    // all 0xff bytes, which memset writes as fast as memory takes them.
    if (area == image->rect() && image->bytesPerLine() == qsizetype(area.width()) * 4) {
        const size_t words = size_t(area.width()) * size_t(area.height());
        if (pixel == 0xffffffffu)
            std::memset(strokeBits, 0xff, words * 4);
        else
            std::fill_n(reinterpret_cast<uint32*>(strokeBits), words, pixel);
        return;
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uint32* row = reinterpret_cast<uint32*>(image->scanLine(y));
        std::fill(row + area.left(), row + area.right() + 1, pixel);
    }
}

void BBitmap::DrawStringPixels(const char* text, BPoint where, const BFont& font, rgb_color color)
{
    QPainter painter(image.get());
    painter.setFont(ToolkitFont(font));
    painter.setPen(ToQColor(color));
    painter.drawText(QPointF(where.x, where.y), ToQString(text));
}
