// Plot environment: argument refusals, the standard and the equal-scale viewport, and the
// box that each axis code selects.
#include "CountingAllocator.h"
#include "RecordingCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace plottest;

namespace {

// World ranges that suit linear and logarithmic axes alike.
constexpr double XMIN = -1, XMAX = 2, YMIN = -1, YMAX = 2;

} // namespace

// ---- refusals ----

TEST(PlotEnvironment, InvalidArgumentsAreRefusedAndChangeNothing)
{
    struct Row {
        const char* name;
        double xmin, xmax, ymin, ymax;
        int just;
        const char* message;
    };
    // Rows with two bad arguments fix the order of the checks: the x range comes before the y
    // range and before just, and the first failure ends the call with a single message.
    const Row rows[] = {
        {"just 2", 0, 1, 0, 1, 2, "plenv: Invalid just option"},
        {"just -1", 0, 1, 0, 1, -1, "plenv: Invalid just option"},
        {"equal x", 4, 4, 0, 1, 0, "plenv: Invalid xmin and xmax arguments"},
        {"equal y", 0, 1, -2, -2, 0, "plenv: Invalid ymin and ymax arguments"},
        {"equal x and y: only x is reported", 4, 4, 5, 5, 0, "plenv: Invalid xmin and xmax arguments"},
        {"equal x before a bad just", 4, 4, 0, 1, 7, "plenv: Invalid xmin and xmax arguments"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCore core;
        core.SetUpDevice(ROUND_DEVICE);
        // This viewport differs from what plenv would set for these ranges, so a call that moved
        // it before refusing would show in the state comparison.
        core.plvpor(0.2, 0.8, 0.2, 0.8);
        core.plwind(0, 1, 0, 1);
        // The state is copied and the recorder started after the set-up, so both comparisons below
        // cover plenv alone.
        const PLState before = core.State();
        AlertRecorder alerts;

        core.plenv(row.xmin, row.xmax, row.ymin, row.ymax, row.just, 0);

        EXPECT_TRUE(ShowedOnly(alerts, PLABORT, row.message));
        EXPECT_TRUE(SameState(before, core.State()));
        EXPECT_TRUE(core.calls.empty());
    }
}

// ---- viewport and window ----

TEST(PlotEnvironment, JustZeroSetsTheStandardViewportWhateverWasBefore)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    // A small off-centre viewport: had plenv kept any edge of it, the pixel values below would
    // differ.
    core.plvpor(0.2, 0.3, 0.6, 0.9);
    AlertRecorder alerts;

    core.plenv(0, 10, 100, 200, 0, -2);

    const PLState& s = core.State();
    EXPECT_TRUE(ShowedNone(alerts));
    EXPECT_TRUE(core.calls.empty()); // axis -2: no box
    EXPECT_EQ(s.initLevel, 3);
    // The device is 100 mm by 75 mm at 4 pixels per mm, with margins of 14 mm left and 8.75 mm
    // elsewhere: 14 * 4 = 56, (100 - 8.75) * 4 = 365, 8.75 * 4 = 35 and (75 - 8.75) * 4 = 265.
    EXPECT_EQ(s.viewportPhysXMin, 56);
    EXPECT_EQ(s.viewportPhysXMax, 365);
    EXPECT_EQ(s.viewportPhysYMin, 35);
    EXPECT_EQ(s.viewportPhysYMax, 265);
    // World x 0 falls on the left edge and world y 200 on the top edge, which shows that the
    // window took the ranges passed in.
    EXPECT_EQ(core.plP_wcpcx(0), 56);
    EXPECT_EQ(core.plP_wcpcy(200), 265);
}

TEST(PlotEnvironment, UnknownAxisCodeWarnsAfterSettingViewportAndWindow)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    AlertRecorder alerts;

    // An unknown axis code is a warning, not a refusal: the call still reaches level 3 with the
    // new viewport and window, and just the box is left out.
    core.plenv(0, 10, 0, 10, 0, 5);

    EXPECT_TRUE(ShowedOnly(alerts, PLWARN, "plenv: Invalid axis argument"));
    EXPECT_TRUE(core.calls.empty());
    const PLState& s = core.State();
    EXPECT_EQ(s.initLevel, 3);
    EXPECT_EQ(s.viewportPhysXMin, 56);
    EXPECT_EQ(core.plP_wcpcx(10), 365);
}

TEST(PlotEnvironment, JustOneGivesEqualScalesWithinTheMargins)
{
    struct Row {
        const char* name;
        Device device;
        double xmin, xmax, ymin, ymax;
        double left, bottom, width, height; // mm from the subpage's lower-left corner
    };
    // Both devices have h = 1.75 mm, so the margins are 14 mm left and 8.75 mm elsewhere.
    const Row rows[] = {
        {"square on a wide subpage: centred across", ROUND_DEVICE, 0, 10, 0, 10, 21.25, 8.75, 57.5, 57.5},
        {"square on a tall subpage: centred up", {300, 400, 4.0}, 0, 10, 0, 10, 14, 23.875, 52.25, 52.25},
        {"wide ranges", ROUND_DEVICE, 0, 20, 0, 5, 14, 27.84375, 77.25, 19.3125},
        {"reversed ranges", ROUND_DEVICE, 10, 0, 10, 0, 21.25, 8.75, 57.5, 57.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCore core;
        core.SetUpDevice(row.device);
        AlertRecorder alerts;

        core.plenv(row.xmin, row.xmax, row.ymin, row.ymax, 1, -2);

        EXPECT_TRUE(ShowedNone(alerts));
        const PLState& s = core.State();
        EXPECT_EQ(s.initLevel, 3);
        // The edges are compared in mm, because whole pixels would hide small errors in the
        // centring.
        EXPECT_NEAR(core.plP_dcmmx(s.viewportNdcXMin), row.left, 1e-9);
        EXPECT_NEAR(core.plP_dcmmx(s.viewportNdcXMax), row.left + row.width, 1e-9);
        EXPECT_NEAR(core.plP_dcmmy(s.viewportNdcYMin), row.bottom, 1e-9);
        EXPECT_NEAR(core.plP_dcmmy(s.viewportNdcYMax), row.bottom + row.height, 1e-9);
        // One world unit is as long on both axes.
        EXPECT_NEAR(std::abs(s.worldToMmXScale), std::abs(s.worldToMmYScale), 1e-12);
        // The clip rectangle is the box, as plsvpa sets it.
        EXPECT_EQ(s.clipXMin, s.viewportPhysXMin);
        EXPECT_EQ(s.clipYMax, s.viewportPhysYMax);
    }
}

TEST(PlotEnvironment, JustOneSquareBoxOnTheRoundDeviceInPixels)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plenv(0, 10, 0, 10, 1, -2);
    const PLState& s = core.State();
    // The square is 57.5 mm wide and starts at (100 - 57.5) / 2 = 21.25 mm, which gives 21.25 * 4
    // = 85 and 78.75 * 4 = 315. Its height fills the space between the margins.
    EXPECT_EQ(s.viewportPhysXMin, 85);
    EXPECT_EQ(s.viewportPhysXMax, 315);
    EXPECT_EQ(s.viewportPhysYMin, 35);
    EXPECT_EQ(s.viewportPhysYMax, 265);
}

// ---- box ----

TEST(PlotEnvironment, AxisCodeSelectsTheBoxOptions)
{
    struct Row {
        int axis;
        const char* xopt;
        const char* yopt;
    };
    // From 10 up, the tens digit places the l: 1 in the x options, 2 in the y options, 3 in both.
    // Code 1 adds a to both axes, but 11 and 21 add it to the y options alone.
    const Row rows[] = {
        {-1, "bc", "bc"},           {0, "bcnst", "bcnstv"},    {1, "abcnst", "abcnstv"},
        {2, "abcgnst", "abcgnstv"}, {10, "bclnst", "bcnstv"},  {11, "bclnst", "abcnstv"},
        {20, "bcnst", "bclnstv"},   {21, "bcnst", "abclnstv"}, {30, "bclnst", "bclnstv"},
    };
    std::vector<std::vector<DeviceCall>> drawings;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.axis);
        // The same plot twice: once through plenv, once by hand with the expected options.
        RecordingCore viaEnv;
        viaEnv.SetUpDevice(BITMAP_VIEW_DEVICE);
        viaEnv.plfntld(0);
        ASSERT_EQ(viaEnv.fontLoaded, 1) << "the labels need the standard font set";
        AlertRecorder envAlerts;
        viaEnv.plenv(XMIN, XMAX, YMIN, YMAX, 0, row.axis);
        // The alerts are copied before the second core is set up, so nothing that happens later
        // can enter this list.
        const std::vector<AlertRecord> fromEnv = envAlerts.alerts;

        RecordingCore byHand;
        byHand.SetUpDevice(BITMAP_VIEW_DEVICE);
        byHand.plfntld(0);
        AlertRecorder handAlerts;
        byHand.plvsta();
        byHand.plwind(XMIN, XMAX, YMIN, YMAX);
        byHand.plbox(row.xopt, 0.0, 0, row.yopt, 0.0, 0);

        // Two empty recordings would also compare equal, so the hand-made plot must have drawn
        // something.
        ASSERT_FALSE(byHand.calls.empty());
        EXPECT_EQ(viaEnv.calls, byHand.calls);
        ASSERT_EQ(fromEnv.size(), handAlerts.alerts.size());
        for (size_t i = 0; i < fromEnv.size(); ++i)
            EXPECT_EQ(fromEnv[i].text, handAlerts.alerts[i].text);
        EXPECT_TRUE(SameState(byHand.State(), viaEnv.State()));
        drawings.push_back(viaEnv.calls);
    }
    // Every code draws a box of its own, so the comparison above tells them apart; only 20 and
    // 21 differ just by the line x = 0, which a logarithmic y axis never gets.
    for (size_t i = 0; i < drawings.size(); ++i) {
        // Each pair is compared once: nine codes give 36 pairs, of which 35 remain after the
        // exception. The indices of drawings and rows agree because a failed ASSERT above leaves
        // the test before a row could be skipped.
        for (size_t j = i + 1; j < drawings.size(); ++j) {
            if (rows[i].axis == 20 && rows[j].axis == 21)
                continue;
            EXPECT_NE(drawings[i], drawings[j]) << "axis codes " << rows[i].axis << " and " << rows[j].axis;
        }
    }
}

namespace {

// The recording core's set-up with a device that keeps nothing, so drawing may not allocate.
class SilentPlotCore : public RecordingCore {
public:
    void device_draw_line(short, short, short, short) override {}
    void device_draw_polyline(short*, short*, int) override {}
};

TEST(PlotEnvironment, ACompletePlotAllocatesNothing)
{
    SilentPlotCore core;
    core.SetUpDevice(BITMAP_VIEW_DEVICE);
    // Loading the font set and filling the vectors both need memory, so they come before the first
    // count is taken.
    core.plfntld(0);
    ASSERT_NE(core.State().charHeight, 0);
    std::vector<double> x, y, logY;
    for (int z = 1; z <= 118; ++z) {
        x.push_back(z);
        // These values stay positive, so the logarithm is defined, and inside both windows: the
        // largest is 0.5 * 118 + 6 = 65, below 80, and its logarithm is about 1.81, below 2.
        y.push_back(0.5 * z + (z % 7));
        logY.push_back(std::log10(y.back()));
    }
    const long before = AllocationCount();
    core.plvpor(0.15, 0.85, 0.1, 0.9);
    core.pllab("Atomic number Z", "Electrical conductivity (10#u6#d/Ohm cm)", "");
    core.plenv(-5, 125, -10, 80, 0, 0);
    core.plpoin(int(x.size()), x.data(), y.data(), 0);
    core.plenv(-5, 125, -1, 2, 0, 20);
    core.plpoin(int(x.size()), x.data(), logY.data(), 9);
    // On the logarithmic axis y holds powers of ten, so this line at 1 marks the value 10.
    core.pljoin(-5, 1, 113.75, 1);
    core.plptex(122.5, 1, 0, 0, 1.0, "Uuo");
    EXPECT_EQ(AllocationCount() - before, 0);
}

} // namespace
