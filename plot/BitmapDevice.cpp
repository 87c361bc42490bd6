// BitmapDevice: the bitmap's drawing view takes the strokes, under the bitmap's lock.
#include "BitmapDevice.h"

#include "BBitmap.h"
#include "BView.h"

BitmapDevice::BitmapDevice(BRect bounds, int lineWidth)
    : bitmap(std::make_unique<BBitmap>(bounds, B_RGBA32, true, false))
{
    view = new BView(bounds, nullptr, B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    bitmap->AddChild(view);
    view->SetPenSize(float(lineWidth));
}

BitmapDevice::~BitmapDevice() = default;

void BitmapDevice::Erase()
{
    bitmap->Lock();
    const rgb_color remembered = view->HighColor();
    view->SetHighColor(view->ViewColor());
    view->FillRect(bitmap->Bounds(), B_SOLID_HIGH);
    view->SetHighColor(remembered);
    view->Sync();
    bitmap->Unlock();
}

void BitmapDevice::SetColor(rgb_color color)
{
    bitmap->Lock();
    view->SetHighColor(color);
    view->Sync();
    bitmap->Unlock();
}

void BitmapDevice::StrokeLine(int x1, int y1, int x2, int y2)
{
    bitmap->Lock();
    view->StrokeLine(BPoint(float(x1), float(y1)), BPoint(float(x2), float(y2)), B_SOLID_HIGH);
    view->Sync();
    bitmap->Unlock();
}

void BitmapDevice::FillRect(int left, int top, int right, int bottom)
{
    bitmap->Lock();
    view->FillRect(BRect(float(left), float(top), float(right), float(bottom)), B_SOLID_HIGH);
    view->Sync();
    bitmap->Unlock();
}
