// Line output and clipping: the segment clipper, the joining of runs into device calls,
// the pen, dashed styles, world polylines, and drawing without allocating.
//
// The test program counts its allocations (CountingAllocator).
#include "CountingAllocator.h"
#include "RecordingCore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace plottest;

namespace {

// Member order matches the trailing bounds arguments of plP_pllclp and clipline, so the brace
// lists read xmin, xmax, ymin, ymax, with both x bounds first rather than corner by corner.
struct Rect {
    int xmin, xmax, ymin, ymax;
};

constexpr Rect SQUARE{0, 100, 0, 100};
// Off the origin, so that mirroring about the lower bounds shows.
constexpr Rect SHIFTED{20, 120, 10, 110};

struct Point {
    int x, y;
};

// A core that clips polylines to SQUARE and records the device calls.
class PlotClip : public ::testing::Test {
protected:
    // Splits the points into the separate x and y arrays that plP_pllclp takes. The bounds travel
    // as arguments, so these tests need no device or viewport set up on the core.
    void Draw(std::vector<Point> points, const Rect& rect = SQUARE)
    {
        std::vector<int> x, y;
        for (const Point& p : points) {
            x.push_back(p.x);
            y.push_back(p.y);
        }
        core.plP_pllclp(x.data(), y.data(), int(points.size()), rect.xmin, rect.xmax, rect.ymin, rect.ymax);
    }

    Point Pen() const { return {core.State().penX, core.State().penY}; }

    // GoogleTest builds a new fixture for each test, so a test starts with no recorded calls.
    // Within one test the calls pile up, which is why tests that draw several times clear them in
    // between.
    RecordingCore core;
};

// n points zigzagging inside SQUARE, every one on a pixel of its own.
std::vector<Point> Zigzag(int n)
{
    std::vector<Point> points;
    // x runs through 91 columns, 5 to 95, and y stays within 5 to 90, so nothing is clipped. Point
    // 91 returns to x = 5 but lands on y = 20, not 5. The bands repeat after 819 points, yet 819
    // is odd, so the (i % 2) term differs and the pixels still do. Repeats begin at 1638 points,
    // which is the upper limit for n.
    for (int i = 0; i < n; ++i)
        points.push_back({i % 91 + 5, (i / 91) % 9 * 10 + (i % 2) * 5 + 5});
    return points;
}

} // namespace

// ---- clipline ----

TEST(PlotClipline, ClipsOneSegmentInPlace)
{
    // Both in and out hold x1, y1, x2, y2. A rejected value of 1 means that nothing of the segment
    // is to be drawn.
    struct Row {
        const char* name;
        Rect rect;
        int in[4];
        int rejected;
        int out[4]; // unused when rejected
    };
    // Just below the largest 32-bit int. The span from -FAR to FAR is 4294967280, which does not
    // fit in an int, so these rows check that differences and products are formed in a wider type.
    const int FAR = 2147483640;
    // Some rows need two cuts at one end. From (-10, -30) to (30, 50) the left cut gives (0, -10),
    // still below, and the bottom cut then gives (5, 0). From (50, 50) to (200, 110) the top cut
    // gives (175, 100) and the right cut (100, 70). In the rounding row y is 0.5 at x = 0 and
    // becomes 1. Segments lying along an edge are rejected even with both ends on the border,
    // while a diagonal between two corners is kept.
    const Row rows[] = {
        {"inside", SQUARE, {10, 20, 30, 40}, 0, {10, 20, 30, 40}},
        {"corner to corner on the border", SQUARE, {0, 0, 100, 100}, 0, {0, 0, 100, 100}},
        {"horizontal is clamped", SQUARE, {-10, 50, 110, 50}, 0, {0, 50, 100, 50}},
        {"vertical is clamped", SQUARE, {50, -10, 50, 110}, 0, {50, 0, 50, 100}},
        {"along the bottom edge", SQUARE, {-5, 0, 105, 0}, 1, {}},
        {"along the right edge", SQUARE, {100, -5, 100, 105}, 1, {}},
        {"along the left edge", SQUARE, {0, -5, 0, 105}, 1, {}},
        {"along the top edge", SQUARE, {-5, 100, 105, 100}, 1, {}},
        {"on the left edge, ends inside its span", SQUARE, {0, 10, 0, 90}, 1, {}},
        {"on the top edge, ends inside its span", SQUARE, {10, 100, 90, 100}, 1, {}},
        {"left of the rectangle", SQUARE, {-20, 10, -1, 90}, 1, {}},
        {"right of the rectangle", SQUARE, {101, 10, 150, 90}, 1, {}},
        {"below the rectangle", SQUARE, {10, -30, 90, -1}, 1, {}},
        {"above the rectangle", SQUARE, {10, 101, 90, 130}, 1, {}},
        {"passes beside a corner", SQUARE, {-50, 60, 60, 170}, 1, {}},
        {"diagonal through", SQUARE, {-50, -50, 150, 150}, 0, {0, 0, 100, 100}},
        {"start cut at left, then bottom", SQUARE, {-10, -30, 30, 50}, 0, {5, 0, 30, 50}},
        {"end cut at top, then right", SQUARE, {50, 50, 200, 110}, 0, {50, 50, 100, 70}},
        {"correction rounds half up", SQUARE, {-5, 0, 5, 1}, 0, {0, 1, 5, 1}},
        {"right to left", SQUARE, {150, 50, 50, 60}, 0, {100, 55, 50, 60}},
        {"top to bottom", SQUARE, {50, 150, 60, 50}, 0, {55, 100, 60, 50}},
        {"both reversed", SQUARE, {150, 150, 50, 50}, 0, {100, 100, 50, 50}},
        {"right to left off the origin", SHIFTED, {170, 60, 70, 70}, 0, {120, 65, 70, 70}},
        {"top to bottom off the origin", SHIFTED, {70, 160, 80, 60}, 0, {75, 110, 80, 60}},
        {"far-off horizontal", SQUARE, {-FAR, 50, FAR, 50}, 0, {0, 50, 100, 50}},
        {"far-off diagonal", SQUARE, {-FAR, -FAR, FAR, FAR}, 0, {0, 0, 100, 100}},
        {"far-off right to left off the origin", SHIFTED, {FAR, 60, -FAR, 60}, 0, {120, 60, 20, 60}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int x1 = row.in[0], y1 = row.in[1], x2 = row.in[2], y2 = row.in[3];
        const int rejected =
            RecordingCore::clipline(&x1, &y1, &x2, &y2, row.rect.xmin, row.rect.xmax, row.rect.ymin, row.rect.ymax);
        ASSERT_EQ(rejected, row.rejected);
        // Coordinates are not compared after a rejection, because clipline may already have moved
        // an end by then, as the corner test below shows.
        if (rejected)
            continue;
        EXPECT_EQ(x1, row.out[0]);
        EXPECT_EQ(y1, row.out[1]);
        EXPECT_EQ(x2, row.out[2]);
        EXPECT_EQ(y2, row.out[3]);
    }
}

TEST(PlotClipline, CornerTouchMovesTheStartBeforeRejecting)
{
    // The segment has slope 1 and meets the square in the single point (0, 100). The left cut
    // writes that point back before the rejection, so a caller must not expect its coordinates to
    // be untouched when the result is 1.
    int x1 = -50, y1 = 50, x2 = 50, y2 = 150;
    EXPECT_EQ(RecordingCore::clipline(&x1, &y1, &x2, &y2, 0, 100, 0, 100), 1);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 100);
}

// ---- runs and device calls ----

TEST_F(PlotClip, PolylineReenteringBecomesTwoCalls)
{
    // The second segment is cut at (100, 50), the third lies wholly outside, and the last comes
    // back in at (100, 60). That is not where the first run stopped, so a new run begins. A run of
    // one segment is expected as a Line, a longer one as a Polyline.
    Draw({{10, 10}, {50, 50}, {150, 50}, {160, 60}, {90, 60}});
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Polyline({{10, 10}, {50, 50}, {100, 50}}), Line(100, 60, 90, 60)}));
}

TEST_F(PlotClip, PolylineInsideIsOneCallWithAllPoints)
{
    // The first three segments lie on the border, where clipline by itself would reject them. They
    // must still be drawn here, so segments with both ends inside or on the bounds have to be
    // accepted without relying on clipline.
    Draw({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 50}});
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {50, 50}})}));
}

TEST_F(PlotClip, SingleSegmentIsOneLineCall)
{
    Draw({{-10, 50}, {110, 50}});
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(0, 50, 100, 50)}));
}

TEST_F(PlotClip, RejectedSegmentsKeepTheRunOpen)
{
    // Out along the right edge and back to where the run stopped: still one stretch.
    Draw({{10, 10}, {100, 50}, {150, 50}, {100, 50}, {90, 60}});
    // Both detour segments touch the square at (100, 50) alone and add no point. The run's end
    // therefore stays at (100, 50), and the last segment starts exactly there.
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Polyline({{10, 10}, {100, 50}, {90, 60}})}));
}

TEST_F(PlotClip, ClippedSegmentsJoinOnlyWhereTheirStartMeetsTheRunEnd)
{
    // Clipped at its end only: it still starts where the run ended.
    Draw({{10, 50}, {90, 50}, {150, 50}});
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Polyline({{10, 50}, {90, 50}, {100, 50}})}));
    // Re-entering at (100, 60), away from the run's end (100, 50): a new call.
    core.calls.clear();
    Draw({{90, 50}, {150, 50}, {150, 60}, {90, 60}, {80, 70}});
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(90, 50, 100, 50), Polyline({{100, 60}, {90, 60}, {80, 70}})}));
}

TEST_F(PlotClip, InsideTestAcceptsBoundsInEitherOrder)
{
    // Here xmin is 100 and xmax is 0, and likewise for y. Both points are inside, so this covers
    // the inside test and says nothing about cutting against reversed bounds.
    Draw({{10, 10}, {20, 30}}, Rect{100, 0, 100, 0});
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(10, 10, 20, 30)}));
}

TEST_F(PlotClip, PenEndsOnTheLastPointGivenUnclipped)
{
    struct Row {
        const char* name;
        std::vector<Point> points;
        size_t calls;
    };
    // The first row is cut at x = 100, yet the pen must end on (300, -40), so that a following
    // draw starts from the true position. A single point gives no segment but still moves the pen.
    const Row rows[] = {
        {"leaving the rectangle", {{10, 10}, {50, 50}, {300, -40}}, 1},
        {"wholly outside", {{-10, -10}, {-50, 300}, {-70, 80}}, 0},
        {"a single point", {{250, 260}}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core.calls.clear();
        Draw(row.points);
        EXPECT_EQ(core.calls.size(), row.calls);
        EXPECT_EQ(Pen().x, row.points.back().x);
        EXPECT_EQ(Pen().y, row.points.back().y);
    }
}

TEST_F(PlotClip, NoPointsDrawNothingAndLeaveThePen)
{
    core.plP_movphy(7, 8);
    // The arrays hold a valid point inside the rectangle, so reading it despite a count of zero or
    // less would show up as a pen at (50, 50).
    int x[1] = {50};
    int y[1] = {50};
    for (int n : {0, -1, -300}) {
        SCOPED_TRACE(n);
        core.plP_pllclp(x, y, n, 0, 100, 0, 100);
        EXPECT_TRUE(core.calls.empty());
        EXPECT_EQ(Pen().x, 7);
        EXPECT_EQ(Pen().y, 8);
    }
}

TEST_F(PlotClip, LongPolylinesGoInChunksThatShareTheirBoundaryPoint)
{
    struct Row {
        int n;
        size_t calls;
    };
    // A full call carries 256 points, and each later one repeats the previous end, adding at most
    // 255 new points. The call count is thus (n - 1) / 255 rounded up: 511 points give 510 / 255 =
    // 2, and 512 give 3.
    const Row rows[] = {{256, 1}, {257, 2}, {300, 2}, {511, 2}, {512, 3}, {1000, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        core.calls.clear();
        const std::vector<Point> points = Zigzag(row.n);
        Draw(points);

        ASSERT_EQ(core.calls.size(), row.calls);
        for (size_t i = 0; i < core.calls.size(); ++i) {
            EXPECT_LE(core.calls[i].points.size(), size_t(BPLCore::LINE_BUFFER_SIZE));
            if (i > 0) {
                EXPECT_EQ(core.calls[i].points.front(), core.calls[i - 1].points.back());
            }
        }
        // The same drawing as in one piece: every segment once, in order.
        const auto segments = Segments(core.calls);
        // Must hold before the loop, which reads points[i + 1] for every segment.
        ASSERT_EQ(segments.size(), points.size() - 1);
        for (size_t i = 0; i < segments.size(); ++i) {
            EXPECT_EQ(segments[i].first, (DevicePoint{short(points[i].x), short(points[i].y)}));
            EXPECT_EQ(segments[i].second, (DevicePoint{short(points[i + 1].x), short(points[i + 1].y)}));
        }
        EXPECT_EQ(Pen().x, points.back().x);
        EXPECT_EQ(Pen().y, points.back().y);
    }
}

TEST_F(PlotClip, DashedStyleDrawsNothingButMovesThePen)
{
    // Setting dashCount is enough to suppress solid output in both plP_pllclp and plP_draphy, even
    // though all these points are inside.
    core.MutableState().dashCount = 1;
    Draw({{10, 10}, {50, 50}, {60, 20}});
    core.plP_movphy(1, 2);
    core.plP_draphy(30, 40);
    EXPECT_TRUE(core.calls.empty());
    EXPECT_EQ(Pen().x, 30);
    EXPECT_EQ(Pen().y, 40);
}

// ---- pen operations ----

TEST(PlotPen, PhysicalDrawsStartAtThePenAndClipToTheClipRectangle)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plP_movphy(10, 20);
    core.plP_draphy(30, 40);
    // The line is cut at the device's right limit, 400, but the pen goes on to 500.
    core.plP_draphy(500, 40);
    core.plP_sclp(50, 100, 50, 100);
    core.plP_movphy(0, 75);
    core.plP_draphy(200, 75);

    EXPECT_EQ(core.calls,
              (std::vector<DeviceCall>{Line(10, 20, 30, 40), Line(30, 40, 400, 40), Line(50, 75, 100, 75)}));
    EXPECT_EQ(core.State().penX, 200);
    EXPECT_EQ(core.State().penY, 75);
}

TEST(PlotPen, WorldSegmentsMapOntoTheViewportAndClipToIt)
{
    // Standard viewport of the round device: physical x 56..365, y 35..265.
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvsta();
    // World x maps to 56 + 30.9 * x and world y to 35 + 23 * y. World y = 5 lands on 150, and the
    // uncut end x = 20 on 674.
    core.plwind(0, 10, 0, 10);

    core.pljoin(0, 0, 10, 10);
    core.pljoin(-10, 5, 20, 5);

    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(56, 35, 365, 265), Line(56, 150, 365, 150)}));
    EXPECT_EQ(core.State().penX, 674); // world 20, beyond the viewport
    EXPECT_EQ(core.State().penY, 150);
}

TEST(PlotPen, WorldDrawStartsAtThePen)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvsta();
    core.plwind(0, 10, 0, 10);
    // Each draw begins where the one before ended, yet the two stay separate Line calls; points
    // are joined within a polyline, not across draw calls.
    core.plP_movwor(0, 10);
    core.plP_drawor(10, 0);
    core.plP_drawor(10, 10);
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(56, 265, 365, 35), Line(365, 35, 365, 265)}));
}

// ---- world polylines ----

TEST(PlotPolyline, WorldPolylineGoesInChunksOfAtMost256Points)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvpor(0, 1, 0, 1);
    core.plwind(0, 400, 0, 300); // one world unit per pixel
    std::vector<double> x, y;
    // All points are inside the viewport, so the split into two calls comes from the buffer limit
    // and not from clipping.
    for (int i = 0; i < 300; ++i) {
        x.push_back(i);
        y.push_back(100 + (i % 2) * 10);
    }

    core.plline(300, x.data(), y.data());

    ASSERT_EQ(core.calls.size(), 2u);
    EXPECT_EQ(core.calls[0].points.size(), 256u);
    // The 44 points left over plus the repeated boundary point. The segments add up as 255 + 44 =
    // 299.
    EXPECT_EQ(core.calls[1].points.size(), 45u);
    EXPECT_EQ(core.calls[1].points.front(), core.calls[0].points.back());
    const auto segments = Segments(core.calls);
    ASSERT_EQ(segments.size(), 299u);
    for (size_t i = 0; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].first, (DevicePoint{short(i), short(y[i])}));
        EXPECT_EQ(segments[i].second, (DevicePoint{short(i + 1), short(y[i + 1])}));
    }
    EXPECT_EQ(core.State().penX, 299);
}

TEST(PlotPolyline, OnePointMovesThePenOnly)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvpor(0, 1, 0, 1);
    core.plwind(0, 400, 0, 300);
    const double x[] = {40};
    const double y[] = {30};
    // The empty call has to come first: after the one-point call the pen would already have moved,
    // and a wrong move could go unnoticed.
    core.plline(0, x, y);
    EXPECT_EQ(core.State().penX, 0);
    core.plline(1, x, y);
    EXPECT_TRUE(core.calls.empty());
    EXPECT_EQ(core.State().penX, 40);
    EXPECT_EQ(core.State().penY, 30);
}

// ---- allocation ----

namespace {

// A core with the base class's silent device and its pen and clipper made public.
class SilentCore : public BPLCore {
public:
    PLState& MutableState() { return *plsc; }
    using BPLCore::plP_draphy;
    using BPLCore::plP_movphy;
    using BPLCore::plP_pllclp;
    using BPLCore::plP_setphy;
    using BPLCore::plP_setpxl;
    using BPLCore::plP_subpInit;
};

} // namespace

TEST(PlotLineAllocation, DrawingAllocatesNothing)
{
    // RecordingCore stores its calls in a vector, which would itself allocate, so this test uses a
    // core that records nothing and sets up the page geometry by hand before opening a viewport
    // and window.
    SilentCore core;
    core.plP_setpxl(4.0, 4.0);
    core.plP_setphy(0, 400, 0, 300);
    core.MutableState().initLevel = 1;
    core.plP_subpInit();
    core.pladv(0);
    core.plvsta();
    core.plwind(0, 1000, -1, 1);

    std::vector<double> wx, wy;
    std::vector<int> px, py;
    // The world points stay within the window but exceed one 256-point buffer. The pixel points
    // range over -50..449 and -50..349, past the 400 by 300 rectangle on all sides, so clipping,
    // rejection and new runs all occur.
    for (int i = 0; i < 1000; ++i) {
        wx.push_back(i);
        wy.push_back(i % 3 - 1.0);
        px.push_back((i * 37) % 500 - 50);
        py.push_back((i * 53) % 400 - 50);
    }

    // The vectors above went through the counting operator new.
    const long before = AllocationCount();
    // Shows that the counter is really hooked in; a counter stuck at zero would let the final
    // check pass without proving anything.
    ASSERT_GT(before, 0);
    core.pljoin(-100, -5, 2000, 5);
    core.plline(int(wx.size()), wx.data(), wy.data());
    core.plP_pllclp(px.data(), py.data(), int(px.size()), 0, 400, 0, 300);
    core.plP_movphy(-10, -10);
    core.plP_draphy(410, 310);
    // Read before the assertion, so that nothing the test framework allocates can be counted as
    // drawing.
    const long during = AllocationCount() - before;

    EXPECT_EQ(during, 0);
}
