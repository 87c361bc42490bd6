// VIZEzor: device set-up of the core on the view's size, and the two device operations.
#include "VIZEzor.h"

#include "BBitmap.h"
#include "BitmapDevice.h"

#include <algorithm>
#include <cmath>

VIZEzor::VIZEzor(BRect frame, const char* name, uint32 resizingMode, uint32 flags, float pixelRatio)
    : BView(frame, name, resizingMode, flags), viewBounds(Bounds()), pixelRatio(pixelRatio > 0 ? pixelRatio : 1)
{
    screen = std::make_unique<BitmapDevice>(SurfaceBounds(this->pixelRatio), LineWidth(this->pixelRatio));
    offscreenBitmap = screen->Bitmap();
    offscreenView = screen->View();
    device = screen.get();
    SetUpDevice(this->pixelRatio, FontLoading::Load);
}

VIZEzor::~VIZEzor() = default;

int VIZEzor::LineWidth(double scale) { return std::max(1, int(std::lround(scale))); }

BRect VIZEzor::SurfaceBounds(double scale) const
{
    // The physical range, plus the width of a line at its far end.
    const int extra = LineWidth(scale) - 1;
    return BRect(0, 0, float(std::lround(scale * viewBounds.Width()) + extra),
                 float(std::lround(scale * viewBounds.Height()) + extra));
}

void VIZEzor::SetUpDevice(double scale, FontLoading fonts)
{
    plP_setupDevice(int(std::lround(scale * viewBounds.Width())), int(std::lround(scale * viewBounds.Height())),
                    PLOT_VIEW_PIXELS_PER_MM * scale, fonts);
}

void VIZEzor::Render(PlotDevice& target, double scale)
{
    const PLState saved = *plsc;
    PlotDevice* own = device;
    device = &target;
    SetUpDevice(scale, FontLoading::Skip);
    DrawPicture();
    device = own;
    *plsc = saved;
}

void VIZEzor::SetPixelRatio(float ratio)
{
    // The picture is drawn anew on a bitmap of the new ratio, and the core stays set up for it.
    pixelRatio = ratio;
    screen = std::make_unique<BitmapDevice>(SurfaceBounds(ratio), LineWidth(ratio));
    offscreenBitmap = screen->Bitmap();
    offscreenView = screen->View();
    device = screen.get();
    SetUpDevice(ratio, FontLoading::Skip);
    DrawPicture();
}

void VIZEzor::Draw(BRect)
{
    // A window moved to a screen of another ratio shows the plot at that screen's.
    if (const float shown = DevicePixelRatio(); shown != pixelRatio)
        SetPixelRatio(shown);
    // The bitmap holds pixelRatio pixels per view pixel; shown at the view's size they map 1:1
    // onto the screen's device pixels.
    const BRect source = offscreenBitmap->Bounds();
    DrawBitmap(offscreenBitmap, source,
               BRect(0, 0, (source.Width() + 1) / pixelRatio - 1, (source.Height() + 1) / pixelRatio - 1));
}

void VIZEzor::device_draw_line(short x1, short y1, short x2, short y2)
{
    // Physical y grows upwards, surface rows downwards.
    const int h = plsc->physYMax;
    device->StrokeLine(x1, h - y1, x2, h - y2);
}

void VIZEzor::device_draw_polyline(short* x, short* y, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        device_draw_line(x[i], y[i], x[i + 1], y[i + 1]);
}
