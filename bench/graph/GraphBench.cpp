// Redrawing the property plot into its real bitmap, against the floor of drawing the same
// segments straight into a pixel buffer; the redraw at pixel ratio 2; writing the plot in each
// format, in memory and as "Save graph..." does.
#include "BBitmap.h"
#include "BMallocIO.h"
#include "BMessage.h"
#include "Entry.h"
#include "ImageExport.h"
#include "KitTesting.h"
#include "P_VIZEzor.h"
#include "PixelLine.h"
#include "PropertyTable.h"
#include "SavePanelMessages.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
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
    void device_draw_polyline(short* x, short* y, int n) override
    {
        for (int i = 0; i + 1 < n; ++i)
            device_draw_line(x[i], y[i], x[i + 1], y[i + 1]);
    }
    std::vector<Segment> segments;
};

void UpdateDrawDensity(benchmark::State& state)
{
    KitTesting::InitToolkit();
    P_VIZEzor plot(PLOT_FRAME, 1);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    plot.SetLogScale(state.range(0) != 0);
    for (auto _ : state)
        plot.UpdateDraw();
}
BENCHMARK(UpdateDrawDensity)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same redraw on a screen of pixel ratio 2: four times the pixels, lines two wide.
void UpdateDrawDensityAtRatio2(benchmark::State& state)
{
    KitTesting::InitToolkit();
    P_VIZEzor plot(PLOT_FRAME, 2);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    for (auto _ : state)
        plot.UpdateDraw();
}
BENCHMARK(UpdateDrawDensityAtRatio2)->Unit(benchmark::kMicrosecond);

// The floor: the same segments by the kit's line drawer straight into a bare buffer.
void SameSegmentsStraightIntoPixels(benchmark::State& state)
{
    KitTesting::InitToolkit();
    RecordingPlot plot(PLOT_FRAME, 1);
    BMessage density(PropertyCode(DENSITY));
    plot.SetLogScale(state.range(0) != 0);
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
BENCHMARK(SameSegmentsStraightIntoPixels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The pointer readout's lookup: the nearest point to positions across the plot, one per
// iteration, on the density plot at pixel ratio 1.
void NearestPointLookup(benchmark::State& state)
{
    KitTesting::InitToolkit();
    P_VIZEzor plot(PLOT_FRAME, 1);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    int32 found = 0;
    float x = 0;
    for (auto _ : state) {
        found += plot.NearestPoint(BPoint(x, 200));
        x = x >= 440 ? 0 : x + 1;
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(NearestPointLookup)->Unit(benchmark::kMicrosecond);

// One more mark with state.range(0) marks set already: the cost stays the same.
void MarkWithMarksSet(benchmark::State& state)
{
    KitTesting::InitToolkit();
    P_VIZEzor plot(PLOT_FRAME, 1);
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    for (int64_t i = 0; i < state.range(0); ++i)
        plot.DisplayProperty(PropertyCode(DENSITY), int32(1 + i % 90));
    for (auto _ : state)
        plot.DisplayProperty(PropertyCode(DENSITY), 26);
}
BENCHMARK(MarkWithMarksSet)->Arg(0)->Arg(1000)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The density plot with iron and gold marked, as the command line and the tests use it.
void MarkedDensity(P_VIZEzor& plot)
{
    BMessage density(PropertyCode(DENSITY));
    plot.MessageReceived(&density);
    plot.DisplayProperty(PropertyCode(DENSITY), 26);
    plot.DisplayProperty(PropertyCode(DENSITY), 79);
}

// The plot written into memory: PNG at a scale (drawn again unless 1), SVG, PDF, CSV.
void WritePlotInMemory(benchmark::State& state, uint32 format, int32 scale)
{
    KitTesting::InitToolkit();
    P_VIZEzor plot(PLOT_FRAME, 1);
    MarkedDensity(plot);
    const translator_id png = TranslatorWriting(B_PNG_FORMAT);
    size_t bytes = 0;
    for (auto _ : state) {
        BMallocIO out;
        WriteFigure(PlotFigure(plot.Chart()), format, png, scale, &out);
        bytes = out.BufferLength();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK_CAPTURE(WritePlotInMemory, png_1x, B_PNG_FORMAT, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePlotInMemory, png_4x, B_PNG_FORMAT, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePlotInMemory, svg, B_SVG_FORMAT, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePlotInMemory, pdf, B_PDF_FORMAT, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePlotInMemory, csv, B_CSV_FORMAT, 1)->Unit(benchmark::kMillisecond);

// "Save graph..." as PNG at the default settings: the confirmation as the panel sends it, the
// file written beside the target, synced and renamed into place.
void SaveGraphPng(benchmark::State& state)
{
    KitTesting::InitToolkit();
    P_VIZEzor plot(PLOT_FRAME, 1);
    MarkedDensity(plot);
    char pattern[] = "/tmp/orvanel-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const translator_id png = TranslatorWriting(B_PNG_FORMAT);
    BMessage confirmation(MSG_SAVE_FILE);
    confirmation.AddData(TRANSLATOR_ID_FIELD, B_RAW_TYPE, &png, sizeof png);
    confirmation.AddInt32(TRANSLATOR_FORMAT_FIELD, int32(B_PNG_FORMAT));
    confirmation.AddInt32(SCALE_FIELD, int32(state.range(0)));
    const entry_ref directory(folder.c_str());
    confirmation.AddRef("directory", &directory);
    confirmation.AddString("name", "graph.png");
    for (auto _ : state)
        SaveFigure(PlotFigure(plot.Chart()), &confirmation);
    state.counters["bytes"] = double(std::filesystem::file_size(folder + "/graph.png"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveGraphPng)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
