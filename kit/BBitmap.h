// BBitmap: an offscreen image with its own lock; views added to it draw into it.
#pragma once

#include "InterfaceDefs.h"
#include "Rect.h"
#include "RecursiveLock.h"

#include <memory>
#include <vector>

class BFont;
class BView;
class QImage;

enum color_space { B_NO_COLOR_SPACE = 0, B_RGB32 = 0x0008, B_RGBA32 = 0x2008 };

class BBitmap {
public:
    // bounds (0, 0, w, h) gives (w + 1) x (h + 1) pixels, opaque white at first.
    BBitmap(BRect bounds, color_space space, bool acceptsViews = false, bool needsContiguous = false);
    ~BBitmap();
    BBitmap(const BBitmap&) = delete;
    BBitmap& operator=(const BBitmap&) = delete;

    BRect Bounds() const { return bounds; }
    color_space ColorSpace() const { return space; }
    bool IsValid() const;
    // Pixels as 32-bit words 0xAARRGGBB, row by row from the top.
    void* Bits();
    const void* Bits() const;
    int32 BytesPerRow() const;
    int32 BitsLength() const;
    rgb_color ColorAt(int32 x, int32 y) const;

    // An added view draws into the bitmap while the bitmap is locked.
    void AddChild(BView* view);
    bool RemoveChild(BView* view);
    int32 CountChildren() const { return int32(views.size()); }
    BView* ChildAt(int32 index) const;

    bool Lock() { return lock.Lock(); }
    void Unlock() { lock.Unlock(); }
    bool IsLocked() const { return lock.IsLocked(); }

private:
    friend class BView;
    friend QImage& ImageOf(const BBitmap* bitmap);
    // Solid lines and fills with both end points and edges included; lines lineWidth pixels
    // wide (see StrokePixelLine).
    void StrokeLinePixels(int x0, int y0, int x1, int y1, rgb_color color, int lineWidth = 1);
    void FillRectPixels(BRect rect, rgb_color color);
    void DrawStringPixels(const char* text, BPoint where, const BFont& font, rgb_color color);

    BRect bounds;
    color_space space{};
    std::unique_ptr<QImage> image;
    // The image's pixels, taken once: the image is never shared, so they stay where they are,
    // and a stroke need not ask the toolkit for them.
    uint8* strokeBits = nullptr;
    std::vector<BView*> views;
    RecursiveLock lock;
};
