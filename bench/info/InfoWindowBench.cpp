// Opening info windows: construction, showing and the first paint of one window; and the
// resident memory before and after opening and closing many.
#include "BApplication.h"
#include "ElementData.h"
#include "ElementsInfoWindow.h"
#include "KitTesting.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr BRect INFO_FRAME(630, 250, 950, 600);
// Windows opened before measuring, so that font caches and the like are filled.
constexpr int WARM_UP_WINDOWS = 20;
constexpr int MEASURED_WINDOWS = 200;
// A leak grows with the count; the allocator's high-water mark settles. The longer run tells
// the two apart.
constexpr int LONG_RUN_WINDOWS = 1000;

// Built, shown, and painted for the first time: the window system's expose event, and the
// paint it causes, come through the event loop.
ElementsInfoWindow* OpenPainted(int32 z)
{
    auto* window = new ElementsInfoWindow(Property[z - 1], INFO_FRAME, Property[z - 1].symbol);
    window->Show();
    KitTesting::ProcessEvents();
    return window;
}

// Through the close box, as the user closes it; deleted by its looper.
void Close(ElementsInfoWindow* window)
{
    KitTesting::RequestClose(window);
    KitTesting::WaitUntil([window] { return !be_app->HasWindow(window); });
}

double ResidentKiB()
{
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

void BM_OpenInfoWindow(benchmark::State& state)
{
    const auto z = int32(state.range(0));
    for (auto _ : state) {
        ElementsInfoWindow* window = OpenPainted(z);
        state.PauseTiming();
        Close(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenInfoWindow)->Arg(26)->Arg(118)->Unit(benchmark::kMillisecond);

void BM_MemoryAfterOpeningAndClosingWindows(benchmark::State& state)
{
    const auto windows = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < WARM_UP_WINDOWS; ++i)
            Close(OpenPainted(1 + i % ELEMENT_COUNT));
        const double before = ResidentKiB();
        for (int i = 0; i < windows; ++i)
            Close(OpenPainted(1 + i % ELEMENT_COUNT));
        const double after = ResidentKiB();
        state.counters["rss_before_KiB"] = before;
        state.counters["rss_after_KiB"] = after;
        state.counters["growth_KiB"] = after - before;
        state.counters["growth_per_window_B"] = (after - before) * 1024.0 / windows;
        state.counters["windows_left"] = double(be_app->CountWindows());
    }
}
BENCHMARK(BM_MemoryAfterOpeningAndClosingWindows)
    ->Arg(MEASURED_WINDOWS)
    ->Arg(LONG_RUN_WINDOWS)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    KitTesting::InitToolkit();
    BApplication app("application/x-vnd.bench-info");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
