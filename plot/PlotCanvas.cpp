// PlotCanvas: set-up of the core on a device's geometry, and the two device operations.
#include "PlotCanvas.h"

#include "PlotDevice.h"

#include <cmath>

void PlotCanvas::SetUp(PlotDevice& device, const DeviceGeometry& geometry, double scale, FontLoading fonts)
{
    target = &device;
    plP_setupDevice(int(std::lround(scale * geometry.width)), int(std::lround(scale * geometry.height)),
                    geometry.pixelsPerMm * scale, fonts);
}

void PlotCanvas::device_draw_line(short x1, short y1, short x2, short y2)
{
    const int h = plsc->physYMax;
    target->StrokeLine(x1, h - y1, x2, h - y2);
}

void PlotCanvas::device_draw_polyline(short* x, short* y, int n)
{
    const int h = plsc->physYMax;
    for (int i = 0; i + 1 < n; ++i)
        target->StrokeLine(x[i], h - y[i], x[i + 1], h - y[i + 1]);
}

void PlotCanvas::device_text(int refx, int refy, double cosine, double sine, double heightMm, const char* text)
{
    // The core strokes a string about its reference line, half a character above the
    // baseline; a label gives the baseline.
    const double height = heightMm * plsc->pixelsPerMmY;
    const double baseX = refx + sine * height / 2;
    const double baseY = refy - cosine * height / 2;
    constexpr double DEGREES_PER_RADIAN = 180 / 3.14159265358979323846;
    target->Label(baseX, plsc->physYMax - baseY, height, std::atan2(sine, cosine) * DEGREES_PER_RADIAN, 0,
                  PlainText(text, plsc->escapeChar != 0 ? plsc->escapeChar : '#').c_str());
}

std::string PlotCanvas::PlainText(const char* text, char escape)
{
    std::string plain;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != escape) {
            plain += *c;
            continue;
        }
        const char next = c[1];
        if (next == '\0')
            break;
        ++c;
        if (next == escape)
            plain += escape;
        else if ((next == 'g' || next == 'G') && c[1] != '\0')
            plain += *++c;
        else if (next == '(') {
            // A glyph by number: nothing a reader types.
            while (c[1] != '\0' && *c != ')')
                ++c;
        }
        // Any other escape (up, down, back, font) changes how, not what.
    }
    return plain;
}
