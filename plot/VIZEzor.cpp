// VIZEzor: device set-up of the core on the view's size, and the bitmap copied to the screen.
#include "VIZEzor.h"

#include "BBitmap.h"
#include "BitmapDevice.h"

#include <cmath>

VIZEzor::VIZEzor(BRect frame, const char* name, uint32 resizingMode, uint32 flags, float pixelRatio)
    : BView(frame, name, resizingMode, flags), viewBounds(Bounds()), pixelRatio(pixelRatio > 0 ? pixelRatio : 1)
{
    screen = std::make_unique<BitmapDevice>(SurfaceBounds(this->pixelRatio), LineWidth(this->pixelRatio));
    offscreenBitmap = screen->Bitmap();
    offscreenView = screen->View();
    SetUpDevice(this->pixelRatio, FontLoading::Load);
}

VIZEzor::~VIZEzor() = default;

DeviceGeometry VIZEzor::Geometry() const
{
    return {int(std::lround(viewBounds.Width())), int(std::lround(viewBounds.Height())), PLOT_VIEW_PIXELS_PER_MM};
}

BRect VIZEzor::SurfaceBounds(double scale) const
{
    return BRect(0, 0, float(SurfaceWidth(Geometry(), scale) - 1), float(SurfaceHeight(Geometry(), scale) - 1));
}

void VIZEzor::SetUpDevice(double scale, FontLoading fonts) { SetUp(*screen, Geometry(), scale, fonts); }

void VIZEzor::Render(PlotDevice& target, double scale)
{
    const PLState saved = *plsc;
    PlotDevice* own = Device();
    SetUp(target, Geometry(), scale, FontLoading::Skip);
    DrawPicture();
    SetDevice(own);
    *plsc = saved;
}

void VIZEzor::SetPixelRatio(float ratio)
{
    // The picture is drawn anew on a bitmap of the new ratio, and the core stays set up for it.
    pixelRatio = ratio;
    screen = std::make_unique<BitmapDevice>(SurfaceBounds(ratio), LineWidth(ratio));
    offscreenBitmap = screen->Bitmap();
    offscreenView = screen->View();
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
