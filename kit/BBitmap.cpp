// BBitmap over a QImage; lines and fills are rasterised straight into its pixels, so a
// stroke lands exactly on the pixels asked for, without antialiasing.
#include "BBitmap.h"

#include "BView.h"
#include "KitPrivate.h"
#include "PixelLine.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
inline uint32 Pixel(rgb_color c)
{
    // Drawing copies colours; their alpha byte is ignored as in the default drawing mode.
    return 0xff000000u | (uint32(c.red) << 16) | (uint32(c.green) << 8) | uint32(c.blue);
}
} // namespace

BBitmap::BBitmap(BRect bounds, color_space space, bool, bool)
    : bounds(bounds), space(space),
      image(std::make_unique<QImage>(std::max(0, bounds.IntegerWidth() + 1), std::max(0, bounds.IntegerHeight() + 1),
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

QImage& ImageOf(const BBitmap* bitmap) { return *bitmap->image; }

void BBitmap::StrokeLinePixels(int x0, int y0, int x1, int y1, rgb_color color, int lineWidth)
{
    StrokePixelLine(strokeBits, image->width(), image->height(), size_t(image->bytesPerLine()), x0, y0, x1, y1,
                    Pixel(color), lineWidth);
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
