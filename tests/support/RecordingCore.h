// Test helpers for the plotting core: a core that records every device call, a device
// set-up like the bitmap view's, an alert recorder and custom assertions.
#pragma once

#include "AlertRecorder.h"
#include "BPLCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plottest {

// ---- device calls ----

struct DevicePoint {
    short x = 0;
    short y = 0;
    bool operator==(const DevicePoint&) const = default;
};

// One call of device_draw_line (two points) or device_draw_polyline (n points).
struct DeviceCall {
    enum class Kind { Line, Polyline };
    Kind kind = Kind::Line;
    std::vector<DevicePoint> points;
    bool operator==(const DeviceCall&) const = default;
};

inline DeviceCall Line(short x1, short y1, short x2, short y2)
{
    return {DeviceCall::Kind::Line, {{x1, y1}, {x2, y2}}};
}

inline DeviceCall Polyline(std::vector<DevicePoint> points) { return {DeviceCall::Kind::Polyline, std::move(points)}; }

inline void PrintTo(const DeviceCall& call, std::ostream* os)
{
    *os << (call.kind == DeviceCall::Kind::Line ? "line" : "polyline");
    for (const DevicePoint& p : call.points)
        *os << " (" << p.x << "," << p.y << ")";
}

// Every segment the calls stroke, in order: what a device would draw, whatever the grouping.
inline std::vector<std::pair<DevicePoint, DevicePoint>> Segments(const std::vector<DeviceCall>& calls)
{
    std::vector<std::pair<DevicePoint, DevicePoint>> segments;
    for (const DeviceCall& call : calls) {
        for (size_t i = 0; i + 1 < call.points.size(); ++i)
            segments.emplace_back(call.points[i], call.points[i + 1]);
    }
    return segments;
}

// ---- devices ----

// A device of width x height pixels (physical 0..width, 0..height) at pixelsPerMm.
using Device = DeviceGeometry;

// The graph window's plot view.
inline constexpr Device BITMAP_VIEW_DEVICE = GRAPH_PLOT_DEVICE;
// A device with round numbers: 100 x 75 mm at 4 pixels per mm.
inline constexpr Device ROUND_DEVICE{400, 300, 4.0};

// ---- recording core ----

// A core whose device records every call, with the internals the tests drive made public.
class RecordingCore : public BPLCore {
public:
    std::vector<DeviceCall> calls;

    void device_draw_line(short x1, short y1, short x2, short y2) override { calls.push_back(Line(x1, y1, x2, y2)); }

    void device_draw_polyline(short* x, short* y, int n) override
    {
        DeviceCall call{DeviceCall::Kind::Polyline, {}};
        for (int i = 0; i < n; ++i)
            call.points.push_back({x[i], y[i]});
        calls.push_back(std::move(call));
    }

    // The state record, writable: tests set levels, layouts and styles the API never sets.
    PLState& MutableState() { return *plsc; }

    // The device set-up of the bitmap view, without loading fonts (call plfntld for those):
    // resolution, pixel ranges, level 1, subpage layout and sizes, label digits, clip on the
    // device, subpage 1.
    void SetUpDevice(const Device& device) { plP_setupDevice(device, FontLoading::Skip); }

    // State and transforms.
    using BPLCore::plP_dcmmx;
    using BPLCore::plP_dcmmy;
    using BPLCore::plP_dcpcx;
    using BPLCore::plP_dcpcy;
    using BPLCore::plP_dcscx;
    using BPLCore::plP_dcscy;
    using BPLCore::plP_esc;
    using BPLCore::plP_gclp;
    using BPLCore::plP_gphy;
    using BPLCore::plP_gprec;
    using BPLCore::plP_gvpw;
    using BPLCore::plP_mmdcx;
    using BPLCore::plP_mmdcy;
    using BPLCore::plP_mmpcx;
    using BPLCore::plP_mmpcy;
    using BPLCore::plP_nearest;
    using BPLCore::plP_pcdcx;
    using BPLCore::plP_pcdcy;
    using BPLCore::plP_sclp;
    using BPLCore::plP_setphy;
    using BPLCore::plP_setpxl;
    using BPLCore::plP_setsub;
    using BPLCore::plP_subpInit;
    using BPLCore::plP_wcpcx;
    using BPLCore::plP_wcpcy;

    // Lines and clipping.
    using BPLCore::clipline;
    using BPLCore::genlin;
    using BPLCore::pllclp;
    using BPLCore::plP_draphy;
    using BPLCore::plP_drawor;
    using BPLCore::plP_movphy;
    using BPLCore::plP_movwor;
    using BPLCore::plP_pllclp;

    // Font and text members with construction values.
    using BPLCore::currentFont;
    using BPLCore::fontLetters;
    using BPLCore::fontLoaded;
    using BPLCore::greekLetters;
};

// Splits the set-up device into nx x ny subpages, as no public call can.
inline void UseSubpages(RecordingCore& core, int nx, int ny)
{
    core.MutableState().subpagesX = nx;
    core.MutableState().subpagesY = ny;
}

// ---- state comparison ----

namespace detail {

inline bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline bool SameValue(int32_t a, int32_t b) { return a == b; }
inline bool SameValue(char a, char b) { return a == b; }

} // namespace detail

// Passes when every field of the two records is equal; names the fields that differ.
inline ::testing::AssertionResult SameState(const PLState& expected, const PLState& actual)
{
    std::string differences;
#define PLOTTEST_COMPARE(type, field)                                                                                  \
    if (!detail::SameValue(expected.field, actual.field))                                                              \
        differences += std::string(" " #field ": ") + std::to_string(expected.field) + " -> " +                        \
                       std::to_string(actual.field) + ";";
    PLSTATE_FIELDS(PLOTTEST_COMPARE)
#undef PLOTTEST_COMPARE
    if (differences.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "state fields differ:" << differences;
}

// ---- alerts ----

inline constexpr const char* PLEXIT = "BPLCore::plexit";
inline constexpr const char* PLABORT = "BPLCore::plabort";
inline constexpr const char* PLWARN = "BPLCore::plwarn";

// Passes when the alert is the core's warning alert with this title and text and the single
// button "Oh?" of the usual width.
inline ::testing::AssertionResult IsCoreAlert(const AlertRecord& alert, std::string_view title, std::string_view text)
{
    auto failure = ::testing::AssertionFailure();
    bool ok = true;
    if (alert.title != title) {
        failure << "title \"" << alert.title << "\", expected \"" << title << "\"; ";
        ok = false;
    }
    if (alert.text != text) {
        failure << "text \"" << alert.text << "\", expected \"" << text << "\"; ";
        ok = false;
    }
    if (alert.buttons != std::vector<std::string>{"Oh?"}) {
        failure << alert.buttons.size() << " button(s), expected the single button \"Oh?\"; ";
        ok = false;
    }
    if (alert.width != B_WIDTH_AS_USUAL) {
        failure << "button width " << alert.width << ", expected B_WIDTH_AS_USUAL; ";
        ok = false;
    }
    if (alert.type != B_WARNING_ALERT) {
        failure << "alert type " << alert.type << ", expected B_WARNING_ALERT; ";
        ok = false;
    }
    return ok ? ::testing::AssertionSuccess() : failure;
}

// Passes when exactly one alert was shown and it is the core's alert with this title and text.
inline ::testing::AssertionResult ShowedOnly(const AlertRecorder& recorder, std::string_view title,
                                             std::string_view text)
{
    if (recorder.alerts.size() != 1) {
        auto failure = ::testing::AssertionFailure();
        failure << recorder.alerts.size() << " alerts shown, expected one \"" << text << "\"";
        for (const AlertRecord& alert : recorder.alerts)
            failure << "\n  " << alert.title << ": " << alert.text;
        return failure;
    }
    return IsCoreAlert(recorder.alerts.front(), title, text);
}

// Passes when no alert was shown.
inline ::testing::AssertionResult ShowedNone(const AlertRecorder& recorder)
{
    if (recorder.alerts.empty())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << recorder.alerts.size() << " unexpected alert(s)";
    for (const AlertRecord& alert : recorder.alerts)
        failure << "\n  " << alert.title << ": " << alert.text;
    return failure;
}

} // namespace plottest
