// Benchmarks of the plotting core: one complete density plot, as the property plot view
// draws it, into a device that only counts its calls. Replaces the global operator new to
// count the heap allocations made while drawing, which must be none.
#include "BPLCore.h"
#include "CountingAllocator.h"
#include "ElementData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double X_MIN = -5;
constexpr double X_MAX = 125;
constexpr int MARKER_CODE = 0;
constexpr int LINEAR_AXES = 0;
constexpr int LOG_Y_AXES = 20;

// A core on the plot view's device whose device only counts what reaches it.
class CountingCore : public BPLCore {
public:
    long deviceCalls = 0;

    CountingCore()
    {
        plP_setupDevice(GRAPH_PLOT_DEVICE);
        plvsta();
    }

    bool FontLoaded() const { return fontLoaded != 0; }

    void device_draw_line(short, short, short, short) override { ++deviceCalls; }
    void device_draw_polyline(short*, short*, int) override { ++deviceCalls; }
};

// The density of every element that has one, against Z, and the same as log10.
struct DensitySeries {
    std::vector<double> z, value, logZ, logValue;
    double yMin = 1e37, yMax = -1e37;
    double lowerDecade = 0, upperDecade = 0;

    DensitySeries()
    {
        for (const ElementData& e : Property) {
            if (e.density == MISSING_VALUE)
                continue;
            z.push_back(e.atomicNumber);
            value.push_back(e.density);
            yMin = std::min(yMin, double(e.density));
            yMax = std::max(yMax, double(e.density));
            if (e.density > 0) {
                logZ.push_back(e.atomicNumber);
                logValue.push_back(std::log10(e.density));
            }
        }
        lowerDecade = std::floor(*std::min_element(logValue.begin(), logValue.end()));
        upperDecade = std::ceil(std::log10(yMax));
    }
};

// Runs drawPlot once per iteration and reports device calls and allocations per plot.
template <typename DrawPlot>
void RunPlot(benchmark::State& state, DrawPlot drawPlot)
{
    CountingCore core;
    if (!core.FontLoaded()) {
        state.SkipWithError("no stroke font: build target fonts");
        return;
    }
    long allocations = 0;
    for (auto _ : state) {
        const long before = AllocationCount();
        drawPlot(core);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["device_calls"] = benchmark::Counter(double(core.deviceCalls), benchmark::Counter::kAvgIterations);
}

// The density plot on a linear Y axis: labels, box with ticks and numbers, one marker per
// element.
void BM_DensityPlotLinear(benchmark::State& state)
{
    static const DensitySeries series;
    const double d = 0.2 * (series.yMax - series.yMin);
    RunPlot(state, [&](CountingCore& core) {
        core.pllab("Atomic number Z", "Density (g/ccm)", "");
        core.plenv(X_MIN, X_MAX, series.yMin - d, series.yMax + d, 0, LINEAR_AXES);
        core.plpoin(int(series.z.size()), series.z.data(), series.value.data(), MARKER_CODE);
    });
}
BENCHMARK(BM_DensityPlotLinear)->Unit(benchmark::kMicrosecond);

// The same on a logarithmic Y axis, one marker call per point as the plot view makes them.
void BM_DensityPlotLog(benchmark::State& state)
{
    static const DensitySeries series;
    RunPlot(state, [&](CountingCore& core) {
        core.pllab("Atomic number Z", "Density (g/ccm)", "");
        core.plenv(X_MIN, X_MAX, series.lowerDecade, series.upperDecade, 0, LOG_Y_AXES);
        for (size_t i = 0; i < series.logZ.size(); ++i)
            core.plpoin(1, &series.logZ[i], &series.logValue[i], MARKER_CODE);
    });
}
BENCHMARK(BM_DensityPlotLog)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
