// VIZEzor: the plotting core's device, a view that strokes every line into an offscreen
// bitmap and copies that bitmap to the screen. The same picture can be drawn again on other
// surfaces (a bitmap of more pixels, a vector image) through the same plot code.
#pragma once

#include "BBitmap.h"
#include "BView.h"
#include "BitmapDevice.h"
#include "PlotCanvas.h"

#include "Figure.h"

#include <memory>

class BBitmap;
class BitmapDevice;
class PlotDevice;

class VIZEzor : public BView, public PlotCanvas {
public:
    // The bitmap holds pixelRatio device pixels per view pixel: the screen's ratio for a view
    // on screen, 1 for one that only exports.
    VIZEzor(BRect frame, const char* name, uint32 resizingMode, uint32 flags, float pixelRatio);
    ~VIZEzor() override;

    void Draw(BRect updateRect) override;

    // The plot image, as shown.
    BBitmap* Bitmap() const { return offscreenBitmap; }
    float PixelRatio() const { return pixelRatio; }

    // Lines are whole pixels wide at any scale, so that they stay even.
    static int LineWidth(double scale) { return LineWidthAt(scale); }
    // The picture's physical range at scale 1 and its resolution.
    DeviceGeometry Geometry() const;
    // The bounds of a surface that holds the picture at scale surface pixels per view pixel.
    BRect SurfaceBounds(double scale) const;
    // Draws the current picture again on target at scale, from scratch; the view's own bitmap
    // and plot state stay as they were.
    void Render(PlotDevice& target, double scale);

protected:
    // Draws the whole current picture on the current device; Render calls it.
    virtual void DrawPicture() {}
    // Runs draw with the bitmap's lock held throughout and the core drawing straight into
    // the bitmap's rows: one lock for the frame instead of one per stroke.
    template <class Draw>
    void DrawHoldingLock(Draw draw)
    {
        offscreenBitmap->Lock();
        SetDevice(&screen->Unlocked());
        draw();
        SetDevice(screen.get());
        offscreenBitmap->Unlock();
    }

    BView* offscreenView = nullptr;     // draws into offscreenBitmap
    BBitmap* offscreenBitmap = nullptr; // owned by screen
    BRect viewBounds;                   // taken at construction; the picture's size in view pixels

private:
    // Redraws the picture on a new bitmap of that ratio.
    void SetPixelRatio(float ratio);
    // Device set-up of the core for a surface at scale.
    void SetUpDevice(double scale, FontLoading fonts);

    float pixelRatio = 1;
    std::unique_ptr<BitmapDevice> screen;
};
