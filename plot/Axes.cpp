// Axes, ticks and numeric labels: the box around the viewport with its ticks, axis lines
// through the origin, grid lines, and the numeric labels at the major ticks.
//
// Contents
//   BPLCore::string   the label buffer shared by all cores
//   plbox             draw the frame with the axis lines through world (0, 0)
//   plaxes            draw the frame with the axis lines through (x0, y0), then grid and labels
//   pldtik            choose a tick interval and minor count where they are 0      (pure)
//   pldprec           choose the label format: plain or scaled, and the decimals    (pure)
//   plform            write one label                                              (pure)
//   label_box         write the numeric labels of both axes
//   grid_box          draw the grid lines of both axes
//   plxtik, plytik    one tick on a horizontal or vertical edge
//
// Tick, grid and label positions come from three walks over the window (ticks, grid lines,
// labels), which compute the positions and hand them to the code that strokes or writes.

#include "BPLCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

thread_local char BPLCore::string[BPLCore::LABEL_BUFFER_SIZE];

namespace {

// ---- tuning ----

// log10 of 2 to 9: minor ticks and minor grid lines within one decade.
constexpr double DECADE_OFFSETS[8] = {0.30103, 0.477121, 0.60206, 0.69897, 0.778151, 0.845098, 0.90309, 0.954243};

// pldtik: log10 of 6, 3 and 1.5, the limits between the four interval mantissas.
constexpr double LOG_SIX = 0.7781512503;
constexpr double LOG_THREE = 0.4771212549;
constexpr double LOG_ONE_AND_A_HALF = 0.1760912591;

// pldprec: the digit limit when none is given, and the digits allowed at most for numbers
// of one or more digits before the point and for numbers below 1.
constexpr int DEFAULT_DIGIT_LIMIT = 5;
constexpr long long MAX_WHOLE_DIGITS = 6;
constexpr long long MAX_FRACTION_DIGITS = 4;
constexpr long long MIN_SCALED_PRECISION = 3;

// plform: a linear label is formatted into a buffer of this size first.
constexpr int LOCAL_LABEL_SIZE = 32;
// Decimals of a label are held to this range; more than a double can show is noise.
constexpr int MAX_LABEL_PRECISION = 30;
// A plain label that does not fit its buffer is written in %g form with this many digits.
constexpr int FALLBACK_SIGNIFICANT_DIGITS = 15;
// Fixed-form log labels: "0." and -e decimals, or "1" and e zeros, while they fit the label
// buffer with its terminator; beyond that the power form "10#u<e>" is written instead.
constexpr int MAX_FIXED_DECIMALS = BPLCore::LABEL_BUFFER_SIZE - 3;
constexpr int MAX_FIXED_ZEROS = BPLCore::LABEL_BUFFER_SIZE - 2;

// Label displacements in character heights: numbers on the x axis and written along the y
// axis, numbers written horizontally beside the y axis, with the "i" option's outward ticks.
constexpr double LABEL_DISP = 1.5;
constexpr double LABEL_DISP_OUTWARD = 1.75;
constexpr double HORIZONTAL_LABEL_DISP = 0.5;
constexpr double HORIZONTAL_LABEL_DISP_OUTWARD = 1.0;
// The scaled-label exponent: under or over the x axis's right end, above the y axis's top.
constexpr double X_EXPONENT_DISP = 3.2;
constexpr double Y_EXPONENT_DISP = 2.0;
constexpr double Y_EXPONENT_POS_LEFT = -0.02;
constexpr double Y_EXPONENT_POS_RIGHT = 1.02;
// Digits recorded by the labelling unless the y labels are written horizontally.
constexpr int RECORDED_DIGITS = 2;

// A grid line closer than this part of an interval to the window's far end is not drawn.
constexpr double GRID_TOLERANCE = 0.1;

// A caller-given interval far below the window's range would tick for ever: no walk takes
// more steps than this, many more than any edge has pixels.
constexpr int MAX_WALK_STEPS = 10000;

// ---- small helpers ----

// t lies between a and b, either way round, both included.
bool Between(double t, double a, double b) { return (a <= t && t <= b) || (b <= t && t <= a); }

// An interval the walks can step by.
bool Usable(double interval) { return interval != 0.0 && std::isfinite(interval); }

// a + b, held to the range of int: a tick on an edge far off the device must not overflow,
// the clipper then drops it.
int AddSaturated(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// floor(log10 |v|); 0 for a value whose logarithm is not finite (0, infinity, NaN).
long long FloorLog10(double v)
{
    const double t = std::log10(std::abs(v));
    return std::isfinite(t) ? static_cast<long long>(std::floor(t)) : 0;
}

// The option letters of one axis.
struct AxisOptions {
    bool axisLine = false;    // a
    bool first = false;       // b: bottom or left edge
    bool second = false;      // c: top or right edge
    bool fixed = false;       // f
    bool grid = false;        // g
    bool minorGrid = false;   // h
    bool outward = false;     // i
    bool logarithmic = false; // l
    bool labelsFar = false;   // m: beyond the top or right edge
    bool labelsNear = false;  // n: below the bottom or left of the left edge
    bool minorTicks = false;  // s
    bool majorTicks = false;  // t
    bool horizontal = false;  // v (y only)
};

// Reads the letters of an option string with the core's letter search.
AxisOptions ReadOptions(const char* options, int (*search)(const char*, int))
{
    auto has = [&](char letter) { return options != nullptr && search(options, letter) != 0; };
    AxisOptions o;
    o.axisLine = has('a');
    o.first = has('b');
    o.second = has('c');
    o.fixed = has('f');
    o.grid = has('g');
    o.minorGrid = has('h');
    o.outward = has('i');
    o.logarithmic = has('l');
    o.labelsFar = has('m');
    o.labelsNear = has('n');
    o.minorTicks = has('s');
    o.majorTicks = has('t');
    o.horizontal = has('v');
    return o;
}

// ---- walks ----

enum class TickKind { Major, Minor };

// The ticks of one axis within its window.
struct TickAxis {
    double vmin;     // window limit on the left or bottom
    double vmax;     // window limit on the right or top
    double interval; // major interval (1 on a logarithmic axis)
    int minorCount;  // minor intervals per major one (linear axis)
    bool logarithmic;
    bool minorTicks;
};

// Visits the minor ticks between tp and tp + interval, in increasing or decreasing order.
template <typename Visit>
void VisitMinorTicks(const TickAxis& a, double tp, bool increasing, Visit& visit)
{
    if (a.logarithmic) {
        for (int k = 0; k < 8; ++k) {
            const double t = tp + DECADE_OFFSETS[increasing ? k : 7 - k];
            if (Between(t, a.vmin, a.vmax))
                visit(t, TickKind::Minor);
        }
        return;
    }
    const int n = a.minorCount;
    for (int k = 1; k < n; ++k) {
        const double t = tp + a.interval * (increasing ? k : n - k) / n;
        if (Between(t, a.vmin, a.vmax))
            visit(t, TickKind::Minor);
    }
}

// Visits the ticks in increasing order, from the major tick at or below vmin on: the minor
// ticks after each major one, then the next major tick while it lies in the window.
template <typename Visit>
void WalkTicksUp(const TickAxis& a, Visit visit)
{
    const double d = a.interval;
    if (!Usable(d))
        return;
    double tp = d * std::floor(a.vmin / d);
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        const double tn = tp + d;
        if (a.minorTicks)
            VisitMinorTicks(a, tp, true, visit);
        if (tn == tp || !Between(tn, a.vmin, a.vmax))
            return;
        visit(tn, TickKind::Major);
        tp = tn;
    }
}

// Visits the ticks in decreasing order, from the major tick above vmax down.
template <typename Visit>
void WalkTicksDown(const TickAxis& a, Visit visit)
{
    const double d = a.interval;
    if (!Usable(d))
        return;
    double tp = d * (std::floor(a.vmax / d) + 1);
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        const double tn = tp - d;
        if (a.minorTicks)
            VisitMinorTicks(a, tn, false, visit);
        if (tn == tp || !Between(tn, a.vmin, a.vmax))
            return;
        visit(tn, TickKind::Major);
        tp = tn;
    }
}

// Visits the grid lines of one axis: minor lines (with minorGrid) after each major position,
// then the next major line, each kept a tenth of its interval off the window's far end.
template <typename Visit>
void WalkGrid(double vmin, double vmax, double d, int n, bool logarithmic, bool minorGrid, Visit visit)
{
    if (!Usable(d))
        return;
    double tn = d * std::floor(vmin / d + GRID_TOLERANCE);
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        if (minorGrid) {
            if (logarithmic) {
                double previous = tn;
                for (double offset : DECADE_OFFSETS) {
                    const double t = tn + offset;
                    const double tolerance = GRID_TOLERANCE * (t - previous);
                    previous = t;
                    if (Between(t + tolerance, vmin, vmax))
                        visit(t);
                }
            } else {
                for (int k = 1; k < n; ++k) {
                    const double t = tn + d * k / n;
                    if (Between(t + d / n * GRID_TOLERANCE, vmin, vmax))
                        visit(t);
                }
            }
        }
        const double next = tn + d;
        if (next == tn)
            return;
        tn = next;
        if (!Between(tn + GRID_TOLERANCE * d, vmin, vmax))
            return;
        visit(tn);
    }
}

// Visits the label positions: every interval from the first one above vmin, while in the
// window.
template <typename Visit>
void WalkLabels(double vmin, double vmax, double d, Visit visit)
{
    if (!Usable(d))
        return;
    double tn = d * (std::floor(vmin / d) + 1);
    for (int step = 0; step < MAX_WALK_STEPS && Between(tn, vmin, vmax); ++step) {
        visit(tn);
        const double next = tn + d;
        if (next == tn)
            return;
        tn = next;
    }
}

// Lengths of a tick to the two sides of its edge (below and above, or left and right):
// all of it to the second side, or all to the first.
struct TickSides {
    int first;
    int second;
};

TickSides OneSide(bool towardsSecond, int length)
{
    return towardsSecond ? TickSides{0, length} : TickSides{length, 0};
}

} // namespace

// ---- frame ----

// plbox: draw the box, ticks, grid and labels chosen by the option strings, with the axis
// lines (option "a") through world (0, 0). An interval or minor count of 0 is chosen.
void BPLCore::plbox(const char* xopt, double xtick, int nxsub, const char* yopt, double ytick, int nysub)
{
    plaxes(0.0, 0.0, xopt, xtick, nxsub, yopt, ytick, nysub);
}

// plaxes: draw the box edges with their ticks, the axis lines through world (x0, y0), then
// the grid and the numeric labels; the frame is clipped to the device, not the viewport.
void BPLCore::plaxes(double x0, double y0, const char* xopt, double xtick, int nxsub, const char* yopt, double ytick,
                     int nysub)
{
    if (plsc->initLevel < 3) {
        plabort("plbox: Please set up window first");
        return;
    }

    int savedXMin, savedXMax, savedYMin, savedYMax;
    plP_gclp(&savedXMin, &savedXMax, &savedYMin, &savedYMax);
    int deviceXMin, deviceXMax, deviceYMin, deviceYMax;
    plP_gphy(&deviceXMin, &deviceXMax, &deviceYMin, &deviceYMax);
    plP_sclp(deviceXMin, deviceXMax, deviceYMin, deviceYMax);

    const int xmin = plsc->viewportPhysXMin;
    const int xmax = plsc->viewportPhysXMax;
    const int ymin = plsc->viewportPhysYMin;
    const int ymax = plsc->viewportPhysYMax;
    const int xp0 = plP_wcpcx(x0);
    const int yp0 = plP_wcpcy(y0);

    const AxisOptions x = ReadOptions(xopt, &BPLCore::plP_stsearch);
    const AxisOptions y = ReadOptions(yopt, &BPLCore::plP_stsearch);

    // Tick lengths in pixels, at least 1.
    auto pixels = [](double mm, double pixelsPerMm) { return std::max(plP_nearest(mm * pixelsPerMm), 1); };
    const int xMajor = pixels(plsc->majorTickLength, plsc->pixelsPerMmY);
    const int xMinor = pixels(plsc->minorTickLength, plsc->pixelsPerMmY);
    const int yMajor = pixels(plsc->majorTickLength, plsc->pixelsPerMmX);
    const int yMinor = pixels(plsc->minorTickLength, plsc->pixelsPerMmX);

    double vxmin, vxmax, vymin, vymax;
    plP_gvpw(&vxmin, &vxmax, &vymin, &vymax);

    double xInterval = x.logarithmic ? 1.0 : xtick;
    double yInterval = y.logarithmic ? 1.0 : ytick;
    int xMinorCount = nxsub;
    int yMinorCount = nysub;

    const bool xAxisLine = x.axisLine && vymin * vymax < 0.0 && !x.logarithmic;
    const bool yAxisLine = y.axisLine && vxmin * vxmax < 0.0 && !y.logarithmic;

    if (x.majorTicks || x.grid)
        pldtik(vxmin, vxmax, &xInterval, &xMinorCount);
    if (y.majorTicks || y.grid)
        pldtik(vymin, vymax, &yInterval, &yMinorCount);

    const TickAxis xTicks{vxmin, vxmax, xInterval, xMinorCount, x.logarithmic, x.minorTicks};
    const TickAxis yTicks{vymin, vymax, yInterval, yMinorCount, y.logarithmic, y.minorTicks};

    // Without "i" every tick points into the box; with it, out of the box.
    auto lengths = [](TickKind kind, int major, int minor) { return kind == TickKind::Major ? major : minor; };
    // A horizontal edge at height edgeY, its ticks towards the side that towardsAbove says.
    auto xTick = [&](int edgeY, bool towardsAbove) {
        return [&, edgeY, towardsAbove](double t, TickKind kind) {
            const TickSides sides = OneSide(towardsAbove, lengths(kind, xMajor, xMinor));
            plxtik(plP_wcpcx(t), edgeY, sides.first, sides.second);
        };
    };
    auto yTick = [&](int edgeX, bool towardsRight) {
        return [&, edgeX, towardsRight](double t, TickKind kind) {
            const TickSides sides = OneSide(towardsRight, lengths(kind, yMajor, yMinor));
            plytik(edgeX, plP_wcpcy(t), sides.first, sides.second);
        };
    };

    // 1: bottom edge, left to right; ticks point up.
    if (x.first) {
        plP_movphy(xmin, ymin);
        if (x.majorTicks)
            WalkTicksUp(xTicks, xTick(ymin, !x.outward));
        plP_draphy(xmax, ymin);
    }
    // 2: right edge, bottom to top; ticks point left.
    if (y.second) {
        plP_movphy(xmax, ymin);
        if (y.majorTicks)
            WalkTicksUp(yTicks, yTick(xmax, y.outward));
        plP_draphy(xmax, ymax);
    }
    // 3: top edge, right to left; ticks point down.
    if (x.second) {
        plP_movphy(xmax, ymax);
        if (x.majorTicks)
            WalkTicksDown(xTicks, xTick(ymax, x.outward));
        plP_draphy(xmin, ymax);
    }
    // 4: left edge, top to bottom; ticks point right.
    if (y.first) {
        plP_movphy(xmin, ymax);
        if (y.majorTicks)
            WalkTicksDown(yTicks, yTick(xmin, !y.outward));
        plP_draphy(xmin, ymin);
    }
    // 5 and 6: the axis lines, with ticks of full length to both sides.
    if (xAxisLine) {
        plP_movphy(xmin, yp0);
        if (x.majorTicks) {
            WalkTicksUp(xTicks, [&](double t, TickKind kind) {
                const int length = lengths(kind, xMajor, xMinor);
                plxtik(plP_wcpcx(t), yp0, length, length);
            });
        }
        plP_draphy(xmax, yp0);
    }
    if (yAxisLine) {
        plP_movphy(xp0, ymin);
        if (y.majorTicks) {
            WalkTicksUp(yTicks, [&](double t, TickKind kind) {
                const int length = lengths(kind, yMajor, yMinor);
                plytik(xp0, plP_wcpcy(t), length, length);
            });
        }
        plP_draphy(xp0, ymax);
    }

    grid_box(xopt, xInterval, xMinorCount, yopt, yInterval, yMinorCount);
    label_box(xopt, xInterval, yopt, yInterval);

    plP_sclp(savedXMin, savedXMax, savedYMin, savedYMax);
}

// plxtik: one tick on a horizontal edge at (x, y), below and above pixels long; the pen
// returns to the edge.
void BPLCore::plxtik(int x, int y, int below, int above)
{
    plP_draphy(x, y);
    if (below != 0)
        plP_draphy(x, AddSaturated(y, -below));
    if (above != 0)
        plP_draphy(x, AddSaturated(y, above));
    plP_draphy(x, y);
}

// plytik: one tick on a vertical edge at (x, y), left and right pixels long; the pen returns
// to the edge.
void BPLCore::plytik(int x, int y, int left, int right)
{
    plP_draphy(x, y);
    if (left != 0)
        plP_draphy(AddSaturated(x, -left), y);
    if (right != 0)
        plP_draphy(AddSaturated(x, right), y);
    plP_draphy(x, y);
}

// ---- tick interval and label format ----

// pldtik: where *tick or *nsubt is 0, choose a major interval of 1, 2 or 5 times a power of
// ten giving three to about seven ticks over vmin..vmax (negative for vmax < vmin) and its
// number of minor intervals. A range that is 0 or not finite chooses nothing.
void BPLCore::pldtik(double vmin, double vmax, double* tick, int* nsubt)
{
    const double range = std::abs(vmax - vmin);
    if (!(range > 0.0) || !std::isfinite(range))
        return;
    const double t1 = std::log10(range);
    const int np = static_cast<int>(std::floor(t1));
    const double f = t1 - np;

    double interval;
    int minorCount;
    if (f > LOG_SIX) {
        interval = 2.0 * std::pow(10.0, np);
        minorCount = 4;
    } else if (f > LOG_THREE) {
        interval = std::pow(10.0, np);
        minorCount = 5;
    } else if (f > LOG_ONE_AND_A_HALF) {
        interval = 5.0 * std::pow(10.0, np - 1);
        minorCount = 5;
    } else {
        interval = 2.0 * std::pow(10.0, np - 1);
        minorCount = 4;
    }

    if (*tick == 0.0)
        *tick = vmax < vmin ? -interval : interval;
    if (*nsubt == 0)
        *nsubt = minorCount;
}

// pldprec: choose how the labels of vmin..vmax at interval tick are written: mode 0 plain,
// or mode 1 divided by 10^scale with a separate exponent label, and the decimals prec,
// within digitLimit digits (0: 5). fixedFlag keeps plain labels where only the digit count
// would scale them.
void BPLCore::pldprec(double vmin, double vmax, double tick, int fixedFlag, int* mode, int* prec, int digitLimit,
                      int* scale)
{
    const long long digits = digitLimit == 0 ? DEFAULT_DIGIT_LIMIT : digitLimit;

    const double v = std::abs(vmax) >= std::abs(vmin) ? vmax : vmin;
    double t0 = std::log10(std::abs(v));
    if (!std::isfinite(t0))
        t0 = 0.0; // a zero (or non-finite) range end counts as a one-digit number
    const long long m = FloorLog10(v);

    long long needed, allowed;
    if (m >= 0) {
        needed = m + 1;
        allowed = digits <= 0 ? MAX_WHOLE_DIGITS : std::min(digits, MAX_WHOLE_DIGITS);
    } else {
        needed = 2 - m;
        allowed = digits <= 0 ? MAX_FRACTION_DIGITS : std::min(digits, MAX_FRACTION_DIGITS);
    }

    int labelMode = 0;
    long long labelScale = 0;
    if (needed > allowed && fixedFlag == 0) {
        labelMode = 1;
        labelScale = m;
    }

    const long long p = FloorLog10(tick);
    long long precision = labelMode == 1 ? m - p : std::max(-p, 0LL);
    if (labelMode == 0 && digits > 0) {
        if (t0 < 0.0) {
            if (digits - (precision + 2) < 0) {
                labelMode = 1;
                labelScale = m;
            }
        } else {
            precision = std::max(std::min(precision, digits - m - 1), 0LL);
        }
    }
    if (labelMode == 1)
        precision = std::max(std::min(m - p, std::max(digits - 1, MIN_SCALED_PRECISION)), 0LL);

    *mode = labelMode;
    *scale = static_cast<int>(labelScale);
    *prec = static_cast<int>(precision);
}

// plform: write the label of value into result (LABEL_BUFFER_SIZE bytes). A logarithmic
// label is 10 to the power value, as "10#u<e>" or, with fixedFlag, as a plain number while
// that fits; a linear one is value / 10^scale with prec decimals (or the fixed precision).
void BPLCore::plform(double value, int scale, int prec, char* result, int logarithmic, int fixedFlag)
{
    if (logarithmic != 0) {
        const int e = plP_nearest(value);
        if (fixedFlag != 0) {
            if (e < 0 && e >= -MAX_FIXED_DECIMALS) {
                std::snprintf(result, LABEL_BUFFER_SIZE, "%.*f", -e, std::pow(10.0, e));
                return;
            }
            if (e >= 0 && e <= MAX_FIXED_ZEROS) {
                // The digits themselves: 10^e is beyond int from e = 10 on.
                result[0] = '1';
                std::memset(result + 1, '0', size_t(e));
                result[e + 1] = '\0';
                return;
            }
        }
        std::snprintf(result, LABEL_BUFFER_SIZE, "10#u%d", e);
        return;
    }

    int fixedPrecision, fixedDecimals;
    plP_gprec(&fixedPrecision, &fixedDecimals);
    if (fixedPrecision != 0)
        prec = fixedDecimals;
    prec = std::clamp(prec, 0, MAX_LABEL_PRECISION);

    if (scale != 0)
        value /= std::pow(10.0, scale);
    // Rounding first turns a tiny negative value into 0 rather than "-0.0".
    const double unit = std::pow(10.0, prec);
    const double rounded = std::floor(value * unit + 0.5) / unit;
    if (std::isfinite(rounded))
        value = rounded;

    char local[LOCAL_LABEL_SIZE];
    const int length = std::snprintf(local, sizeof local, "%.*f", prec, value);
    if (length < 0 || length >= LOCAL_LABEL_SIZE)
        std::snprintf(local, sizeof local, "%.*g", FALLBACK_SIGNIFICANT_DIGITS, value);
    std::snprintf(result, LABEL_BUFFER_SIZE, "%s", local);
}

// ---- grid and labels ----

// grid_box: draw grid lines across the window at the major intervals (option "g") and also
// at the minor ones ("h"), as world lines clipped like the data.
void BPLCore::grid_box(const char* xopt, double xtick, int nxsub, const char* yopt, double ytick, int nysub)
{
    const AxisOptions x = ReadOptions(xopt, &BPLCore::plP_stsearch);
    const AxisOptions y = ReadOptions(yopt, &BPLCore::plP_stsearch);
    double vxmin, vxmax, vymin, vymax;
    plP_gvpw(&vxmin, &vxmax, &vymin, &vymax);

    if (x.grid) {
        WalkGrid(vxmin, vxmax, xtick, nxsub, x.logarithmic, x.minorGrid, [&](double t) { pljoin(t, vymin, t, vymax); });
    }
    if (y.grid) {
        WalkGrid(vymin, vymax, ytick, nysub, y.logarithmic, y.minorGrid, [&](double t) { pljoin(vxmin, t, vxmax, t); });
    }
}

// label_box: write the numeric labels at the major ticks of each axis that has "t" and "n"
// or "m", and the exponent label of scaled labels; record the digits used.
void BPLCore::label_box(const char* xopt, double xtick, const char* yopt, double ytick)
{
    constexpr double CENTRED = 0.5;
    constexpr double AT_END = 1.0;
    constexpr double AT_START = 0.0;

    const AxisOptions x = ReadOptions(xopt, &BPLCore::plP_stsearch);
    const AxisOptions y = ReadOptions(yopt, &BPLCore::plP_stsearch);
    double vxmin, vxmax, vymin, vymax;
    plP_gvpw(&vxmin, &vxmax, &vymin, &vymax);

    if ((x.labelsFar || x.labelsNear) && x.majorTicks) {
        int digitLimit, digits;
        plgxax(&digitLimit, &digits);
        int mode, prec, scale;
        pldprec(vxmin, vxmax, xtick, x.fixed, &mode, &prec, digitLimit, &scale);
        const double disp = x.outward ? LABEL_DISP_OUTWARD : LABEL_DISP;
        WalkLabels(vxmin, vxmax, xtick, [&](double tn) {
            plform(tn, scale, prec, string, x.logarithmic, x.fixed);
            const double pos = (tn - vxmin) / (vxmax - vxmin);
            if (x.labelsNear)
                plmtex("b", disp, pos, CENTRED, string);
            if (x.labelsFar)
                plmtex("t", disp, pos, CENTRED, string);
        });
        plsxax(digitLimit, RECORDED_DIGITS);

        if (!x.logarithmic && mode != 0) {
            std::snprintf(string, LABEL_BUFFER_SIZE, "(x10#u%d#d)", scale);
            if (x.labelsNear)
                plmtex("b", X_EXPONENT_DISP, AT_END, CENTRED, string);
            if (x.labelsFar)
                plmtex("t", X_EXPONENT_DISP, AT_END, CENTRED, string);
        }
    }

    if ((y.labelsFar || y.labelsNear) && y.majorTicks) {
        int digitLimit, digits;
        plgyax(&digitLimit, &digits);
        int mode, prec, scale;
        pldprec(vymin, vymax, ytick, y.fixed, &mode, &prec, digitLimit, &scale);
        int longest = 0;
        WalkLabels(vymin, vymax, ytick, [&](double tn) {
            plform(tn, scale, prec, string, y.logarithmic, y.fixed);
            const double pos = (tn - vymin) / (vymax - vymin);
            if (y.horizontal) {
                const double disp = y.outward ? HORIZONTAL_LABEL_DISP_OUTWARD : HORIZONTAL_LABEL_DISP;
                if (y.labelsNear)
                    plmtex("lv", disp, pos, AT_END, string);
                if (y.labelsFar)
                    plmtex("rv", disp, pos, AT_START, string);
            } else {
                const double disp = y.outward ? LABEL_DISP_OUTWARD : LABEL_DISP;
                if (y.labelsNear)
                    plmtex("l", disp, pos, CENTRED, string);
                if (y.labelsFar)
                    plmtex("r", disp, pos, CENTRED, string);
            }
            longest = std::max(longest, int(std::strlen(string)));
        });
        plsyax(digitLimit, y.horizontal ? longest : RECORDED_DIGITS);

        if (!y.logarithmic && mode != 0) {
            std::snprintf(string, LABEL_BUFFER_SIZE, "(x10#u%d#d)", scale);
            if (y.labelsNear)
                plmtex("t", Y_EXPONENT_DISP, Y_EXPONENT_POS_LEFT, AT_END, string);
            if (y.labelsFar)
                plmtex("t", Y_EXPONENT_DISP, Y_EXPONENT_POS_RIGHT, AT_START, string);
        }
    }
}
