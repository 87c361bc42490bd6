// VIZEzor: the plotting core's device, a view that strokes every line into an offscreen
// bitmap and copies that bitmap to the screen.
#pragma once

#include "BPLCore.h"
#include "BView.h"

class BBitmap;

class VIZEzor : public BView, public BPLCore {
public:
    VIZEzor(BRect frame, const char* name, uint32 resizingMode, uint32 flags);
    ~VIZEzor() override;

    void Draw(BRect updateRect) override;
    void device_draw_line(short x1, short y1, short x2, short y2) override;
    void device_draw_polyline(short* x, short* y, int n) override;

    // The plot image, as shown and as saved.
    BBitmap* Bitmap() const { return offscreenBitmap; }

protected:
    BView* offscreenView = nullptr;      // draws into offscreenBitmap
    BBitmap* offscreenBitmap = nullptr;  // owns offscreenView
    BRect viewBounds;                    // taken at construction; the bitmap's rectangle
};
