// BitmapDevice: the bitmap's rows are drawn into directly, under the bitmap's lock.
#include "BitmapDevice.h"

#include "BBitmap.h"
#include "BView.h"

// The bitmap comes first because the view joins it and the pixel device takes its row address,
// size and stride.
BitmapDevice::BitmapDevice(BRect bounds, int lineWidth)
    : bitmap(std::make_unique<BBitmap>(bounds, B_RGBA32, true, false))
{
    view = new BView(bounds, nullptr, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    bitmap->AddChild(view);
    view->SetPenSize(float(lineWidth));
    const BRect area = bitmap->Bounds();
    // Bounds are inclusive: 0 to 99 gives IntegerWidth 99, hence 100 pixels.
    pixels = std::make_unique<PixelDevice>(bitmap->Bits(), area.IntegerWidth() + 1, area.IntegerHeight() + 1,
                                           size_t(bitmap->BytesPerRow()), lineWidth);
}

// Defined here because unique_ptr needs BBitmap complete to delete it; pixels is destroyed before
// the bitmap.
BitmapDevice::~BitmapDevice() = default;

void BitmapDevice::Erase()
{
    bitmap->Lock();
    pixels->Erase();
    bitmap->Unlock();
}

void BitmapDevice::SetColor(rgb_color color)
{
    bitmap->Lock();
    pixels->SetColor(color);
    // The view keeps its own colour, so drawing through View() matches the pixel device.
    view->SetHighColor(color);
    bitmap->Unlock();
}

void BitmapDevice::StrokeLine(int x1, int y1, int x2, int y2)
{
    bitmap->Lock();
    pixels->StrokeLine(x1, y1, x2, y2);
    bitmap->Unlock();
}

void BitmapDevice::FillRect(int left, int top, int right, int bottom)
{
    bitmap->Lock();
    pixels->FillRect(left, top, right, bottom);
    bitmap->Unlock();
}
