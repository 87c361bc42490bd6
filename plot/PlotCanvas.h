// PlotCanvas: the plotting core drawing onto a PlotDevice, in plain C++: the same core serves
// the window's bitmap, export bitmaps, plain pixel buffers and vector images.
#pragma once

#include "BPLCore.h"

#include <string>

class PlotDevice;

class PlotCanvas : public BPLCore {
public:
    using BPLCore::FontLoading;

    // Sets the core up for geometry's picture at scale (pixels and resolution times scale)
    // and sends every stroke that follows to device, which stays the caller's.
    void SetUp(PlotDevice& device, const DeviceGeometry& geometry, double scale, FontLoading fonts);
    // Sends what follows to device without a new set-up.
    void SetDevice(PlotDevice* device) { target = device; }
    PlotDevice* Device() const { return target; }

    // Physical y grows upwards, surface rows downwards.
    void device_draw_line(short x1, short y1, short x2, short y2) override;
    void device_draw_polyline(short* x, short* y, int n) override;
    // The string goes to the device as a label, its text escapes resolved to plain text.
    void device_text(int refx, int refy, double cosine, double sine, double heightMm, const char* text) override;

    // The text of a string as a reader sees it: "cm#u3#d" is "cm3", "##" is "#", a Greek
    // letter "#ga" is its Latin letter.
    static std::string PlainText(const char* text, char escape = '#');

private:
    PlotDevice* target = nullptr;
};
