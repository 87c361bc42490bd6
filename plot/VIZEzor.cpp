// VIZEzor: device set-up of the core on the view's size, and the two device operations.
#include "VIZEzor.h"

#include "BBitmap.h"

namespace {
constexpr double PIXELS_PER_MM = 3.5714;
constexpr int LABEL_DIGITS = 4;
} // namespace

VIZEzor::VIZEzor(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags), viewBounds(Bounds())
{
    offscreenBitmap = new BBitmap(viewBounds, B_RGBA32, true, false);
    offscreenView = new BView(viewBounds, nullptr, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    offscreenBitmap->AddChild(offscreenView);

    plP_setpxl(PIXELS_PER_MM, PIXELS_PER_MM);
    plP_setphy(0, int(viewBounds.right - viewBounds.left), 0, int(viewBounds.bottom - viewBounds.top));
    plsc->initLevel = 1;
    plfntld(0);
    plP_subpInit();
    if (plsc->xDigitsMax == 0)
        plsc->xDigitsMax = LABEL_DIGITS;
    if (plsc->yDigitsMax == 0)
        plsc->yDigitsMax = LABEL_DIGITS;
    plsc->clipXMin = plsc->physXMin;
    plsc->clipXMax = plsc->physXMax;
    plsc->clipYMin = plsc->physYMin;
    plsc->clipYMax = plsc->physYMax;
    pladv(0);
}

VIZEzor::~VIZEzor()
{
    // The bitmap deletes its offscreen view with it.
    delete offscreenBitmap;
}

void VIZEzor::Draw(BRect) { DrawBitmap(offscreenBitmap); }

void VIZEzor::device_draw_line(short x1, short y1, short x2, short y2)
{
    // Physical y grows upwards, bitmap rows downwards.
    const float h = viewBounds.bottom - viewBounds.top;
    const int ya = int(h - float(y1));
    const int yb = int(h - float(y2));
    offscreenBitmap->Lock();
    offscreenView->StrokeLine(BPoint(x1, float(ya)), BPoint(x2, float(yb)), B_SOLID_HIGH);
    offscreenView->Sync();
    offscreenBitmap->Unlock();
}

void VIZEzor::device_draw_polyline(short* x, short* y, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        device_draw_line(x[i], y[i], x[i + 1], y[i + 1]);
}
