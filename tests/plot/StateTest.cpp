// Plot state: construction, rounding, transforms, device set-up, subpages, level checks and
// the error reporter.
#include "RecordingCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace plottest;

namespace {

// The bounds plP_nearest is expected to stop at when a rounded value does not fit 32 bits; casting
// such a double straight to int32_t would be undefined behaviour.
constexpr int32_t INT32_LOWEST = std::numeric_limits<int32_t>::min();
constexpr int32_t INT32_HIGHEST = std::numeric_limits<int32_t>::max();

} // namespace

// ---- construction ----

TEST(PlotState, NewCoreHasZeroStateAndDefaultFontMembers)
{
    // PLState{} is value-initialised, so it serves as the reference for a core on which nothing
    // has been called. The font members are compared one by one because they sit in the core
    // itself, outside the PLState that SameState is given.
    RecordingCore core;
    EXPECT_TRUE(SameState(PLState{}, core.State()));
    EXPECT_EQ(core.fontLoaded, 0);
    EXPECT_EQ(core.currentFont, 1);
    // Letter positions in these two strings carry meaning: 'r' at position 1 selects font 2, and
    // 'a' at position 24 becomes character code 128 + 24. Reordering either string changes what
    // the font and Greek escapes draw.
    EXPECT_STREQ(core.fontLetters, "nris");
    EXPECT_STREQ(core.greekLetters, "ABGDEZYHIKLMNCOPRSTUFXQWabgdezyhiklmncoprstufxqw");
}

// ---- rounding and transforms ----

TEST(PlotRounding, NearestRoundsHalfAwayFromZeroAndSaturates)
{
    struct Row {
        double value;
        int32_t expected;
    };
    const Row rows[] = {
        {0.0, 0},
        {0.5, 1},
        {-0.5, -1},
        {0.49, 0},
        {-0.49, 0},
        {2.5, 3},
        {-2.5, -3},
        {1.4999999, 1},
        {-1.5000001, -2},
        {2147483646.7, INT32_HIGHEST},
        {1.0e12, INT32_HIGHEST},
        {-1.0e12, INT32_LOWEST},
        {std::numeric_limits<double>::infinity(), INT32_HIGHEST},
        {-std::numeric_limits<double>::infinity(), INT32_LOWEST},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // 2147483646.7 rounds up to 2147483647, which still fits, so that row checks the last value
    // before saturation, while 1.0e12 lies far beyond it. NaN has no nearest integer and is
    // expected to give 0.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(RecordingCore::plP_nearest(row.value), row.expected);
    }
}

TEST(PlotTransforms, ToPhysicalRoundsNegativeHalvesAwayFromZero)
{
    // A device left of and below the origin, so halves land on negative pixels.
    RecordingCore core;
    AlertRecorder alerts;
    // Both sides are 10 pixels long, so ndc v lands on -10 + 10 v: 0.25 gives -7.5. At 1 pixel per
    // mm, a length in mm is simply added to -10. Truncation, or floor(x + 0.5), would turn -7.5
    // into -7 and fail here.
    core.plP_setphy(-10, 0, -10, 0);
    core.plP_setpxl(1.0, 1.0);

    EXPECT_EQ(core.plP_dcpcx(0.25), -8); // -7.5
    EXPECT_EQ(core.plP_dcpcy(0.75), -3); // -2.5
    EXPECT_EQ(core.plP_mmpcx(2.5), -8);  // -7.5
    EXPECT_EQ(core.plP_mmpcy(7.5), -3);  // -2.5
    EXPECT_TRUE(ShowedNone(alerts));
}

// Origin, length, resolution and subpage all differ between x and y, so a transform that reads a
// field of the wrong axis gives a wrong number instead of passing by coincidence.
TEST(PlotTransforms, EachAxisUsesItsOwnFields)
{
    // x: pixels 100..500 at 4 px/mm (100 mm); y: pixels 50..350 at 2 px/mm (150 mm).
    RecordingCore core;
    core.plP_setphy(100, 500, 50, 350);
    core.plP_setpxl(4.0, 2.0);
    // The level is set by hand because this test does not go through SetUpDevice, and pladv
    // refuses to run below level 1.
    core.MutableState().initLevel = 1;
    core.plP_subpInit();
    UseSubpages(core, 2, 2);
    core.pladv(4); // bottom right: ndc x 0.5..1, y 0..0.5

    struct Row {
        const char* name;
        // A common signature for all the transforms: whatever number a transform returns is
        // converted to double. The lambdas hold the core by reference and run only in the loop
        // below, when subpage 4 is already selected.
        std::function<double()> transform;
        double expected;
    };
    // Worked values: dcpcx 100 + 0.5 x 400 = 300, pcdcy (125 - 50) / 300 = 0.25, mmpcy 50 + 10 x 2
    // = 70, dcmmy 300 / 2 = 150. The dcsc pair is relative to the subpage: (0.75 - 0.5) / 0.5 =
    // 0.5 and 0.125 / 0.5 = 0.25.
    const Row rows[] = {
        {"dcpcx", [&] { return core.plP_dcpcx(0.5); }, 300},  {"dcpcy", [&] { return core.plP_dcpcy(0.5); }, 200},
        {"pcdcx", [&] { return core.plP_pcdcx(200); }, 0.25}, {"pcdcy", [&] { return core.plP_pcdcy(125); }, 0.25},
        {"mmpcx", [&] { return core.plP_mmpcx(10); }, 140},   {"mmpcy", [&] { return core.plP_mmpcy(10); }, 70},
        {"dcmmx", [&] { return core.plP_dcmmx(1); }, 100},    {"dcmmy", [&] { return core.plP_dcmmy(1); }, 150},
        {"mmdcx", [&] { return core.plP_mmdcx(50); }, 0.5},   {"mmdcy", [&] { return core.plP_mmdcy(75); }, 0.5},
        {"dcscx", [&] { return core.plP_dcscx(0.75); }, 0.5}, {"dcscy", [&] { return core.plP_dcscy(0.125); }, 0.25},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(row.transform(), row.expected);
    }
}

TEST(PlotTransforms, PhysicalAndMmRoundTripThroughNdc)
{
    RecordingCore core;
    core.SetUpDevice(BITMAP_VIEW_DEVICE);
    // The upper bound is included because the width itself is a physical coordinate, the one that
    // ndc 1 maps to. Equality is exact: the division to ndc may leave a tiny error, but rounding
    // back to pixels must remove it.
    for (int x = 0; x <= BITMAP_VIEW_DEVICE.width; ++x)
        ASSERT_EQ(core.plP_dcpcx(core.plP_pcdcx(x)), x);
    for (int y = 0; y <= BITMAP_VIEW_DEVICE.height; ++y)
        ASSERT_EQ(core.plP_dcpcy(core.plP_pcdcy(y)), y);
    // 123.2 mm lies just inside the device's width of about 123.201 mm but beyond its height of
    // about 110.88 mm, so in y it maps to an ndc above 1. The round trip still has to hold, which
    // means the transforms must not clamp.
    for (double mm : {0.0, 2.3408, 18.7264, 60.0, 123.2}) {
        SCOPED_TRACE(mm);
        EXPECT_NEAR(core.plP_dcmmx(core.plP_mmdcx(mm)), mm, 1e-12);
        EXPECT_NEAR(core.plP_dcmmy(core.plP_mmdcy(mm)), mm, 1e-12);
        // mm -> ndc -> physical is the direct mm -> physical transform.
        EXPECT_EQ(core.plP_dcpcx(core.plP_mmdcx(mm)), core.plP_mmpcx(mm));
    }
}

// ---- device set-up ----

TEST(PlotDevice, SetphyReportsMinimumAboveMaximumAndStoresItAnyway)
{
    struct Row {
        const char* name;
        int xmin, xmax, ymin, ymax;
        bool reported;
    };
    const Row rows[] = {
        {"x reversed", 10, 5, 0, 100, true},
        {"y reversed", 0, 100, 7, 6, true},
        {"empty ranges", 3, 3, 4, 4, false},
        {"ordinary", 0, 440, 0, 396, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own core and recorder, so an alert or a stored limit from one row
        // cannot satisfy the next.
        RecordingCore core;
        AlertRecorder alerts;
        core.plP_setphy(row.xmin, row.xmax, row.ymin, row.ymax);
        if (row.reported)
            EXPECT_TRUE(ShowedOnly(alerts, PLEXIT, "plP_setphy: device minima must not exceed maxima"));
        else
            EXPECT_TRUE(ShowedNone(alerts));
        const PLState& s = core.State();
        EXPECT_EQ(s.physXMin, row.xmin);
        EXPECT_EQ(s.physXMax, row.xmax);
        EXPECT_EQ(s.physYMin, row.ymin);
        EXPECT_EQ(s.physYMax, row.ymax);
        // A length is maximum minus minimum with nothing added, so the limits 3 and 3 give 0. The
        // reported rows go through the same subtraction: 10 and 5 give -5.
        EXPECT_EQ(s.physXLength, row.xmax - row.xmin);
        EXPECT_EQ(s.physYLength, row.ymax - row.ymin);
    }
}

TEST(PlotDevice, SubpInitDerivesSizesFromTheDeviceSize)
{
    struct Row {
        const char* name;
        int width, height;
        double xpmm, ypmm;
        int subpagesY;
        double s; // the size unit, 1/200 of the device's mean side in mm
    };
    // For the first row the sides are 400 / 4 = 100 mm and 300 / 4 = 75 mm, their mean is 87.5 mm
    // and s is 87.5 / 200 = 0.4375. With 2 px/mm in y the second side becomes 150 mm, so s is 125
    // / 200 = 0.625.
    const Row rows[] = {
        {"400 x 300 at 4 px/mm", 400, 300, 4.0, 4.0, 0, 0.4375},
        {"x and y resolutions differ", 400, 300, 4.0, 2.0, 0, 0.625},
        {"four subpages down halve the sizes", 400, 300, 4.0, 4.0, 4, 0.4375 / 2},
        {"bitmap view", 440, 396, 3.5714, 3.5714, 0, 836 / 3.5714 / 400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCore core;
        core.plP_setphy(0, row.width, 0, row.height);
        core.plP_setpxl(row.xpmm, row.ypmm);
        // Stale or senseless values are planted first so that the reset is visible: a count of
        // zero or less must become 1, a positive count must survive, and the current subpage must
        // return to 0, from where pladv(0) goes to subpage 1.
        core.MutableState().subpagesX = -3;
        core.MutableState().subpagesY = row.subpagesY;
        core.MutableState().currentSubpage = 3;
        core.plP_subpInit();

        const PLState& s = core.State();
        EXPECT_EQ(s.subpagesX, 1);
        EXPECT_EQ(s.subpagesY, row.subpagesY > 0 ? row.subpagesY : 1);
        EXPECT_EQ(s.currentSubpage, 0);
        EXPECT_DOUBLE_EQ(s.charHeightDefault, 4 * row.s);
        EXPECT_DOUBLE_EQ(s.charHeight, 4 * row.s);
        EXPECT_DOUBLE_EQ(s.symbolHeight, 4 * row.s);
        EXPECT_DOUBLE_EQ(s.majorTickLength, 3 * row.s);
        EXPECT_DOUBLE_EQ(s.minorTickLength, 1.5 * row.s);
    }
}

TEST(PlotDevice, SizesOfTheRoundAndTheBitmapViewDevice)
{
    RecordingCore round;
    round.SetUpDevice(ROUND_DEVICE);
    EXPECT_DOUBLE_EQ(round.State().charHeight, 1.75);
    EXPECT_DOUBLE_EQ(round.State().majorTickLength, 1.3125);

    RecordingCore view;
    view.SetUpDevice(BITMAP_VIEW_DEVICE);
    EXPECT_NEAR(view.State().charHeight, 2.3408, 5e-5);
    // In pixels the resolution cancels out: 4 x (440 + 396) / 2 / 200 = 8.36, whatever the pixels
    // per mm are.
    EXPECT_NEAR(view.State().charHeight * BITMAP_VIEW_DEVICE.pixelsPerMm, 8.36, 1e-9);
}

// ---- subpages ----

TEST(PlotSubpages, AdvanceToZeroSelectsTheOnlySubpageAndClipsToTheDevice)
{
    // Both starting points must end at subpage 1: from 0 it is the next one, and from 1 the
    // advance wraps because there is no second subpage.
    for (int before : {0, 1}) {
        SCOPED_TRACE(before);
        RecordingCore core;
        AlertRecorder alerts;
        core.SetUpDevice(ROUND_DEVICE);
        core.MutableState().currentSubpage = before;
        // A clip rectangle unlike the device's, so the limits checked below can only come from
        // pladv.
        core.plP_sclp(10, 20, 30, 40);

        core.pladv(0);

        const PLState& s = core.State();
        EXPECT_TRUE(ShowedNone(alerts));
        EXPECT_EQ(s.currentSubpage, 1);
        EXPECT_EQ(s.clipXMin, 0);
        EXPECT_EQ(s.clipXMax, 400);
        EXPECT_EQ(s.clipYMin, 0);
        EXPECT_EQ(s.clipYMax, 300);
        EXPECT_EQ(s.subpagePhysXMax, 400);
        EXPECT_EQ(s.subpagePhysYMax, 300);
        EXPECT_TRUE(core.calls.empty()); // advancing erases nothing
    }
}

TEST(PlotSubpages, InvalidSubpageNumberChangesNothing)
{
    // 2 is one past the single subpage and -1 is negative; 0 is not among them because it asks for
    // the next subpage.
    for (int page : {2, -1}) {
        SCOPED_TRACE(page);
        RecordingCore core;
        core.SetUpDevice(ROUND_DEVICE);
        // The odd clip rectangle is part of the compared state, so a pladv that reset the clip
        // before checking the number would be caught.
        core.plP_sclp(10, 20, 30, 40);
        const PLState before = core.State();
        AlertRecorder alerts;

        core.pladv(page);

        EXPECT_TRUE(ShowedOnly(alerts, PLABORT, "pladv: Invalid subpage number"));
        EXPECT_TRUE(SameState(before, core.State()));
    }
}

TEST(PlotSubpages, SubpagesCountRowByRowFromTheTopLeft)
{
    // Page 5 has no row. Thirds of 400 pixels are rounded, 133.33 to 133 and 266.67 to 267, and
    // neighbours share their edge pixel: page 1 ends at 133, where page 2 starts. Ndc y grows
    // upward, hence 0.5..1 for the top row.
    struct Row {
        int page;
        double ndcXMin, ndcXMax, ndcYMin, ndcYMax;
        int physXMin, physXMax, physYMin, physYMax;
    };
    // Three across, two down on 400 x 300 pixels.
    const Row rows[] = {
        {1, 0.0, 1 / 3.0, 0.5, 1.0, 0, 133, 150, 300},   {2, 1 / 3.0, 2 / 3.0, 0.5, 1.0, 133, 267, 150, 300},
        {3, 2 / 3.0, 1.0, 0.5, 1.0, 267, 400, 150, 300}, {4, 0.0, 1 / 3.0, 0.0, 0.5, 0, 133, 0, 150},
        {6, 2 / 3.0, 1.0, 0.0, 0.5, 267, 400, 0, 150},
    };
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    UseSubpages(core, 3, 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        core.pladv(row.page);
        const PLState& s = core.State();
        EXPECT_EQ(s.currentSubpage, row.page);
        EXPECT_DOUBLE_EQ(s.subpageNdcXMin, row.ndcXMin);
        EXPECT_DOUBLE_EQ(s.subpageNdcXMax, row.ndcXMax);
        EXPECT_DOUBLE_EQ(s.subpageNdcYMin, row.ndcYMin);
        EXPECT_DOUBLE_EQ(s.subpageNdcYMax, row.ndcYMax);
        EXPECT_EQ(s.subpagePhysXMin, row.physXMin);
        EXPECT_EQ(s.subpagePhysXMax, row.physXMax);
        EXPECT_EQ(s.subpagePhysYMin, row.physYMin);
        EXPECT_EQ(s.subpagePhysYMax, row.physYMax);
        // The clip is read back through plP_gclp, since selecting a subpage must also confine
        // drawing to it.
        int clip[4];
        core.plP_gclp(&clip[0], &clip[1], &clip[2], &clip[3]);
        EXPECT_EQ(clip[0], row.physXMin);
        EXPECT_EQ(clip[1], row.physXMax);
        EXPECT_EQ(clip[2], row.physYMin);
        EXPECT_EQ(clip[3], row.physYMax);
    }
}

TEST(PlotSubpages, AdvanceToZeroWrapsAfterTheLastSubpage)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    UseSubpages(core, 2, 2);
    // Starting from an explicit page makes the sequence independent of what the set-up left
    // selected.
    core.pladv(1);
    for (int expected : {2, 3, 4, 1, 2}) {
        core.pladv(0);
        EXPECT_EQ(core.State().currentSubpage, expected);
    }
}

TEST(PlotSubpages, SubpageInMmFromTheDeviceCorner)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    double xmin, xmax, ymin, ymax;
    core.plgspa(&xmin, &xmax, &ymin, &ymax);
    EXPECT_DOUBLE_EQ(xmin, 0);
    EXPECT_DOUBLE_EQ(xmax, 100);
    EXPECT_DOUBLE_EQ(ymin, 0);
    EXPECT_DOUBLE_EQ(ymax, 75);

    // Half of 100 mm by 75 mm: the bottom right subpage starts 50 mm from the left, and its top is
    // at 37.5 mm.
    UseSubpages(core, 2, 2);
    core.pladv(4);
    core.plgspa(&xmin, &xmax, &ymin, &ymax);
    EXPECT_DOUBLE_EQ(xmin, 50);
    EXPECT_DOUBLE_EQ(xmax, 100);
    EXPECT_DOUBLE_EQ(ymin, 0);
    EXPECT_DOUBLE_EQ(ymax, 37.5);
}

TEST(PlotSubpages, SsubOnlyWarnsThatThereIsOneSubpage)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    const PLState before = core.State();
    AlertRecorder alerts;

    core.plssub(2, 3);

    EXPECT_TRUE(ShowedOnly(alerts, PLWARN, "plssub: no subwindows in BeOS port."));
    EXPECT_TRUE(SameState(before, core.State()));
}

// ---- level checks ----

TEST(PlotLevels, OperationsBelowTheirLevelRefuseAndChangeNothing)
{
    struct Row {
        const char* message;
        int level; // 0 fresh core, 1 device set up, 2 standard viewport set
        std::function<void(RecordingCore&)> call;
    };
    const double xs[] = {0, 1};
    const double ys[] = {0, 1};
    // The value -7 marks an output that was not written. The array is shared by all rows, and the
    // plgspa row is the one that passes it on.
    double out[4] = {-7, -7, -7, -7};
    const Row rows[] = {
        {"pladv: Please call plinit first", 0, [](RecordingCore& c) { c.pladv(0); }},
        {"plgspa: Please call plinit first", 0,
         [&](RecordingCore& c) { c.plgspa(&out[0], &out[1], &out[2], &out[3]); }},
        {"plvpor: Please call plinit first", 0, [](RecordingCore& c) { c.plvpor(0.1, 0.9, 0.1, 0.9); }},
        {"plsvpa: Please call plinit first", 0, [](RecordingCore& c) { c.plsvpa(1, 2, 1, 2); }},
        {"plvsta: Please call plinit first", 0, [](RecordingCore& c) { c.plvsta(); }},
        {"plvpas: Please call plinit first", 0, [](RecordingCore& c) { c.plvpas(0.1, 0.9, 0.1, 0.9, 1.0); }},
        {"plvasp: Please call plinit first", 0, [](RecordingCore& c) { c.plvasp(1.0); }},
        {"plenv: Please call plinit first", 0, [](RecordingCore& c) { c.plenv(0, 1, 0, 1, 0, 0); }},
        {"plwind: Please set up viewport first", 0, [](RecordingCore& c) { c.plwind(0, 1, 0, 1); }},
        {"plwind: Please set up viewport first", 1, [](RecordingCore& c) { c.plwind(0, 1, 0, 1); }},
        {"plline: Please set up window first", 0, [&](RecordingCore& c) { c.plline(2, xs, ys); }},
        {"plline: Please set up window first", 2, [&](RecordingCore& c) { c.plline(2, xs, ys); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.message) + " at level " + std::to_string(row.level));
        // A fresh core for each row, raised step by step: SetUpDevice brings it to level 1 and
        // plvsta to level 2.
        RecordingCore core;
        if (row.level >= 1)
            core.SetUpDevice(ROUND_DEVICE);
        if (row.level >= 2)
            core.plvsta();
        // Guards the table itself: if the set-up reached another level, a refusal would prove
        // nothing about the level named in the row.
        ASSERT_EQ(core.State().initLevel, row.level);
        const PLState before = core.State();
        AlertRecorder alerts;

        row.call(core);

        EXPECT_TRUE(ShowedOnly(alerts, PLABORT, row.message));
        EXPECT_TRUE(SameState(before, core.State()));
        EXPECT_TRUE(core.calls.empty());
    }
    for (double v : out)
        EXPECT_EQ(v, -7); // plgspa left its outputs alone
}

// ---- error reporter ----

TEST(PlotErrors, EachEntryShowsAWarningTitledAfterItAndReturns)
{
    struct Row {
        const char* title;
        // A member pointer lets one loop drive all three entries. Each is called twice on the same
        // core, so the second alert shows that the first call returned, even for plexit.
        void (BPLCore::*entry)(const char*);
    };
    const Row rows[] = {
        {PLEXIT, &BPLCore::plexit},
        {PLABORT, &BPLCore::plabort},
        {PLWARN, &BPLCore::plwarn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        RecordingCore core;
        AlertRecorder alerts;
        (core.*row.entry)("something went wrong: 42");
        (core.*row.entry)("and again");
        // Must stop the test on a mismatch, because the two alerts are indexed next.
        ASSERT_EQ(alerts.alerts.size(), 2u);
        EXPECT_TRUE(IsCoreAlert(alerts.alerts[0], row.title, "something went wrong: 42"));
        EXPECT_TRUE(IsCoreAlert(alerts.alerts[1], row.title, "and again"));
    }
}
