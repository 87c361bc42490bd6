// render-plot-png: draws the density plot of all elements through the plotting core into a
// plain RGBA image, once on a linear and once on a logarithmic Y axis, and saves both as PNG.
// A test tool for looking at what the core draws, without the kit's views.
//
// Usage: render-plot-png LINEAR.png LOG.png
//
// The device is a minimal Bresenham line drawer the size of the graph window's plot view
// (441 x 397 pixels at 3.5714 pixels per mm); physical y grows upwards, so row = h - y.

#include "BPLCore.h"
#include "ElementData.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int DEVICE_WIDTH = 440;   // physical x 0..440: 441 pixels
constexpr int DEVICE_HEIGHT = 396;  // physical y 0..396: 397 pixels
constexpr double PIXELS_PER_MM = 3.5714;
constexpr double X_MIN = -5;
constexpr double X_MAX = 125;
constexpr int MARKER_CODE = 0;
constexpr int LINEAR_AXES = 0;
constexpr int LOG_Y_AXES = 20;

// Colours of the property plot: labels, frame, markers.
struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb LABEL_COLOUR{150, 150, 150};
constexpr Rgb FRAME_COLOUR{0, 0, 255};
constexpr Rgb MARKER_COLOUR{255, 0, 0};

// ---- the device ----

// A core whose device strokes one-pixel lines into an RGBA buffer.
class CanvasCore : public BPLCore {
public:
    static constexpr int WIDTH = DEVICE_WIDTH + 1;
    static constexpr int HEIGHT = DEVICE_HEIGHT + 1;

    CanvasCore() : pixels(size_t(WIDTH) * HEIGHT * 4)
    {
        Erase();
        plP_setupDevice(DEVICE_WIDTH, DEVICE_HEIGHT, PIXELS_PER_MM);
    }

    bool FontLoaded() const { return fontLoaded != 0; }
    void SetColour(Rgb c) { colour = c; }

    void Erase()
    {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = WHITE.r;
            pixels[i + 1] = WHITE.g;
            pixels[i + 2] = WHITE.b;
            pixels[i + 3] = 255;
        }
    }

    void device_draw_line(short x1, short y1, short x2, short y2) override
    {
        // Bresenham over all octants.
        int x = x1, y = y1;
        const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            Plot(x, y);
            if (x == x2 && y == y2)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

    void device_draw_polyline(short* x, short* y, int n) override
    {
        for (int i = 0; i + 1 < n; ++i)
            device_draw_line(x[i], y[i], x[i + 1], y[i + 1]);
    }

    bool SavePng(const char* path) const
    {
        const QImage image(pixels.data(), WIDTH, HEIGHT, WIDTH * 4, QImage::Format_RGBA8888);
        return image.save(path, "PNG");
    }

private:
    void Plot(int x, int y)
    {
        const int row = DEVICE_HEIGHT - y;
        if (x < 0 || x >= WIDTH || row < 0 || row >= HEIGHT)
            return;
        uint8_t* p = &pixels[(size_t(row) * WIDTH + x) * 4];
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
    }

    std::vector<uint8_t> pixels;
    Rgb colour{0, 0, 0};
};

// ---- the plot ----

struct Series {
    std::vector<double> z;
    std::vector<double> value;
};

// The density of every element that has one.
Series Densities()
{
    Series s;
    for (const ElementData& e : Property) {
        if (e.density == MISSING_VALUE)
            continue;
        s.z.push_back(e.atomicNumber);
        s.value.push_back(e.density);
    }
    return s;
}

// Draws the plot as the property plot view does, linear or with a logarithmic Y axis.
void DrawPlot(CanvasCore& core, const Series& s, bool logarithmic)
{
    double yMin = 1e37, yMax = -1e37;
    for (double v : s.value) {
        yMin = std::min(yMin, v);
        yMax = std::max(yMax, v);
    }

    core.SetColour(LABEL_COLOUR);
    core.pllab("Atomic number Z", "Density (g cm#u-3#d)", "Element densities");
    core.SetColour(FRAME_COLOUR);
    if (!logarithmic) {
        const double d = 0.2 * (yMax - yMin);
        core.plenv(X_MIN, X_MAX, yMin - d, yMax + d, 0, LINEAR_AXES);
        core.SetColour(MARKER_COLOUR);
        core.plpoin(int(s.z.size()), s.z.data(), s.value.data(), MARKER_CODE);
        return;
    }
    double smallest = 1e37;
    for (double v : s.value) {
        if (v > 0 && v < smallest)
            smallest = v;
    }
    const double lower = std::floor(std::log10(smallest));
    const double upper = std::ceil(std::log10(yMax));
    core.plenv(X_MIN, X_MAX, lower, upper, 0, LOG_Y_AXES);
    core.SetColour(MARKER_COLOUR);
    for (size_t i = 0; i < s.z.size(); ++i) {
        if (s.value[i] <= 0)
            continue;
        const double y = std::log10(s.value[i]);
        core.plpoin(1, &s.z[i], &y, MARKER_CODE);
    }
}

// Renders one plot into path; false when it could not be drawn or saved.
bool Render(const Series& s, bool logarithmic, const char* path)
{
    CanvasCore core;
    if (!core.FontLoaded()) {
        std::fprintf(stderr, "render-plot-png: no stroke font loaded\n");
        return false;
    }
    // The labels go against the standard viewport, as on every plot after the first.
    core.plvsta();
    DrawPlot(core, s, logarithmic);
    if (!core.SavePng(path)) {
        std::fprintf(stderr, "render-plot-png: cannot write %s\n", path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: render-plot-png LINEAR.png LOG.png\n");
        return 2;
    }
    const Series densities = Densities();
    const bool ok = Render(densities, false, argv[1]) && Render(densities, true, argv[2]);
    return ok ? 0 : 1;
}
