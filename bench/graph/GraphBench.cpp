// Redrawing the property plot into its real bitmap, against the floor of drawing the same
// segments straight into a pixel buffer.
#include "BBitmap.h"
#include "BMessage.h"
#include "KitTesting.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

const BRect PLOT_FRAME(5, 27, 445, 423);

struct Segment {
    short x1, y1, x2, y2;
};

// A plot view that also keeps the segments it strokes.
class RecordingPlot : public P_VIZEzor {
public:
    using P_VIZEzor::P_VIZEzor;
    void device_draw_line(short x1, short y1, short x2, short y2) override
    {
        segments.push_back({x1, y1, x2, y2});
        P_VIZEzor::device_draw_line(x1, y1, x2, y2);
    }
    std::vector<Segment> segments;
};

void UpdateDrawDensity(benchmark::State& state)
{
    KitTesting::InitToolkit();
    P_VIZEzor plot(PLOT_FRAME);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    plot.logScale = state.range(0) != 0;
    for (auto _ : state)
        plot.UpdateDraw();
}
BENCHMARK(UpdateDrawDensity)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: the same segments by the simplest Bresenham loop into a bare buffer.
void SameSegmentsStraightIntoPixels(benchmark::State& state)
{
    KitTesting::InitToolkit();
    RecordingPlot plot(PLOT_FRAME);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    plot.segments.clear();
    plot.UpdateDraw();
    const std::vector<Segment> segments = plot.segments;
    constexpr int width = 441;
    constexpr int height = 397;
    std::vector<uint32_t> pixels(width * height, 0xffffffffu);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0xffffffffu);
        for (const Segment& s : segments) {
            int x0 = s.x1, y0 = 396 - s.y1;
            const int x1 = s.x2, y1 = 396 - s.y2;
            const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
            const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
            int error = dx + dy;
            for (;;) {
                pixels[size_t(y0 * width + x0)] = 0xff0000ffu;
                if (x0 == x1 && y0 == y1)
                    break;
                const int twice = 2 * error;
                if (twice >= dy) {
                    error += dy;
                    x0 += sx;
                }
                if (twice <= dx) {
                    error += dx;
                    y0 += sy;
                }
            }
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["segments"] = double(segments.size());
}
BENCHMARK(SameSegmentsStraightIntoPixels)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
