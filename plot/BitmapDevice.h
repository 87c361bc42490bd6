// BitmapDevice: a plot surface over a kit bitmap: its pixel rows taken once, and drawn into
// by the plain pixel device under the bitmap's lock.
#pragma once

#include "PixelDevice.h"
#include "PlotDevice.h"
#include "Rect.h"

#include <memory>

class BBitmap;
class BView;

class BitmapDevice : public PlotDevice {
public:
    // A white bitmap of bounds with its drawing view, strokes lineWidth pixels wide.
    BitmapDevice(BRect bounds, int lineWidth);
    ~BitmapDevice() override;

    // Each operation holds the bitmap's lock for its duration; a caller that holds it for a
    // whole picture makes that a re-entry.
    void Erase() override;
    void SetColor(rgb_color color) override;
    void StrokeLine(int x1, int y1, int x2, int y2) override;
    void FillRect(int left, int top, int right, int bottom) override;

    BBitmap* Bitmap() const { return bitmap.get(); }
    // The bitmap's rows as a device without a lock of its own: for a caller that holds the
    // bitmap's lock while it draws a whole picture, as the plot view does for each frame.
    PixelDevice& Unlocked() const { return *pixels; }
    BView* View() const { return view; }

private:
    std::unique_ptr<BBitmap> bitmap;
    BView* view = nullptr; // owned by the bitmap
    std::unique_ptr<PixelDevice> pixels;
};
