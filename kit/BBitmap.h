// BBitmap: an offscreen image with its own lock; views added to it draw into it.
#pragma once

#include "InterfaceDefs.h"
#include "Rect.h"

#include <memory>
#include <atomic>
#include <mutex>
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

    bool Lock();
    void Unlock();
    bool IsLocked() const { return lockCount > 0; }

    // The toolkit image, for the kit's own drawing and encoding.
    const QImage& Image() const;
    QImage& Image();

private:
    friend class BView;
    // Solid lines and fills with both end points and edges included. A line width w > 1
    // widens each step by w pixels across the line, to the right or downwards.
    void StrokeLinePixels(int x0, int y0, int x1, int y1, rgb_color color, int width = 1);
    void FillRectPixels(BRect rect, rgb_color color);
    void DrawStringPixels(const char* text, BPoint where, const BFont& font, rgb_color color);

    BRect bounds;
    color_space space;
    std::unique_ptr<QImage> image;
    // The image's pixels, taken once: the image is never shared, so they stay where they are,
    // and a stroke need not ask the toolkit for them.
    uint8* strokeBits = nullptr;
    std::vector<BView*> views;
    // A recursive lock whose re-entry by the holding thread costs a compare, not a mutex.
    std::mutex lock;
    std::atomic<const char*> owner = nullptr;  // the holding thread's mark
    int32 lockCount = 0;
};
