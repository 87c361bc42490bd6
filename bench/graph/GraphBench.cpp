// Redrawing the property plot into its real bitmap, against the floor of drawing the same
// segments straight into a pixel buffer.
#include "BBitmap.h"
#include "BMessage.h"
#include "KitTesting.h"
#include "P_VIZEzor.h"
#include "PixelLine.h"
#include "PropertyTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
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

// The floor: the same segments by the kit's line drawer straight into a bare buffer.
void SameSegmentsStraightIntoPixels(benchmark::State& state)
{
    KitTesting::InitToolkit();
    RecordingPlot plot(PLOT_FRAME);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    plot.segments.clear();
    plot.UpdateDraw();
    const std::vector<Segment> segments = plot.segments;
    const int width = GRAPH_PLOT_DEVICE.width + 1;
    const int height = GRAPH_PLOT_DEVICE.height + 1;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0xffffffffu);
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), 0xffffffffu);
        for (const Segment& s : segments) {
            StrokePixelLine(pixels.data(), width, height, size_t(width) * sizeof(uint32_t), s.x1,
                            GRAPH_PLOT_DEVICE.height - s.y1, s.x2, GRAPH_PLOT_DEVICE.height - s.y2, 0xff0000ffu);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["segments"] = double(segments.size());
}
BENCHMARK(SameSegmentsStraightIntoPixels)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
