// Axes, ticks and numeric labels: tick intervals, label formats and label texts as values;
// the box, its ticks, axis lines and grid as device calls; the labels as the plmtex calls
// they must equal; and a label buffer that holds whatever value it is given.
#include "RecordingCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace plottest;

namespace {

// Checks the axis code at three levels: intervals, formats and label texts as plain values, frames
// and grids as recorded device calls, and labels against the same strokes made by hand with
// plmtex. The helpers turn a recording into a map from the position along an edge to how far its
// ticks reach, and build the expected map from world positions through the core's own conversion.
// SetUpPlot must run before plbox, which refuses to draw without a window. The drawing tests make
// a new core for each case, so recorded calls and plot state do not mix.
constexpr int LABEL_SIZE = BPLCore::LABEL_BUFFER_SIZE;

// The round device's standard viewport: x 56..365, y 35..265 pixels.
constexpr int BOX_XMIN = 56, BOX_XMAX = 365, BOX_YMIN = 35, BOX_YMAX = 265;
// Its tick lengths: 1.3125 mm and 0.65625 mm at 4 pixels per mm.
constexpr int MAJOR = 5, MINOR = 3;

// A recording core with the shared label buffer in reach.
class AxesCore : public RecordingCore {
public:
    using BPLCore::string;

    // The round device with the standard font, the standard viewport and a window.
    void SetUpPlot(double xmin, double xmax, double ymin, double ymax)
    {
        // Each step builds on the ones before it: the viewport is placed on the device, and plwind
        // maps world coordinates onto that viewport. The font is loaded here because labels are
        // drawn with its strokes.
        SetUpDevice(ROUND_DEVICE);
        plfntld(0);
        plvsta();
        plwind(xmin, xmax, ymin, ymax);
    }
};

// How far the ticks along one edge reach to either side of it, by position along the edge.
struct Reach {
    int lo = 0; // towards smaller coordinates: below or left, as a negative number
    int hi = 0; // towards larger coordinates: above or right
    // Lets EXPECT_EQ compare whole maps of ticks.
    bool operator==(const Reach&) const = default;
};

// Google Test finds this by argument-dependent lookup, so it must stay in the namespace of Reach.
// Without it a failed comparison would print the raw bytes.
void PrintTo(const Reach& r, std::ostream* os) { *os << "[" << r.lo << ", " << r.hi << "]"; }

enum class Edge { Horizontal, Vertical };

// The ticks crossing or touching the line y = at (horizontal edge) or x = at (vertical edge):
// the segments drawn across it, by their position along it.
std::map<int, Reach> TicksOn(const std::vector<DeviceCall>& calls, Edge edge, int at)
{
    // Keyed by the pixel along the edge, so ticks that share a pixel become one entry.
    std::map<int, Reach> ticks;
    for (const auto& [a, b] : Segments(calls)) {
        // A tick is perpendicular to its edge. Pieces of the edge itself and segments of zero
        // length fail this test and are skipped.
        const bool across = edge == Edge::Horizontal ? a.x == b.x && a.y != b.y : a.y == b.y && a.x != b.x;
        if (!across)
            continue;
        const int along = edge == Edge::Horizontal ? a.x : a.y;
        // Both ends become offsets from the edge. On an edge at 35, a stroke from y 35 to y 40
        // gives 0 and 5.
        const int from = (edge == Edge::Horizontal ? a.y : a.x) - at;
        const int to = (edge == Edge::Horizontal ? b.y : b.x) - at;
        // Drops strokes that lie wholly on one side. One that only touches the edge has an offset
        // of 0 and stays.
        if (std::min(from, to) > 0 || std::max(from, to) < 0)
            continue;
        // A new entry starts at {0, 0} and grows to cover its strokes. A tick drawn out and back,
        // 0 to 5 and then 5 to 0, therefore gives [0, 5] once.
        Reach& r = ticks[along];
        r.lo = std::min({r.lo, from, to});
        r.hi = std::max({r.hi, from, to});
    }
    return ticks;
}

// The expected ticks at world positions, converted by toPhysical, each with reach.
template <typename ToPhysical>
std::map<int, Reach> Expected(ToPhysical toPhysical, std::initializer_list<double> positions, Reach reach)
{
    // Positions go through the same conversion to pixels as the drawing, so rounding cannot make
    // the two sides differ.
    std::map<int, Reach> ticks;
    for (double t : positions)
        ticks[toPhysical(t)] = reach;
    return ticks;
}

// insert keeps the entry that is already there, so a takes precedence where both maps have the
// same position.
std::map<int, Reach> Merge(std::map<int, Reach> a, const std::map<int, Reach>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

// ---- tick interval ----

TEST(PlotAxesTicks, IntervalAndMinorCountFollowTheRange)
{
    struct Row {
        double vmin, vmax;
        // A value of 0 asks pldtik to choose, and any other value is kept. The same holds for
        // nsub.
        double tick; // given
        int nsub;    // given
        double expectedTick;
        int expectedNsub;
    };
    // The leading part of the range picks the step. 0..120 leads with 1.2, which is not above 1.5,
    // and gets 2 tens; 0..250 leads with 2.5 and gets 5 tens; 0..400 gets 1 hundred and 0..700
    // gets 2 hundreds. The minor count goes with the range and not with a given interval: 0..120
    // by 7 still gets 4.
    const Row rows[] = {
        {0, 120, 0, 0, 20, 4},
        {0, 250, 0, 0, 50, 5},
        {0, 400, 0, 0, 100, 5},
        {0, 700, 0, 0, 200, 4},
        {0, 1000, 0, 0, 200, 4},
        {0, 0.003, 0, 0, 5e-4, 5},
        {0, 50000, 0, 0, 10000, 5},
        {120, 0, 0, 0, -20, 4},
        {-60, 60, 0, 0, 20, 4},
        // On and beside the limits log10 6, 3 and 1.5.
        {0, 6, 0, 0, 2, 4},
        {0, 5.999, 0, 0, 1, 5},
        {0, 3.0001, 0, 0, 1, 5},
        {0, 3, 0, 0, 0.5, 5},
        {0, 1.5001, 0, 0, 0.5, 5},
        {0, 1.5, 0, 0, 0.2, 4},
        // Given values stay.
        {0, 120, 7, 0, 7, 4},
        {0, 120, 0, 3, 20, 3},
        {0, 120, -5, 2, -5, 2},
        // A range of 0 or beyond double chooses nothing.
        {5, 5, 0, 0, 0, 0},
        {-DBL_MAX, DBL_MAX, 0, 0, 0, 0},
        {0, std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.vmin) + " .. " + std::to_string(row.vmax));
        // Copies are needed because pldtik reads its arguments and writes the results through the
        // same pointers.
        double tick = row.tick;
        int nsub = row.nsub;
        BPLCore::pldtik(row.vmin, row.vmax, &tick, &nsub);
        // Compares within a few units in the last place, since an interval such as 5e-4 has no
        // exact binary form.
        EXPECT_DOUBLE_EQ(tick, row.expectedTick);
        EXPECT_EQ(nsub, row.expectedNsub);
    }
}

// ---- label format ----

TEST(PlotAxesLabels, FormatFollowsTheDigitsOfRangeAndInterval)
{
    struct Row {
        const char* name;
        double vmin, vmax, tick;
        int fixed, digits;
        // mode 1 means that labels are divided by 10 to the power scale; in mode 0 the scale is 0.
        // prec is the number of decimals that remain after that division.
        int mode, prec, scale;
    };
    // 50000 has five whole digits, more than the limit of 4, so the labels are scaled by 10^4; the
    // interval 10000 becomes 1 and needs no decimals. For 0..0.003 by 0.0005 the scale is 10^-3,
    // the interval becomes 0.5 and one decimal is needed.
    const Row rows[] = {
        {"0..120 by 20", 0, 120, 20, 0, 4, 0, 0, 0},
        {"0..1 by 0.2", 0, 1, 0.2, 0, 4, 0, 1, 0},
        {"0..50000: scaled by 10^4", 0, 50000, 10000, 0, 4, 1, 0, 4},
        {"0..0.003: scaled by 10^-3", 0, 0.003, 5e-4, 0, 4, 1, 1, -3},
        {"0..5000 stays plain", 0, 5000, 1000, 0, 4, 0, 0, 0},
        {"the larger end decides", -500, 20, 100, 0, 4, 0, 0, 0},
        {"negative end beyond the digits", -50000, 20, 10000, 0, 4, 1, 0, 4},
        {"fixed keeps 0..50000 plain", 0, 50000, 10000, 1, 4, 0, 0, 0},
        {"fixed does not keep small numbers plain", 0, 0.003, 5e-4, 1, 4, 1, 1, -3},
        {"0..0.3 by 0.05: two decimals", 0, 0.3, 0.05, 0, 4, 0, 2, 0},
        {"0.003 needs 5 digits with its 0.00", 0, 0.003, 0.01, 0, 4, 1, 0, -3},
        {"decimals held to the digits", 0, 100, 0.001, 0, 4, 0, 1, 0},
        {"digit limit 0 means 5", 0, 50000, 10000, 0, 0, 0, 0, 0},
        {"negative digit limit: 6 allowed, no further limit", 0, 1e6, 2e5, 0, -1, 1, 1, 6},
        {"negative digit limit: 6 whole digits stay plain", 0, 500000, 100000, 0, -1, 0, 0, 0},
        {"digit limit 8 allows 6 whole digits", 0, 500000, 100000, 0, 8, 0, 0, 0},
        {"negative digit limit, small interval", 0, 1, 1e-7, 0, -1, 0, 7, 0},
        {"scaled precision at least 3", 0, 0.0123, 1e-6, 0, 1, 1, 3, -2},
        {"a zero range end", 0, 0, 1, 0, 4, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // No row expects -1, so a result that pldprec leaves unwritten fails the comparison.
        int mode = -1, prec = -1, scale = -1;
        BPLCore::pldprec(row.vmin, row.vmax, row.tick, row.fixed, &mode, &prec, row.digits, &scale);
        EXPECT_EQ(mode, row.mode);
        EXPECT_EQ(prec, row.prec);
        EXPECT_EQ(scale, row.scale);
    }
}

TEST(PlotAxesLabels, OneLabelAsText)
{
    struct Row {
        const char* name;
        double value;
        int scale, prec, logarithmic, fixed;
        std::string text;
    };
    // A 1 with 38 zeros is 39 characters long, and so is the text of 10^-37 on the next line. One
    // character more and the label falls back to the power form.
    const std::string ones = "1" + std::string(38, '0');
    const std::string tiny = "0." + std::string(36, '0') + "1";
    // Linear labels round halves up, so 2.5 gives 3 and -2.5 gives -2, while exponents round
    // halves away from zero, so -2.5 gives -3. In logarithmic labels the value is itself the
    // exponent, and #u raises the text after it. Exponents beyond int are held to its limits.
    const Row rows[] = {
        {"integer", 20, 0, 0, 0, 0, "20"},
        {"one decimal", 0.4, 0, 1, 0, 0, "0.4"},
        {"accumulated error is rounded away", 0.6000000000000001, 0, 1, 0, 0, "0.6"},
        {"tiny negative is 0.0, not -0.0", -1e-7, 0, 1, 0, 0, "0.0"},
        {"halves round up", 2.5, 0, 0, 0, 0, "3"},
        {"negative halves round up too", -2.5, 0, 0, 0, 0, "-2"},
        {"scaled by 10^4", 30000, 4, 0, 0, 0, "3"},
        {"scaled by 10^-3", 0.0015, -3, 1, 0, 0, "1.5"},
        {"negative precision is 0", 12.5, 0, -3, 0, 0, "13"},
        {"too long for the buffer: %g form", 1e300, 0, 0, 0, 0, "1e+300"},
        {"precision held to 30, then %g form", 0.5, 0, 1000, 0, 0, "0.5"},
        {"log: power of ten", 2, 0, 0, 1, 0, "10#u2"},
        {"log: negative power", -1, 0, 0, 1, 0, "10#u-1"},
        {"log: nearest exponent", 2.4, 0, 0, 1, 0, "10#u2"},
        {"log: halves away from zero", -2.5, 0, 0, 1, 0, "10#u-3"},
        {"log fixed 0.1", -1, 0, 0, 1, 1, "0.1"},
        {"log fixed 1", 0, 0, 0, 1, 1, "1"},
        {"log fixed 10", 1, 0, 0, 1, 1, "10"},
        {"log fixed 1000", 3, 0, 0, 1, 1, "1000"},
        {"log fixed 0.001", -3, 0, 0, 1, 1, "0.001"},
        {"log fixed beyond int", 10, 0, 0, 1, 1, "10000000000"},
        {"log fixed, the most digits that fit", 38, 0, 0, 1, 1, ones},
        {"log fixed, too many digits: power form", 39, 0, 0, 1, 1, "10#u39"},
        {"log fixed, the most decimals that fit", -37, 0, 0, 1, 1, tiny},
        {"log fixed, too many decimals: power form", -38, 0, 0, 1, 1, "10#u-38"},
        {"log beyond int", 1e300, 0, 0, 1, 1, "10#u2147483647"},
        {"log below int", -1e300, 0, 0, 1, 0, "10#u-2147483648"},
    };
    AxesCore core;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // plform is given no buffer size, so a caller has to provide at least LABEL_SIZE
        // characters.
        char text[LABEL_SIZE];
        core.plform(row.value, row.scale, row.prec, text, row.logarithmic, row.fixed);
        EXPECT_EQ(std::string(text), row.text);
    }
}

TEST(PlotAxesLabels, FixedPrecisionOfTheStateWins)
{
    AxesCore core;
    // The flag makes the state's precision override the argument. The call passes 0 decimals, yet
    // 1 comes out with the two set on the next line.
    core.MutableState().labelPrecisionFixed = 1;
    core.MutableState().labelPrecision = 2;
    char text[LABEL_SIZE];
    core.plform(1, 0, 0, text, 0, 0);
    EXPECT_STREQ(text, "1.00");
}

TEST(PlotAxesLabels, LabelNeverOverflowsTheBuffer)
{
    // Extra bytes behind the label buffer, which show any write past its end.
    constexpr int GUARD = 16;
    // Not zero, so a terminator found later must have been written by plform.
    constexpr char FILL = 0x5a;
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             123456789.123456789,
                             DBL_MIN,
                             -DBL_MIN,
                             std::numeric_limits<double>::denorm_min(),
                             DBL_MAX,
                             -DBL_MAX,
                             inf,
                             -inf,
                             std::numeric_limits<double>::quiet_NaN(),
                             1e38,
                             -1e-38};
    // 29, 30 and 31 surround the limit to which the precision is held. INT_MIN is included because
    // negating it overflows an int.
    const int precisions[] = {INT_MIN, -1, 0, 1, 17, 29, 30, 31, 1000, INT_MAX};
    // 308 is the largest power of ten a double can hold. With 400 the scaling factor itself leaves
    // the range of double.
    const int scales[] = {INT_MIN, -400, -308, -1, 0, 1, 308, 400, INT_MAX};
    AxesCore core;
    // The loops make 15 * 10 * 9 * 2 * 2 = 5400 combinations.
    for (double value : values) {
        for (int prec : precisions) {
            for (int scale : scales) {
                for (int logarithmic : {0, 1}) {
                    for (int fixed : {0, 1}) {
                        char buffer[LABEL_SIZE + GUARD];
                        std::memset(buffer, FILL, sizeof buffer);
                        core.plform(value, scale, prec, buffer, logarithmic, fixed);
                        // The search stops at LABEL_SIZE, so the terminator has to lie inside the
                        // buffer as well.
                        const bool terminated = std::memchr(buffer, '\0', LABEL_SIZE) != nullptr;
                        const bool guardIntact =
                            std::all_of(buffer + LABEL_SIZE, buffer + sizeof buffer, [](char c) { return c == FILL; });
                        if (!terminated || !guardIntact) {
                            ADD_FAILURE() << "value " << value << " prec " << prec << " scale " << scale << " log "
                                          << logarithmic << " fixed " << fixed;
                            // One report is enough; going on could repeat the same failure
                            // thousands of times.
                            return;
                        }
                    }
                }
            }
        }
    }
}

TEST(PlotAxesLabels, ExtremeWindowsLabelWithinTheBuffer)
{
    struct Row {
        double xmin, xmax, ymin, ymax;
    };
    // These windows strain the arithmetic as well as the text. 5e-324 is the smallest positive
    // double, and near 1e15 neighbouring doubles lie 0.125 apart, so tick positions between 1e15
    // and 1e15 + 1 cannot all be exact.
    const Row rows[] = {
        {0, 1e-300, -1e300, 1e300},
        {1e300, -1e300, 0, 5e-324},
        {-1e150, -1e150 + 1e140, 1e-30, 2e-30},
        {-40, 40, -300, 300}, // used with "l": decades far beyond the fixed form
        {1e15, 1e15 + 1, -1e-15, 1e-15},
    };
    // Each set is used on both axes, so the five windows give 5 * 6 * 6 = 180 plots.
    const char* options[] = {"bcnst", "bcfnstv", "bclnst", "bcflnstv", "abcgmnst", "bcghlmnstiv"};
    for (const Row& row : rows) {
        for (const char* xopt : options) {
            for (const char* yopt : options) {
                SCOPED_TRACE(std::to_string(row.xmin) + " " + xopt + " / " + yopt);
                AxesCore core;
                core.SetUpPlot(row.xmin, row.xmax, row.ymin, row.ymax);
                // Created after SetUpPlot, so that only alerts raised by plbox count.
                AlertRecorder alerts;
                core.plbox(xopt, 0, 0, yopt, 0, 0);
                EXPECT_TRUE(ShowedNone(alerts));
                // The buffer holds the text written last, and its length must leave room for the
                // terminator.
                EXPECT_LT(std::strlen(AxesCore::string), size_t(LABEL_SIZE));
            }
        }
    }
}

// ---- the frame ----

TEST(PlotAxesFrame, BoxAloneIsFourEdges)
{
    // n and m add nothing here because labels need t. Upper case and a different order of letters
    // must give the same box.
    for (const char* options : {"bc", "bcn", "bcm", "BC", "cb"}) {
        SCOPED_TRACE(options);
        AxesCore core;
        core.SetUpPlot(0, 100, 0, 1);
        core.plbox(options, 0, 0, options, 0, 0);
        // The whole recording is compared, so an extra call fails too. The edges run anticlockwise
        // from the lower left corner.
        EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(BOX_XMIN, BOX_YMIN, BOX_XMAX, BOX_YMIN),
                                                       Line(BOX_XMAX, BOX_YMIN, BOX_XMAX, BOX_YMAX),
                                                       Line(BOX_XMAX, BOX_YMAX, BOX_XMIN, BOX_YMAX),
                                                       Line(BOX_XMIN, BOX_YMAX, BOX_XMIN, BOX_YMIN)}));
    }
}

TEST(PlotAxesFrame, TicksPointIntoTheBoxOrOutWithI)
{
    // Used only to convert positions. It has the same device and window as the cores under test,
    // so its pixels are theirs.
    AxesCore probe;
    probe.SetUpPlot(0, 100, 0, 1);
    auto px = [&](double t) { return probe.plP_wcpcx(t); };
    auto py = [&](double t) { return probe.plP_wcpcy(t); };
    // The chosen interval is 20 with 4 parts, and 4 parts mean three minor ticks between two
    // majors, at 5, 10 and 15. The ticks at 0 and 100 appear because plwind widens the window
    // slightly.
    const auto xMajors = {0.0, 20.0, 40.0, 60.0, 80.0, 100.0};
    const auto xMinors = {5.0, 10.0, 15.0, 25.0, 30.0, 35.0, 45.0, 50.0, 55.0, 65.0, 70.0, 75.0, 85.0, 90.0, 95.0};
    const auto yMajors = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
    const auto yMinors = {0.05, 0.1, 0.15, 0.25, 0.3, 0.35, 0.45, 0.5, 0.55, 0.65, 0.7, 0.75, 0.85, 0.9, 0.95};
    struct Row {
        const char* name;
        const char* xopt;
        const char* yopt;
        Edge edge;
        int at;
        std::map<int, Reach> ticks;
    };
    const Row rows[] = {
        {"bottom: up", "bst", "", Edge::Horizontal, BOX_YMIN,
         Merge(Expected(px, xMajors, {0, MAJOR}), Expected(px, xMinors, {0, MINOR}))},
        {"bottom with i: down", "bsti", "", Edge::Horizontal, BOX_YMIN,
         Merge(Expected(px, xMajors, {-MAJOR, 0}), Expected(px, xMinors, {-MINOR, 0}))},
        {"top: down", "cst", "", Edge::Horizontal, BOX_YMAX,
         Merge(Expected(px, xMajors, {-MAJOR, 0}), Expected(px, xMinors, {-MINOR, 0}))},
        {"top with i: up", "csti", "", Edge::Horizontal, BOX_YMAX,
         Merge(Expected(px, xMajors, {0, MAJOR}), Expected(px, xMinors, {0, MINOR}))},
        {"left: right", "", "bst", Edge::Vertical, BOX_XMIN,
         Merge(Expected(py, yMajors, {0, MAJOR}), Expected(py, yMinors, {0, MINOR}))},
        {"left with i: left", "", "bsti", Edge::Vertical, BOX_XMIN,
         Merge(Expected(py, yMajors, {-MAJOR, 0}), Expected(py, yMinors, {-MINOR, 0}))},
        {"right: left", "", "cst", Edge::Vertical, BOX_XMAX,
         Merge(Expected(py, yMajors, {-MAJOR, 0}), Expected(py, yMinors, {-MINOR, 0}))},
        {"right with i: right", "", "csti", Edge::Vertical, BOX_XMAX,
         Merge(Expected(py, yMajors, {0, MAJOR}), Expected(py, yMinors, {0, MINOR}))},
        {"major ticks only", "bt", "", Edge::Horizontal, BOX_YMIN, Expected(px, xMajors, {0, MAJOR})},
        {"no t: no ticks, not even minor ones", "bs", "", Edge::Horizontal, BOX_YMIN, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AxesCore core;
        core.SetUpPlot(0, 100, 0, 1);
        // One axis has no options, so its frame edges are not drawn. An edge meeting this one at a
        // corner would otherwise count as a very long tick.
        core.plbox(row.xopt, 0, 0, row.yopt, 0, 0);
        EXPECT_EQ(TicksOn(core.calls, row.edge, row.at), row.ticks);
    }
}

TEST(PlotAxesFrame, EachEdgeIsOnePenPathFromCornerToCorner)
{
    struct Row {
        const char* name;
        const char* xopt;
        const char* yopt;
        DevicePoint from, to;
        int dx, dy; // the direction the path walks in
    };
    const Row rows[] = {
        {"bottom, left to right", "bst", "", {BOX_XMIN, BOX_YMIN}, {BOX_XMAX, BOX_YMIN}, 1, 0},
        {"right, upward", "", "cst", {BOX_XMAX, BOX_YMIN}, {BOX_XMAX, BOX_YMAX}, 0, 1},
        {"top, right to left", "cst", "", {BOX_XMAX, BOX_YMAX}, {BOX_XMIN, BOX_YMAX}, -1, 0},
        {"left, downward", "", "bst", {BOX_XMIN, BOX_YMAX}, {BOX_XMIN, BOX_YMIN}, 0, -1},
        {"logarithmic top", "clst", "", {BOX_XMAX, BOX_YMAX}, {BOX_XMIN, BOX_YMAX}, -1, 0},
        {"logarithmic left", "", "blst", {BOX_XMIN, BOX_YMAX}, {BOX_XMIN, BOX_YMIN}, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AxesCore core;
        // This window suits the linear and the logarithmic rows alike; read as exponents, -1 to 2
        // runs from 0.1 to 100.
        core.SetUpPlot(-1, 2, -1, 2);
        core.plbox(row.xopt, 0, 0, row.yopt, 0, 0);
        const auto segments = Segments(core.calls);
        // front and back below need at least one segment.
        ASSERT_FALSE(segments.empty());
        EXPECT_EQ(segments.front().first, row.from);
        EXPECT_EQ(segments.back().second, row.to);
        // Each segment must start where the last one ended. Ticks are thus side trips of the same
        // pen path, out from the edge and back to it.
        for (size_t i = 1; i < segments.size(); ++i)
            EXPECT_EQ(segments[i].first, segments[i - 1].second) << "segment " << i;
        // Along the edge the path never turns back.
        for (const auto& [a, b] : segments) {
            // The factor turns the step into progress along the path. On the top edge a step of
            // -10 times dx -1 gives 10. Where dx is 0 the product is 0, so strokes across the edge
            // are left free.
            EXPECT_GE((b.x - a.x) * row.dx, 0);
            EXPECT_GE((b.y - a.y) * row.dy, 0);
        }
    }
}

TEST(PlotAxesFrame, CallerIntervalsAreKept)
{
    AxesCore core;
    core.SetUpPlot(0, 100, 0, 1);
    // Left to choose, plbox would take 20 and 4 parts for this range. Here 25 in 5 parts puts the
    // minor ticks 5 apart.
    core.plbox("bst", 25, 5, "", 0, 0);
    auto px = [&](double t) { return core.plP_wcpcx(t); };
    EXPECT_EQ(TicksOn(core.calls, Edge::Horizontal, BOX_YMIN),
              Merge(Expected(px, {0, 25, 50, 75, 100}, {0, MAJOR}),
                    Expected(px, {5, 10, 15, 20, 30, 35, 40, 45, 55, 60, 65, 70, 80, 85, 90, 95}, {0, MINOR})));
}

TEST(PlotAxesFrame, FirstTickLiesAboveTheLowerLimitAndTheUpperLimitIsTicked)
{
    AxesCore core;
    core.SetUpPlot(0, 100, 0, 1);
    // Limits exactly on ticks, without plwind's widening.
    core.MutableState().windowWorldXMin = 0;
    // With the lower limit exactly on a tick, nothing is drawn at 0, while 100 still gets its
    // major tick. The first tick is therefore the minor one at 5.
    core.MutableState().windowWorldXMax = 100;
    core.plbox("bst", 20, 4, "", 0, 0);
    auto px = [&](double t) { return core.plP_wcpcx(t); };
    EXPECT_EQ(TicksOn(core.calls, Edge::Horizontal, BOX_YMIN),
              Merge(Expected(px, {20, 40, 60, 80, 100}, {0, MAJOR}),
                    Expected(px, {5, 10, 15, 25, 30, 35, 45, 50, 55, 65, 70, 75, 85, 90, 95}, {0, MINOR})));
}

TEST(PlotAxesFrame, TickLengthsAreRoundedPixelsAtLeastOne)
{
    struct Row {
        double mm;
        int pixels;
    };
    // 4 pixels per mm.
    const Row rows[] = {{0, 1}, {0.1, 1}, {0.35, 1}, {0.375, 2}, {1.3125, 5}, {2.5, 10}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mm);
        AxesCore core;
        core.SetUpPlot(0, 100, 0, 1);
        // Both lengths are the same, so one expected map covers major and minor ticks. 0.35 mm is
        // 1.4 pixels and rounds to 1, 0.375 mm is 1.5 and rounds to 2, and 0.1 mm would round to 0
        // but is raised to 1.
        core.MutableState().majorTickLength = row.mm;
        core.MutableState().minorTickLength = row.mm;
        // An interval of 50 in 2 parts gives majors at 0, 50 and 100 and minors at 25 and 75.
        core.plbox("bst", 50, 2, "", 0, 0);
        auto px = [&](double t) { return core.plP_wcpcx(t); };
        EXPECT_EQ(TicksOn(core.calls, Edge::Horizontal, BOX_YMIN), Expected(px, {0, 25, 50, 75, 100}, {0, row.pixels}));
    }
}

TEST(PlotAxesFrame, AxisLinesCrossTheOriginWithTicksToBothSides)
{
    struct Row {
        const char* name;
        const char* xopt;
        const char* yopt;
        double ymin; // the y window is ymin..1, the x window -50..50
        bool xLine, yLine;
    };
    // A line needs its option a, a linear axis of its own, and the zero of the other axis inside
    // the window. A logarithmic x axis does not stop the y axis line.
    const Row rows[] = {
        {"x axis line", "at", "", -1, true, false},
        {"y axis line", "", "at", -1, false, true},
        {"both", "at", "at", -1, true, true},
        {"x axis line needs 0 inside the y window", "at", "", 0.5, false, false},
        {"not on a logarithmic x axis", "alt", "", -1, false, false},
        {"y axis line on a logarithmic x axis", "l", "at", -1, false, true},
        {"not on a logarithmic y axis", "", "alt", -1, false, false},
        {"without a: no line", "t", "t", -1, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AxesCore core;
        core.SetUpPlot(-50, 50, row.ymin, 1);
        core.plbox(row.xopt, 0, 0, row.yopt, 0, 0);
        // The pixel position of world 0 on each axis, where the lines are expected.
        const int x0 = core.plP_wcpcx(0);
        const int y0 = core.plP_wcpcy(0);
        const auto segments = Segments(core.calls);
        // An axis line is a pen path from one edge of the box to the other.
        auto path = [&](DevicePoint from, DevicePoint to) {
            // Start and end are looked for in separate segments, because ticks break an axis line
            // into many pieces.
            const bool starts =
                std::any_of(segments.begin(), segments.end(), [&](const auto& s) { return s.first == from; });
            const bool ends =
                std::any_of(segments.begin(), segments.end(), [&](const auto& s) { return s.second == to; });
            return starts && ends;
        };
        // The casts avoid a narrowing conversion inside the braces. The BOX values are
        // compile-time constants that fit, so they need none.
        EXPECT_EQ(path({BOX_XMIN, short(y0)}, {BOX_XMAX, short(y0)}), row.xLine);
        EXPECT_EQ(path({short(x0), BOX_YMIN}, {short(x0), BOX_YMAX}), row.yLine);
        if (row.xLine) {
            const auto ticks = TicksOn(core.calls, Edge::Horizontal, y0);
            // World 20 is a major tick away from the origin, where the y axis line would cross. at
            // throws if there is no tick, which fails the test.
            EXPECT_EQ(ticks.at(core.plP_wcpcx(20)), (Reach{-MAJOR, MAJOR}));
            // The x axis line comes first in the recording, also when both lines are drawn.
            EXPECT_EQ(segments.front().first, (DevicePoint{BOX_XMIN, short(y0)}));
        }
        if (row.yLine) {
            const auto ticks = TicksOn(core.calls, Edge::Vertical, x0);
            EXPECT_FALSE(ticks.empty());
            // Major and minor ticks differ in length, so only their symmetry is checked: the reach
            // must be equal on both sides.
            for (const auto& [at, reach] : ticks) {
                if (at == y0)
                    continue; // where the x axis line crosses
                EXPECT_EQ(reach.hi, -reach.lo) << "tick at " << at;
            }
        }
    }
}

TEST(PlotAxesFrame, AxisLinesFarOffTheDeviceDrawNothingInsideTheBox)
{
    // plaxes puts the axis lines through (x0, y0); a point that far off lands on the edge
    // of the pixel range, and the ticks beside it must neither overflow nor wrap into the box.
    const double FAR = 1e300;
    // The two signs send the lines off towards opposite ends of the pixel range.
    for (const double x0 : {-FAR, FAR}) {
        SCOPED_TRACE(x0);
        AxesCore core;
        core.SetUpPlot(-50, 50, -1, 1);
        core.plaxes(x0, x0, "at", 0, 0, "at", 0, 0);
        for (const auto& [from, to] : Segments(core.calls)) {
            // True when the segment's extent in x overlaps the inside of the box. The comparisons
            // are strict, so a stroke that runs along the border does not count.
            const bool acrossX = std::max(from.x, to.x) > BOX_XMIN && std::min(from.x, to.x) < BOX_XMAX;
            const bool acrossY = std::max(from.y, to.y) > BOX_YMIN && std::min(from.y, to.y) < BOX_YMAX;
            // Both overlaps are needed, since a line beyond one side may still span the full width
            // or height of the box.
            EXPECT_FALSE(acrossX && acrossY)
                << "(" << from.x << "," << from.y << ") to (" << to.x << "," << to.y << ")";
        }
    }
}

TEST(PlotAxesFrame, GridLinesStayOffTheWindowEnds)
{
    struct Row {
        const char* name;
        const char* xopt;
        const char* yopt;
        double ymin, ymax;
        std::vector<double> xLines, yLines; // world positions, in drawing order
    };
    // Lines at 0 and 100 would fall on the frame, so the first major line is at 20 and the last at
    // 80. With gh the minor lines start at 5. Minor lines come only together with g.
    const Row rows[] = {
        {"major x lines", "g", "", 0, 1, {20, 40, 60, 80}, {}},
        {"major and minor x lines",
         "gh",
         "",
         0,
         1,
         {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95},
         {}},
        {"h alone draws nothing", "h", "", 0, 1, {}, {}},
        {"major y lines", "", "g", 0, 1, {}, {0.2, 0.4, 0.6, 0.8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AxesCore core;
        core.SetUpPlot(0, 100, row.ymin, row.ymax);
        core.plbox(row.xopt, 0, 0, row.yopt, 0, 0);
        std::vector<DeviceCall> expected;
        // Direction is part of the comparison: x grid lines are drawn upward and y grid lines from
        // left to right.
        for (double t : row.xLines)
            expected.push_back(Line(core.plP_wcpcx(t), BOX_YMIN, core.plP_wcpcx(t), BOX_YMAX));
        for (double t : row.yLines)
            expected.push_back(Line(BOX_XMIN, core.plP_wcpcy(t), BOX_XMAX, core.plP_wcpcy(t)));
        EXPECT_EQ(core.calls, expected);
    }
}

TEST(PlotAxesFrame, LogarithmicGridAndTicksUseTheDecades)
{
    AxesCore core;
    core.SetUpPlot(0, 1, -1, 3);
    core.plbox("", 0, 0, "glh", 0, 0);
    // Eight minor lines in each of the decades -1, 0, 1 and 2, majors at 0, 1 and 2.
    ASSERT_EQ(core.calls.size(), 35u);
    // 0.30103 is log10 of 2, so the first line stands at 0.2, the first minor position above 0.1.
    // Seven more follow for 0.3 to 0.9, which makes call 8 the major line at 1.
    EXPECT_EQ(core.calls[0], Line(BOX_XMIN, core.plP_wcpcy(-1 + 0.30103), BOX_XMAX, core.plP_wcpcy(-1 + 0.30103)));
    EXPECT_EQ(core.calls[8], Line(BOX_XMIN, core.plP_wcpcy(0), BOX_XMAX, core.plP_wcpcy(0)));

    AxesCore ticks;
    ticks.SetUpPlot(0, 1, -1, 3);
    ticks.plbox("", 0, 0, "blst", 0, 0);
    const auto onLeft = TicksOn(ticks.calls, Edge::Vertical, BOX_XMIN);
    EXPECT_EQ(onLeft.at(ticks.plP_wcpcy(1)), (Reach{0, MAJOR}));
    // 1.477121 is 1 + log10 of 3, the minor tick at 30.
    EXPECT_EQ(onLeft.at(ticks.plP_wcpcy(1.477121)), (Reach{0, MINOR}));
    // Unlike grid lines, ticks also stand at both limits, so there are five majors and 32 minors.
    // The count works only because no two ticks share a pixel here.
    EXPECT_EQ(onLeft.size(), 5u + 4u * 8u);
}

TEST(PlotAxesFrame, NeedsAWindowAndRestoresTheClip)
{
    {
        AxesCore core;
        core.SetUpDevice(ROUND_DEVICE);
        core.plvsta();
        // A copy taken before the call, so that any change plbox makes to the state can be
        // detected.
        const PLState before = core.State();
        AlertRecorder alerts;
        core.plbox("bcnst", 0, 0, "bcnstv", 0, 0);
        // The viewport is set but no window, so plbox must report it and neither draw nor change
        // the state.
        EXPECT_TRUE(ShowedOnly(alerts, PLABORT, "plbox: Please set up window first"));
        EXPECT_TRUE(core.calls.empty());
        EXPECT_TRUE(SameState(before, core.State()));
    }
    AxesCore core;
    core.SetUpPlot(0, 100, 0, 1);
    // This clip is smaller than the viewport, so setting the clip to the viewport or the whole
    // device afterwards would not pass as restoring it.
    core.plP_sclp(60, 300, 40, 200);
    core.plbox("bcnsti", 0, 0, "bcnstiv", 0, 0);
    int xmin, xmax, ymin, ymax;
    core.plP_gclp(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ((std::vector<int>{xmin, xmax, ymin, ymax}), (std::vector<int>{60, 300, 40, 200}));
    // The outward ticks lie outside the viewport: the frame was clipped to the device.
    EXPECT_FALSE(TicksOn(core.calls, Edge::Horizontal, BOX_YMIN).empty());
}

// ---- labels ----

TEST(PlotAxesLabels, LabelsAreWrittenBesideTheirTicks)
{
    // Says how where is read: as a world position on the x or y axis, or, for Fixed, directly as a
    // fraction along the side.
    enum class At { X, Y, Fixed };
    struct Label {
        const char* side;
        // The distance from the edge in character heights.
        double disp;
        At at;
        double where; // world position on that axis, or the position along the side
        // 0 starts the text at the position, 0.5 centres it there and 1 ends it there.
        double just;
        std::string text;
    };
    struct Row {
        const char* name;
        double xmin, xmax, ymin, ymax;
        const char* xopt;
        const char* yopt;
        const char* xframe; // the same options without the labels
        const char* yframe;
        std::vector<Label> labels;
    };
    // Builds the labels of an x axis, which are centred on their ticks.
    auto xs = [](const char* side, double disp, std::vector<std::pair<double, std::string>> ticks) {
        std::vector<Label> out;
        for (auto& [t, text] : ticks)
            out.push_back({side, disp, At::X, t, 0.5, text});
        return out;
    };
    // The justification is a parameter here because horizontal y labels end or start at the axis,
    // while those along the axis are centred.
    auto ys = [](const char* side, double disp, double just, std::vector<std::pair<double, std::string>> ticks) {
        std::vector<Label> out;
        for (auto& [t, text] : ticks)
            out.push_back({side, disp, At::Y, t, just, text});
        return out;
    };
    // The order of joining matters, as calls are compared in sequence: x labels before y labels,
    // and an exponent after the labels of its axis.
    auto join = [](std::vector<Label> a, const std::vector<Label>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::pair<double, std::string>> x100 = {{0, "0"},   {20, "20"}, {40, "40"},
                                                              {60, "60"}, {80, "80"}, {100, "100"}};
    const std::vector<std::pair<double, std::string>> y1 = {{0, "0.0"},   {0.2, "0.2"}, {0.4, "0.4"},
                                                            {0.6, "0.6"}, {0.8, "0.8"}, {1.0, "1.0"}};

    // Outward ticks add to the distance: 1.5 becomes 1.75 along the axis, and 0.5 becomes 1.0 for
    // horizontal labels. On a scaled axis 30000 is written as 3, and a separate label holds the
    // factor; #u raises the exponent and #d returns to the base line.
    const Row rows[] = {
        {"below and left, along the axis", 0, 100, 0, 1, "bcnst", "bcnst", "bcst", "bcst",
         join(xs("b", 1.5, x100), ys("l", 1.5, 0.5, y1))},
        {"y labels horizontal, ending 0.5 heights left", 0, 100, 0, 1, "bc", "bcnstv", "bc", "bcst",
         ys("lv", 0.5, 1.0, y1)},
        {"outward ticks move the labels out", 0, 100, 0, 1, "bcnsti", "bcnsti", "bcsti", "bcsti",
         join(xs("b", 1.75, x100), ys("l", 1.75, 0.5, y1))},
        {"outward, horizontal", 0, 100, 0, 1, "bc", "bcnstiv", "bc", "bcsti", ys("lv", 1.0, 1.0, y1)},
        {"beyond the far edges", 0, 100, 0, 1, "bcmst", "bcmst", "bcst", "bcst",
         join(xs("t", 1.5, x100), ys("r", 1.5, 0.5, y1))},
        {"right, horizontal, starting at the displacement", 0, 100, 0, 1, "bc", "bcmstv", "bc",
         "bcst", ys("rv", 0.5, 0.0, y1)},
        {"labels need t", 0, 100, 0, 1, "bcns", "bcnsv", "bcs", "bcs", {}},
        {"scaled x labels with their exponent", 0, 50000, 0, 1, "bcnst", "bc", "bcst", "bc",
         join(xs("b", 1.5, {{0, "0"}, {10000, "1"}, {20000, "2"}, {30000, "3"}, {40000, "4"}, {50000, "5"}}),
              {{"b", 3.2, At::Fixed, 1.0, 0.5, "(x10#u4#d)"}})},
        {"scaled x labels above", 0, 50000, 0, 1, "bcmst", "bc", "bcst", "bc",
         join(xs("t", 1.5, {{0, "0"}, {10000, "1"}, {20000, "2"}, {30000, "3"}, {40000, "4"}, {50000, "5"}}),
              {{"t", 3.2, At::Fixed, 1.0, 0.5, "(x10#u4#d)"}})},
        {"f keeps the x labels plain", 0, 50000, 0, 1, "bcfnst", "bc", "bcst", "bc",
         xs("b", 1.5, {{0, "0"}, {10000, "10000"}, {20000, "20000"}, {30000, "30000"},
                       {40000, "40000"}, {50000, "50000"}})},
        {"scaled y labels, exponent over the left end", 0, 100, 0, 0.0029, "bc", "bcnst", "bc", "bcst",
         join(ys("l", 1.5, 0.5, {{0, "0.0"}, {0.0005, "0.5"}, {0.001, "1.0"}, {0.0015, "1.5"},
                                 {0.002, "2.0"}, {0.0025, "2.5"}}),
              {{"t", 2.0, At::Fixed, -0.02, 1.0, "(x10#u-3#d)"}})},
        {"scaled y labels, exponent over the right end", 0, 100, 0, 0.0029, "bc", "bcmst", "bc", "bcst",
         join(ys("r", 1.5, 0.5, {{0, "0.0"}, {0.0005, "0.5"}, {0.001, "1.0"}, {0.0015, "1.5"},
                                 {0.002, "2.0"}, {0.0025, "2.5"}}),
              {{"t", 2.0, At::Fixed, 1.02, 0.0, "(x10#u-3#d)"}})},
        {"logarithmic y: powers of ten", 0, 100, -1, 3, "bc", "bclnst", "bc", "bclst",
         ys("l", 1.5, 0.5, {{-1, "10#u-1"}, {0, "10#u0"}, {1, "10#u1"}, {2, "10#u2"}, {3, "10#u3"}})},
        {"logarithmic y with f: plain numbers", 0, 100, -1, 3, "bc", "bcflnst", "bc", "bclst",
         ys("l", 1.5, 0.5, {{-1, "0.1"}, {0, "1"}, {1, "10"}, {2, "100"}, {3, "1000"}})},
        {"logarithmic x: no exponent label", -2, 2, 0, 1, "bclnst", "bc", "bclst", "bc",
         xs("b", 1.5, {{-2, "10#u-2"}, {-1, "10#u-1"}, {0, "10#u0"}, {1, "10#u1"}, {2, "10#u2"}})},
        {"reversed x window", 100, 0, 0, 1, "bcnst", "bc", "bcst", "bc",
         xs("b", 1.5, {{100, "100"}, {80, "80"}, {60, "60"}, {40, "40"}, {20, "20"}, {0, "0"}})},
        {"both sides", 0, 100, 0, 1, "bcmnst", "bc", "bcst", "bc",
         [&] {
             // With labels on both sides, each tick gets its lower label and then its upper one.
             // The two lists alternate, so join cannot build them.
             std::vector<Label> out;
             for (auto& [t, text] : x100) {
                 out.push_back({"b", 1.5, At::X, t, 0.5, text});
                 out.push_back({"t", 1.5, At::X, t, 0.5, text});
             }
             return out;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AxesCore core;
        core.SetUpPlot(row.xmin, row.xmax, row.ymin, row.ymax);
        AlertRecorder alerts;
        core.plbox(row.xopt, 0, 0, row.yopt, 0, 0);
        EXPECT_TRUE(ShowedNone(alerts));

        AxesCore byHand;
        byHand.SetUpPlot(row.xmin, row.xmax, row.ymin, row.ymax);
        // Draws the same frame without labels. The hand-made labels then follow, so equal
        // recordings also prove that plbox finishes the frame before it writes any text.
        byHand.plbox(row.xframe, 0, 0, row.yframe, 0, 0);
        // The limits are read from the state and not from the row, because plwind has widened them
        // a little.
        const PLState& s = byHand.State();
        for (const Label& label : row.labels) {
            // plmtex takes a fraction along the side. World 20 in a window of 0 to 100 comes to
            // about 0.2. In the reversed window both differences are negative, so 100 lands near
            // 0, at the left end.
            double pos = label.where;
            if (label.at == At::X)
                pos = (label.where - s.windowWorldXMin) / (s.windowWorldXMax - s.windowWorldXMin);
            else if (label.at == At::Y)
                pos = (label.where - s.windowWorldYMin) / (s.windowWorldYMax - s.windowWorldYMin);
            byHand.plmtex(label.side, label.disp, pos, label.just, label.text.c_str());
        }
        // Checked first, since a difference in length is easier to read than two long lists of
        // calls.
        EXPECT_EQ(core.calls.size(), byHand.calls.size());
        EXPECT_EQ(core.calls, byHand.calls);
    }
}

TEST(PlotAxesLabels, LabelsLieOutsideTheBoxOnTheirSides)
{
    AxesCore core;
    core.SetUpPlot(0, 100, 0, 1);
    core.plbox("bcnst", 0, 0, "bcnstv", 0, 0);
    int below = 0, left = 0;
    for (const auto& [a, b] : Segments(core.calls)) {
        // The limits are inclusive, so the frame and the inward ticks count as inside and are
        // skipped.
        const bool insideBox = std::min(a.x, b.x) >= BOX_XMIN && std::max(a.x, b.x) <= BOX_XMAX &&
                               std::min(a.y, b.y) >= BOX_YMIN && std::max(a.y, b.y) <= BOX_YMAX;
        if (insideBox)
            continue;
        // The stroke has to lie wholly beyond the edge. A label that touches or crosses the frame
        // matches neither side and is reported.
        if (std::max(a.y, b.y) < BOX_YMIN)
            ++below;
        else if (std::max(a.x, b.x) < BOX_XMIN)
            ++left;
        else
            ADD_FAILURE() << "stroke (" << a.x << "," << a.y << ")-(" << b.x << "," << b.y
                          << ") is neither in the box, below it nor left of it";
    }
    // Without these two checks a plot with no labels at all would pass.
    EXPECT_GT(below, 0);
    EXPECT_GT(left, 0);
}

TEST(PlotAxesLabels, LabellingRecordsTheDigitsUsed)
{
    struct Row {
        const char* yopt;
        int yDigits;
    };
    // Labels "0.0" .. "1.0": three characters when written horizontally.
    for (const Row& row : {Row{"bcnstv", 3}, Row{"bcnst", 2}}) {
        SCOPED_TRACE(row.yopt);
        AxesCore core;
        core.SetUpPlot(0, 100, 0, 1);
        core.plbox("bcnst", 0, 0, row.yopt, 0, 0);
        // Both calls below overwrite these variables, so the x results are checked before the y
        // results are fetched.
        int max = 0, digits = 0;
        core.plgxax(&max, &digits);
        EXPECT_EQ(max, 4);
        // The x labels reach 100, three characters, yet 2 is recorded: for labels along the axis
        // the number is not their length.
        EXPECT_EQ(digits, 2);
        core.plgyax(&max, &digits);
        EXPECT_EQ(max, 4);
        // Only horizontal labels record their width, 3 for 0.0; along the axis the y value is 2,
        // the same as for x.
        EXPECT_EQ(digits, row.yDigits);
    }
}
