// Fuzzes the plot set-up and the axes: random windows, justifications and axis codes for
// plenv, random option strings, tick intervals and subdivisions for plbox and plaxes, and
// random labels for pllab, in any order on one core. Every stroke that reaches the device
// lies inside the clip rectangle in force, and nothing the sanitizers see goes wrong.
#include "AlertSeam.h"
#include "ClipCheckingCore.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Calls per input: enough for a few set-ups and boxes, few enough to stay fast.
constexpr int MAX_CALLS = 12;
constexpr size_t MAX_TEXT = 64;

// The axis codes plenv knows, and the letters plbox and plaxes read.
constexpr int AXIS_CODES[] = {-2, -1, 0, 1, 2, 10, 11, 20, 21, 30};
constexpr char OPTION_LETTERS[] = "abcfghilmnstvABC";

// kMaxValue is how FuzzedDataProvider::ConsumeEnum knows the range.
enum class Call { Environment, Box, Axes, Labels, Viewport, Window, kMaxValue = Window };

double Number(FuzzedDataProvider& input)
{
    // Mostly plain values near a plot's ranges, sometimes any double at all.
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return input.ConsumeFloatingPoint<double>();
    case 1:
        return std::numeric_limits<double>::quiet_NaN();
    case 2:
        return input.ConsumeBool() ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    case 3:
        return double(input.ConsumeIntegralInRange(-40, 40));
    default:
        return input.ConsumeFloatingPointInRange(-1e4, 1e4);
    }
}

std::string Options(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return input.ConsumeRandomLengthString(MAX_TEXT);
    std::string options;
    for (int n = input.ConsumeIntegralInRange(0, 8); n > 0; --n)
        options += OPTION_LETTERS[input.ConsumeIntegralInRange<size_t>(0, sizeof OPTION_LETTERS - 2)];
    return options;
}

int Subdivisions(FuzzedDataProvider& input) { return input.ConsumeIntegralInRange(-2, 12); }

void Exercise(ClipCheckingCore& core, FuzzedDataProvider& input)
{
    for (int i = 0; i < MAX_CALLS && input.remaining_bytes() > 0; ++i) {
        switch (input.ConsumeEnum<Call>()) {
        case Call::Environment: {
            const double xmin = Number(input), xmax = Number(input);
            const double ymin = Number(input), ymax = Number(input);
            const int just = input.ConsumeIntegralInRange(-1, 2);
            const int axis = input.ConsumeBool() ? input.PickValueInArray(AXIS_CODES) : input.ConsumeIntegral<int>();
            core.plenv(xmin, xmax, ymin, ymax, just, axis);
            break;
        }
        case Call::Box: {
            const std::string x = Options(input), y = Options(input);
            const double xtick = Number(input), ytick = Number(input);
            core.plbox(x.c_str(), xtick, Subdivisions(input), y.c_str(), ytick, Subdivisions(input));
            break;
        }
        case Call::Axes: {
            const double x0 = Number(input), y0 = Number(input);
            const std::string x = Options(input), y = Options(input);
            const double xtick = Number(input), ytick = Number(input);
            core.plaxes(x0, y0, x.c_str(), xtick, Subdivisions(input), y.c_str(), ytick, Subdivisions(input));
            break;
        }
        case Call::Labels: {
            const std::string x = input.ConsumeRandomLengthString(MAX_TEXT);
            const std::string y = input.ConsumeRandomLengthString(MAX_TEXT);
            const std::string title = input.ConsumeRandomLengthString(MAX_TEXT);
            core.pllab(x.c_str(), y.c_str(), title.c_str());
            break;
        }
        case Call::Viewport: {
            const double xmin = Number(input), xmax = Number(input);
            const double ymin = Number(input), ymax = Number(input);
            core.plvpor(xmin, xmax, ymin, ymax);
            break;
        }
        case Call::Window: {
            const double xmin = Number(input), xmax = Number(input);
            const double ymin = Number(input), ymax = Number(input);
            core.plwind(xmin, xmax, ymin, ymax);
            break;
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetAlertRunner([](const AlertRecord&) { return 0; });
    if (!ClipCheckingCore().FontLoaded())
        std::abort(); // the target needs the generated font: build target fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A fresh core each time, so that every input runs alone and a finding replays.
    ClipCheckingCore core;
    FuzzedDataProvider input(data, size);
    Exercise(core, input);
    return 0;
}
