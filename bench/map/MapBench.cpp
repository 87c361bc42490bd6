// The periodic map: recolouring all 118 cells and the legend when the choice or the
// temperature changes, and opening the map window to its first paint beside an info window.
#include "BApplication.h"
#include "BMallocIO.h"
#include "ElementData.h"
#include "ElementsInfoWindow.h"
#include "KitTesting.h"
#include "MapDrawing.h"
#include "MapView.h"
#include "OutputFormats.h"
#include "PeriodicMapWindow.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr BRect INFO_FRAME(630, 250, 950, 600);

// What the window does for a new choice or a slider step: the model, the picture, the 118
// cells' tooltips and accessible names, and the repaint on screen that follows.
void Recolour(benchmark::State& state, const MapChart& first, const MapChart& second)
{
    auto* window = new PeriodicMapWindow(BPoint(100, 100));
    window->Show();
    KitTesting::ProcessEvents();
    bool flip = false;
    for (auto _ : state) {
        window->Map()->SetChart(flip ? first : second);
        KitTesting::PaintNow(window);
        flip = !flip;
    }
    KitTesting::RequestClose(window);
    KitTesting::WaitUntil([window] { return !be_app->HasWindow(window); });
}

void BM_RecolourSliderStep(benchmark::State& state)
{
    MapChart a;
    a.shown = MapShown::State;
    a.temperature = 1000;
    MapChart b = a;
    b.temperature = 1001;
    Recolour(state, a, b);
}
BENCHMARK(BM_RecolourSliderStep)->Unit(benchmark::kMicrosecond);

void BM_RecolourSwitchFamilyToDensity(benchmark::State& state)
{
    MapChart family;
    MapChart density;
    density.shown = MapShown::Property;
    density.property = DENSITY;
    Recolour(state, family, density);
}
BENCHMARK(BM_RecolourSwitchFamilyToDensity)->Unit(benchmark::kMicrosecond);

void BM_RecolourLogDensity(benchmark::State& state)
{
    MapChart linear;
    linear.shown = MapShown::Property;
    linear.property = DENSITY;
    MapChart log = linear;
    log.logScale = true;
    Recolour(state, linear, log);
}
BENCHMARK(BM_RecolourLogDensity)->Unit(benchmark::kMicrosecond);

// Built, shown and painted for the first time, then closed outside the timing; the two are
// measured the same way, one after the other.
template <class OpenWindow>
void OpenPainted(benchmark::State& state, OpenWindow open)
{
    for (auto _ : state) {
        BWindow* window = open();
        window->Show();
        KitTesting::ProcessEvents();
        state.PauseTiming();
        KitTesting::RequestClose(window);
        KitTesting::WaitUntil([window] { return !be_app->HasWindow(window); });
        state.ResumeTiming();
    }
}

void BM_OpenInfoWindowFe(benchmark::State& state)
{
    OpenPainted(state, [] { return new ElementsInfoWindow(Property[25], INFO_FRAME, Property[25].symbol); });
}
BENCHMARK(BM_OpenInfoWindowFe)->Unit(benchmark::kMillisecond);

void BM_OpenMapWindow(benchmark::State& state)
{
    OpenPainted(state, [] { return new PeriodicMapWindow(BPoint(120, 120)); });
}
BENCHMARK(BM_OpenMapWindow)->Unit(benchmark::kMillisecond);

// The file of --map density as SVG, PDF and a 1x PNG, in the process: the map's own share of
// the command line's time.
void WriteDensityMap(benchmark::State& state, uint32 type)
{
    MapChart chart;
    chart.shown = MapShown::Property;
    chart.property = DENSITY;
    const MapFigure figure(chart);
    for (auto _ : state) {
        BMallocIO out;
        WriteFigure(figure, type, PLOT_OWN_FORMAT, 1, &out);
        benchmark::DoNotOptimize(out.BufferLength());
    }
}
void BM_WriteMapSvg(benchmark::State& state) { WriteDensityMap(state, B_SVG_FORMAT); }
BENCHMARK(BM_WriteMapSvg)->Unit(benchmark::kMicrosecond);
void BM_WriteMapPdf(benchmark::State& state) { WriteDensityMap(state, B_PDF_FORMAT); }
BENCHMARK(BM_WriteMapPdf)->Unit(benchmark::kMicrosecond);
void BM_WriteMapPng(benchmark::State& state) { WriteDensityMap(state, B_PNG_FORMAT); }
BENCHMARK(BM_WriteMapPng)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KitTesting::InitToolkit();
    BApplication app("application/x-vnd.bench-map");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
