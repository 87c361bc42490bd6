// VIZEzor: device set-up of the core on the view's size, and the two device operations.
#include "VIZEzor.h"

#include "BBitmap.h"

VIZEzor::VIZEzor(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags), viewBounds(Bounds())
{
    offscreenBitmap = new BBitmap(viewBounds, B_RGBA32, true, false);
    offscreenView = new BView(viewBounds, nullptr, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    offscreenBitmap->AddChild(offscreenView);

    plP_setupDevice(int(viewBounds.right - viewBounds.left), int(viewBounds.bottom - viewBounds.top),
                    PLOT_VIEW_PIXELS_PER_MM);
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
