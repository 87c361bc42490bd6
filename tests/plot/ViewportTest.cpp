// Viewport and window: fractions and mm of the subpage, the standard viewport, clipping,
// refusals, the window's transforms and the aspect-ratio viewports.
#include "RecordingCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace plottest;

namespace {

struct PhysBox {
    int xmin, xmax, ymin, ymax;
};

// Passes when the physical viewport and the clip rectangle are both the given box.
::testing::AssertionResult ViewportAndClipAre(const PLState& s, const PhysBox& box)
{
    const PhysBox viewport{s.viewportPhysXMin, s.viewportPhysXMax, s.viewportPhysYMin, s.viewportPhysYMax};
    const PhysBox clip{s.clipXMin, s.clipXMax, s.clipYMin, s.clipYMax};
    auto same = [](const PhysBox& a, const PhysBox& b) {
        return a.xmin == b.xmin && a.xmax == b.xmax && a.ymin == b.ymin && a.ymax == b.ymax;
    };
    auto print = [](const PhysBox& b) {
        return "x " + std::to_string(b.xmin) + ".." + std::to_string(b.xmax) + ", y " + std::to_string(b.ymin) + ".." +
               std::to_string(b.ymax);
    };
    if (same(viewport, box) && same(clip, box))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "viewport " << print(viewport) << ", clip " << print(clip)
                                         << ", expected both " << print(box);
}

// The viewport in mm from the device's lower-left corner: left, right, bottom, top.
struct MmBox {
    double left, right, bottom, top;
};

MmBox ViewportMm(RecordingCore& core)
{
    const PLState& s = core.State();
    return {core.plP_dcmmx(s.viewportNdcXMin), core.plP_dcmmx(s.viewportNdcXMax), core.plP_dcmmy(s.viewportNdcYMin),
            core.plP_dcmmy(s.viewportNdcYMax)};
}

void ExpectViewportMm(RecordingCore& core, const MmBox& expected)
{
    const MmBox mm = ViewportMm(core);
    EXPECT_NEAR(mm.left, expected.left, 1e-9);
    EXPECT_NEAR(mm.right, expected.right, 1e-9);
    EXPECT_NEAR(mm.bottom, expected.bottom, 1e-9);
    EXPECT_NEAR(mm.top, expected.top, 1e-9);
}

} // namespace

// ---- standard viewport ----

TEST(PlotViewport, StandardViewportOfTheRoundDevice)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvsta();

    const PLState& s = core.State();
    EXPECT_DOUBLE_EQ(s.viewportNdcXMin, 0.14);
    EXPECT_DOUBLE_EQ(s.viewportNdcXMax, 0.9125);
    EXPECT_DOUBLE_EQ(s.viewportNdcYMin, 7.0 / 60);
    EXPECT_DOUBLE_EQ(s.viewportNdcYMax, 53.0 / 60);
    EXPECT_TRUE(ViewportAndClipAre(s, {56, 365, 35, 265}));
    EXPECT_EQ(s.initLevel, 2);
}

TEST(PlotViewport, StandardViewportOfTheBitmapView)
{
    RecordingCore core;
    core.SetUpDevice(BITMAP_VIEW_DEVICE);
    core.plvsta();
    EXPECT_TRUE(ViewportAndClipAre(core.State(), {67, 398, 42, 354}));
}

TEST(PlotViewport, StandardViewportKeepsItsMarginsWithinTheSubpage)
{
    // Bottom-right quarter of the round device: x 50..100 mm, y 0..37.5 mm, h 1.75 mm.
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    UseSubpages(core, 2, 2);
    core.pladv(4);
    core.plvsta();
    ExpectViewportMm(core, {64, 91.25, 8.75, 28.75});
    EXPECT_TRUE(ViewportAndClipAre(core.State(), {256, 365, 35, 115}));
}

// ---- fractions and mm ----

TEST(PlotViewport, FractionsAreOfTheCurrentSubpage)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    UseSubpages(core, 2, 2);
    core.pladv(2); // top right: ndc x 0.5..1, y 0.5..1
    core.plvpor(0.5, 1, 0, 0.5);
    const PLState& s = core.State();
    EXPECT_DOUBLE_EQ(s.viewportNdcXMin, 0.75);
    EXPECT_DOUBLE_EQ(s.viewportNdcYMax, 0.75);
    EXPECT_TRUE(ViewportAndClipAre(s, {300, 400, 150, 225}));
}

TEST(PlotViewport, MmAreFromTheSubpageCorner)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plsvpa(10, 50, 5, 40);
    EXPECT_TRUE(ViewportAndClipAre(core.State(), {40, 200, 20, 160}));
    EXPECT_EQ(core.State().initLevel, 2);

    UseSubpages(core, 2, 2);
    core.pladv(4); // its lower-left corner is 50 mm from the device's left edge
    core.plsvpa(10, 40, 5, 30);
    EXPECT_TRUE(ViewportAndClipAre(core.State(), {240, 360, 20, 120}));
}

TEST(PlotViewport, FractionsClipToTheDeviceMmDoNot)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);

    core.plvpor(-0.1, 1.2, -0.5, 1.5);
    const PLState& s = core.State();
    EXPECT_EQ(s.viewportPhysXMin, -40);
    EXPECT_EQ(s.viewportPhysXMax, 480);
    EXPECT_EQ(s.viewportPhysYMin, -150);
    EXPECT_EQ(s.viewportPhysYMax, 450);
    EXPECT_EQ(s.clipXMin, 0);
    EXPECT_EQ(s.clipXMax, 400);
    EXPECT_EQ(s.clipYMin, 0);
    EXPECT_EQ(s.clipYMax, 300);

    core.plsvpa(-10, 120, -20, 90);
    EXPECT_TRUE(ViewportAndClipAre(s, {-40, 480, -80, 360}));
}

TEST(PlotViewport, InvalidViewportsAreRefusedAndChangeNothing)
{
    struct Row {
        const char* message;
        bool onSubpage;
        std::function<void(RecordingCore&)> call;
    };
    const Row rows[] = {
        {"plvpor: Invalid limits: xmin=5.000000e-01 xmax=5.000000e-01 ymin=1.000000e-01 "
         "ymax=9.000000e-01 !",
         true, [](RecordingCore& c) { c.plvpor(0.5, 0.5, 0.1, 0.9); }},
        {"plvpor: Invalid limits: xmin=1.000000e-01 xmax=9.000000e-01 ymin=8.000000e-01 "
         "ymax=-2.500000e-01 !",
         true, [](RecordingCore& c) { c.plvpor(0.1, 0.9, 0.8, -0.25); }},
        {"plvpor: Please call pladv or plenv to go to a subpage", false,
         [](RecordingCore& c) { c.plvpor(0.1, 0.9, 0.1, 0.9); }},
        {"plsvpa: Invalid limits", true, [](RecordingCore& c) { c.plsvpa(20, 10, 5, 40); }},
        {"plsvpa: Invalid limits", true, [](RecordingCore& c) { c.plsvpa(10, 20, 5, 5); }},
        {"plsvpa: Please call pladv or plenv to go to a subpage", false,
         [](RecordingCore& c) { c.plsvpa(10, 20, 5, 40); }},
        {"plvpas: Invalid limits", true, [](RecordingCore& c) { c.plvpas(0.9, 0.1, 0.1, 0.9, 1); }},
        {"plvpas: Invalid aspect ratio", true, [](RecordingCore& c) { c.plvpas(0, 1, 0, 1, 0); }},
        {"plvpas: Invalid aspect ratio", true, [](RecordingCore& c) { c.plvpas(0, 1, 0, 1, std::nan("")); }},
        {"plvpas: Please call pladv or plenv to go to a subpage", false,
         [](RecordingCore& c) { c.plvpas(0, 1, 0, 1, 1); }},
        {"plvasp: Invalid aspect ratio", true, [](RecordingCore& c) { c.plvasp(-2); }},
        {"plvasp: Please call pladv or plenv to go to a subpage", false, [](RecordingCore& c) { c.plvasp(1); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        RecordingCore core;
        core.SetUpDevice(ROUND_DEVICE);
        core.plvpor(0.2, 0.8, 0.2, 0.8);
        if (!row.onSubpage)
            core.MutableState().currentSubpage = 0;
        const PLState before = core.State();
        AlertRecorder alerts;

        row.call(core);

        EXPECT_TRUE(ShowedOnly(alerts, PLABORT, row.message));
        EXPECT_TRUE(SameState(before, core.State()));
    }
}

// ---- window ----

TEST(PlotWindow, EveryViewportPixelRoundTripsThroughWorldCoordinates)
{
    struct Row {
        const char* name;
        double xmin, xmax, ymin, ymax;
    };
    const Row rows[] = {
        {"ordinary", 1, 119, 0, 1.0e-3},
        {"reversed", 1000, -250, 7.5, -7.5},
        {"far from zero", 1.0e6, 1.0e6 + 3, -2.0e9, -1.0e9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCore core;
        core.SetUpDevice(BITMAP_VIEW_DEVICE);
        core.plvsta();
        core.plwind(row.xmin, row.xmax, row.ymin, row.ymax);
        const PLState& s = core.State();
        ASSERT_EQ(s.initLevel, 3);

        // The window's limits land on the viewport's edges, reversed limits mirrored.
        EXPECT_EQ(core.plP_wcpcx(row.xmin), s.viewportPhysXMin);
        EXPECT_EQ(core.plP_wcpcx(row.xmax), s.viewportPhysXMax);
        EXPECT_EQ(core.plP_wcpcy(row.ymin), s.viewportPhysYMin);
        EXPECT_EQ(core.plP_wcpcy(row.ymax), s.viewportPhysYMax);
        for (int p = s.viewportPhysXMin; p <= s.viewportPhysXMax; ++p) {
            const double t = double(p - s.viewportPhysXMin) / (s.viewportPhysXMax - s.viewportPhysXMin);
            ASSERT_EQ(core.plP_wcpcx(row.xmin + t * (row.xmax - row.xmin)), p);
        }
        for (int p = s.viewportPhysYMin; p <= s.viewportPhysYMax; ++p) {
            const double t = double(p - s.viewportPhysYMin) / (s.viewportPhysYMax - s.viewportPhysYMin);
            ASSERT_EQ(core.plP_wcpcy(row.ymin + t * (row.ymax - row.ymin)), p);
        }
    }
}

TEST(PlotWindow, WorldToMmAgreesWithWorldToPhysical)
{
    RecordingCore core;
    core.SetUpDevice(BITMAP_VIEW_DEVICE);
    core.plvsta();
    core.plwind(-3, 17, 250, 50);
    const PLState& s = core.State();
    // The mm transform works from the unrounded viewport, so the two differ by under a pixel.
    for (double w = -3; w <= 17; w += 0.25) {
        SCOPED_TRACE(w);
        const int viaMm = core.plP_mmpcx(s.worldToMmXScale * w + s.worldToMmXOffset);
        EXPECT_LE(std::abs(viaMm - core.plP_wcpcx(w)), 1);
    }
    for (double w = 50; w <= 250; w += 2.5) {
        SCOPED_TRACE(w);
        const int viaMm = core.plP_mmpcy(s.worldToMmYScale * w + s.worldToMmYOffset);
        EXPECT_LE(std::abs(viaMm - core.plP_wcpcy(w)), 1);
    }
    // The window's limits lie on the viewport's edges in mm, less the widening.
    const MmBox mm = ViewportMm(core);
    EXPECT_NEAR(s.worldToMmXScale * -3 + s.worldToMmXOffset, mm.left, mm.left * 3e-5);
    EXPECT_NEAR(s.worldToMmYScale * 50 + s.worldToMmYOffset, mm.top, mm.top * 3e-5);
}

TEST(PlotWindow, WindowIsWidenedSlightly)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvsta();
    core.plwind(0, 10, 100, 0);
    double xmin, xmax, ymin, ymax;
    core.plP_gvpw(&xmin, &xmax, &ymin, &ymax);
    EXPECT_DOUBLE_EQ(xmin, -1.0e-4);
    EXPECT_DOUBLE_EQ(xmax, 10 + 1.0e-4);
    EXPECT_DOUBLE_EQ(ymin, 100 + 1.0e-3); // reversed: widened outwards from each given limit
    EXPECT_DOUBLE_EQ(ymax, -1.0e-3);
}

TEST(PlotWindow, DegenerateRangeWarnsAndIsWidenedByOne)
{
    struct Row {
        const char* name;
        double xmin, xmax, ymin, ymax;
        std::vector<std::string> warnings;
        double worldXMin, worldXMax, worldYMin, worldYMax; // before widening
    };
    const Row rows[] = {
        {"x", 3, 3, 0, 10, {"plwind: Invalid window limits in x."}, 2, 4, 0, 10},
        {"y", 0, 10, -5, -5, {"plwind: Invalid window limits in y."}, 0, 10, -6, -4},
        {"both",
         1,
         1,
         2,
         2,
         {"plwind: Invalid window limits in x.", "plwind: Invalid window limits in y."},
         0,
         2,
         1,
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCore core;
        core.SetUpDevice(ROUND_DEVICE);
        core.plvsta();
        AlertRecorder alerts;

        core.plwind(row.xmin, row.xmax, row.ymin, row.ymax);

        ASSERT_EQ(alerts.alerts.size(), row.warnings.size());
        for (size_t i = 0; i < row.warnings.size(); ++i)
            EXPECT_TRUE(IsCoreAlert(alerts.alerts[i], PLWARN, row.warnings[i]));
        const PLState& s = core.State();
        EXPECT_EQ(s.initLevel, 3);
        const double dx = (row.worldXMax - row.worldXMin) * 1.0e-5;
        const double dy = (row.worldYMax - row.worldYMin) * 1.0e-5;
        EXPECT_DOUBLE_EQ(s.windowWorldXMin, row.worldXMin - dx);
        EXPECT_DOUBLE_EQ(s.windowWorldXMax, row.worldXMax + dx);
        EXPECT_DOUBLE_EQ(s.windowWorldYMin, row.worldYMin - dy);
        EXPECT_DOUBLE_EQ(s.windowWorldYMax, row.worldYMax + dy);
        EXPECT_EQ(core.plP_wcpcx(row.worldXMin), s.viewportPhysXMin);
        EXPECT_EQ(core.plP_wcpcx(row.worldXMax), s.viewportPhysXMax);
        EXPECT_EQ(core.plP_wcpcy(row.worldYMin), s.viewportPhysYMin);
        EXPECT_EQ(core.plP_wcpcy(row.worldYMax), s.viewportPhysYMax);
    }
}

TEST(PlotWindow, NewViewportKeepsTheOldTransformUntilTheNextWindow)
{
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvsta();
    core.plwind(0, 10, 0, 10);
    const int left = core.plP_wcpcx(0);

    core.plvpor(0.5, 1, 0.5, 1);
    EXPECT_EQ(core.plP_wcpcx(0), left);
    core.plwind(0, 10, 0, 10);
    EXPECT_EQ(core.plP_wcpcx(0), 200);
}

// ---- aspect-ratio viewports ----

TEST(PlotAspectViewport, LargestBoxCentredWithinTheFractions)
{
    struct Row {
        const char* name;
        double xmin, xmax, ymin, ymax, aspect;
        PhysBox expected;
    };
    // The round device: 100 x 75 mm at 4 px/mm.
    const Row rows[] = {
        {"square in the whole subpage", 0, 1, 0, 1, 1.0, {50, 350, 0, 300}},
        {"wide in the whole subpage", 0, 1, 0, 1, 0.5, {0, 400, 50, 250}},
        {"square in the right half", 0.5, 1, 0, 1, 1.0, {200, 400, 50, 250}},
        {"tall in the top half", 0, 1, 0.5, 1, 2.0, {163, 238, 150, 300}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCore core;
        core.SetUpDevice(ROUND_DEVICE);
        AlertRecorder alerts;
        core.plvpas(row.xmin, row.xmax, row.ymin, row.ymax, row.aspect);
        EXPECT_TRUE(ShowedNone(alerts));
        EXPECT_TRUE(ViewportAndClipAre(core.State(), row.expected));
        const MmBox mm = ViewportMm(core);
        EXPECT_NEAR((mm.top - mm.bottom) / (mm.right - mm.left), row.aspect, 1e-12);
    }
}

TEST(PlotAspectViewport, LargestBoxCentredWithinTheStandardMargins)
{
    // The round device: h = 1.75 mm, so the margins leave x 14..91.25 mm and y 8.75..66.25 mm.
    struct Row {
        const char* name;
        double aspect;
        MmBox expected;
    };
    const Row rows[] = {
        {"square", 1.0, {23.875, 81.375, 8.75, 66.25}},
        {"wide", 0.25, {14, 91.25, 27.84375, 47.15625}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCore core;
        core.SetUpDevice(ROUND_DEVICE);
        AlertRecorder alerts;
        core.plvasp(row.aspect);
        EXPECT_TRUE(ShowedNone(alerts));
        ExpectViewportMm(core, row.expected);
        EXPECT_EQ(core.State().initLevel, 2);
    }
    RecordingCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.plvasp(1.0);
    EXPECT_TRUE(ViewportAndClipAre(core.State(), {96, 326, 35, 265}));
}
