// PropertyItem's drawing, read back from the pixels of a real view: backgrounds, text colours
// and the two columns.
#include "PropertyItem.h"
#include "BApplication.h"
#include "BStringItem.h"
#include "BWindow.h"
#include "KitTesting.h"
#include "PropertyListView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

constexpr rgb_color WHITE = MakeColor(255, 255, 255);
constexpr rgb_color SELECTED_GREY = MakeColor(200, 200, 200);
constexpr rgb_color BLUE = MakeColor(0, 0, 255);
constexpr rgb_color BLACK = MakeColor(0, 0, 0);
// Painted before an incremental draw, to see whether the row kept its background.
constexpr rgb_color MARKER = MakeColor(255, 0, 0);

// The row drawn into the canvas, in the canvas's coordinates: not at the origin, so that
// offsets are seen to be taken from the frame.
constexpr BRect ROW(10, 4, 269, 19);

std::string Describe(rgb_color c)
{
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

bool Near(int a, int b, int tolerance = 3) { return std::abs(a - b) <= tolerance; }

// Antialiased text blends its colour into the background: blue text keeps red equal to
// green below blue, black text keeps all three channels equal.
bool IsBlueInk(rgb_color c) { return Near(c.red, c.green) && c.blue > c.red + 40; }
bool IsBlackInk(rgb_color c, rgb_color background)
{
    return Near(c.red, c.green) && Near(c.green, c.blue) && c.red + 40 < background.red;
}

// The leftmost column from x on that has a pixel matching ink in rows top to bottom.
std::optional<int32> LeftmostInk(const Pixels& pixels, int32 x, int32 top, int32 bottom,
                                 bool (*ink)(rgb_color, rgb_color), rgb_color background)
{
    for (; x < pixels.width; ++x) {
        for (int32 y = top; y <= bottom; ++y) {
            if (ink(pixels.ColorAt(x, y), background))
                return x;
        }
    }
    return std::nullopt;
}

// The lowest row of the area with any pixel other than background.
std::optional<int32> LowestInk(const Pixels& pixels, BRect area, rgb_color background)
{
    for (int32 y = int32(area.bottom); y >= int32(area.top); --y) {
        for (int32 x = int32(area.left); x <= int32(area.right); ++x) {
            if (!(pixels.ColorAt(x, y) == background))
                return y;
        }
    }
    return std::nullopt;
}

bool AnyBlackInk(rgb_color c, rgb_color background) { return IsBlackInk(c, background); }
bool AnyBlueInk(rgb_color c, rgb_color) { return IsBlueInk(c); }

// A plain view whose Draw hands one row to the item, as a list would.
class ItemCanvas : public BView {
public:
    ItemCanvas() : BView(BRect(0, 0, 279, 23), "canvas", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW)
    {
        SetViewColor(WHITE);
    }
    void Draw(BRect) override
    {
        if (item == nullptr)
            return;
        if (premark) {
            SetHighColor(MARKER);
            FillRect(ROW);
        }
        item->DrawItem(this, ROW, complete);
        highColorAfter = HighColor();
    }

    BListItem* item = nullptr;
    bool complete = true;
    bool premark = false;
    rgb_color highColorAfter;
};

// Draws what a row should look like with plain drawing calls: the background, the label in
// blue at (left + 4, bottom - 2), the value in black at (left + 150, bottom - 2).
class ReferenceCanvas : public BView {
public:
    ReferenceCanvas() : BView(BRect(0, 0, 279, 23), "reference", B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW)
    {
        SetViewColor(WHITE);
    }
    void Draw(BRect) override
    {
        SetHighColor(background);
        FillRect(ROW);
        SetHighColor(BLUE);
        DrawString(label.c_str(), BPoint(ROW.left + 4, ROW.bottom - 2));
        SetHighColor(BLACK);
        DrawString(value.c_str(), BPoint(ROW.left + 150, ROW.bottom - 2));
    }

    rgb_color background = WHITE;
    std::string label;
    std::string value;
};

class PropertyItemDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        window = new BWindow(BRect(100, 100, 379, 123), "canvas", B_TITLED_WINDOW, 0);
        canvas = new ItemCanvas;
        window->AddChild(canvas);
        reference = new ReferenceCanvas;
        reference->Hide();
        window->AddChild(reference);
        window->Show();
        ProcessEvents();
    }
    void TearDown() override { delete window; }

    Pixels Draw(PropertyItem& item, bool complete = true, bool premark = false)
    {
        canvas->item = &item;
        canvas->complete = complete;
        canvas->premark = premark;
        return GrabView(canvas);
    }

    BApplication app{"application/x-vnd.test-property-item"};
    BWindow* window = nullptr;
    ItemCanvas* canvas = nullptr;
    ReferenceCanvas* reference = nullptr;
};

TEST_F(PropertyItemDrawing, BackgroundBySelectionAndCompleteness)
{
    struct Case {
        const char* name;
        bool selected;
        bool complete;
        rgb_color background;
    } cases[] = {
        {"unselected, complete: the list's view colour", false, true, WHITE},
        {"unselected, incremental: keeps what was there", false, false, MARKER},
        {"selected, complete", true, true, SELECTED_GREY},
        {"selected, incremental", true, false, SELECTED_GREY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertyItem item("Density", "7.86 g/ccm");
        if (c.selected)
            item.Select();
        const Pixels pixels = Draw(item, c.complete, true);
        // Past both texts, and the row's corners.
        for (const BPoint& p : {BPoint(ROW.right - 2, ROW.top + 1), ROW.LeftTop(), ROW.RightBottom()})
            EXPECT_EQ(pixels.ColorAt(int32(p.x), int32(p.y)), c.background)
                << Describe(pixels.ColorAt(int32(p.x), int32(p.y)));
        // Nothing is painted outside the row.
        EXPECT_EQ(pixels.ColorAt(int32(ROW.left) - 1, int32(ROW.top)), WHITE);
        EXPECT_EQ(pixels.ColorAt(int32(ROW.left), int32(ROW.bottom) + 1), WHITE);
    }
}

TEST_F(PropertyItemDrawing, LabelBlueValueBlackOrBlueWhenDisabled)
{
    struct Case {
        const char* name;
        bool enabled;
        bool selected;
    } cases[] = {
        {"enabled", true, false},
        {"disabled", false, false},
        {"enabled, selected", true, true},
        {"disabled, selected", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertyItem item("Melting point", "1809 K");
        item.SetEnabled(c.enabled);
        if (c.selected)
            item.Select();
        const rgb_color background = c.selected ? SELECTED_GREY : WHITE;
        const Pixels pixels = Draw(item);
        const int32 top = int32(ROW.top);
        const int32 bottom = int32(ROW.bottom);
        const int32 valueX = int32(ROW.left) + 150;

        // The label is blue and holds no black; the value is black, or blue when disabled.
        EXPECT_TRUE(LeftmostInk(pixels, int32(ROW.left), top, bottom, AnyBlueInk, background).has_value());
        const std::optional<int32> blackX = LeftmostInk(pixels, int32(ROW.left), top, bottom, AnyBlackInk, background);
        const std::optional<int32> blueValueX = LeftmostInk(pixels, valueX, top, bottom, AnyBlueInk, background);
        if (c.enabled) {
            ASSERT_TRUE(blackX.has_value());
            EXPECT_GE(*blackX, valueX);
            EXPECT_FALSE(blueValueX.has_value());
            EXPECT_EQ(canvas->highColorAfter, BLACK);
        } else {
            EXPECT_FALSE(blackX.has_value());
            EXPECT_TRUE(blueValueX.has_value());
            EXPECT_EQ(canvas->highColorAfter, BLUE);
        }
    }
}

TEST_F(PropertyItemDrawing, ValueStartsAt150WhateverTheLabel)
{
    // Underscores lie below the baseline, so a label that runs under the value leaves the
    // value's own rows to the value.
    const std::string longLabel(60, '_');
    std::vector<int32> starts;
    for (const std::string& label : {std::string(), std::string("Density"), longLabel}) {
        SCOPED_TRACE("label \"" + label + "\"");
        PropertyItem item(label.c_str(), "H8");
        const Pixels pixels = Draw(item);
        const int32 baseline = int32(ROW.bottom) - 2;
        const std::optional<int32> start =
            LeftmostInk(pixels, int32(ROW.left), int32(ROW.top), baseline - 1, AnyBlackInk, WHITE);
        ASSERT_TRUE(start.has_value());
        EXPECT_GE(*start, int32(ROW.left) + 150);
        EXPECT_LE(*start, int32(ROW.left) + 152);
        starts.push_back(*start);
        if (label == longLabel) {
            // The label is wider than 146 and really runs on under the value.
            EXPECT_GT(canvas->StringWidth(longLabel.c_str()), 146);
            EXPECT_TRUE(
                LeftmostInk(pixels, int32(ROW.left) + 160, baseline, int32(ROW.bottom), AnyBlueInk, WHITE).has_value());
        }
    }
    EXPECT_EQ(starts[0], starts[1]);
    EXPECT_EQ(starts[1], starts[2]);
}

TEST_F(PropertyItemDrawing, PaintsLikeItsTwoDrawStringCalls)
{
    struct Case {
        const char* label;
        const char* value;
        bool selected;
    } cases[] = {
        {"Density", "7.86 g/ccm", false},
        {"Coherent scattering length", "9.54e-13 cm", true},
        {"A label much wider than the hundred and forty-six units", "n/a", false},
        {"", "traces", false},
        {"Lattice type", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PropertyItem item(c.label, c.value);
        if (c.selected)
            item.Select();
        reference->background = c.selected ? SELECTED_GREY : WHITE;
        reference->label = c.label;
        reference->value = c.value;
        const Pixels drawn = Draw(item);
        const Pixels expected = GrabView(reference);
        ASSERT_EQ(drawn.width, expected.width);
        ASSERT_EQ(drawn.height, expected.height);
        for (int32 y = 0; y < drawn.height; ++y) {
            for (int32 x = 0; x < drawn.width; ++x)
                ASSERT_EQ(drawn.At(x, y), expected.At(x, y)) << "first difference at " << x << ", " << y;
        }
    }
}

TEST_F(PropertyItemDrawing, BothColumnsStandOnABaselineTwoAboveTheBottom)
{
    // 'H' sits on the baseline: its lowest pixels are in the row just above it.
    PropertyItem item("H", "H");
    const Pixels pixels = Draw(item);
    const int32 labelLeft = int32(ROW.left) + 4;
    const int32 valueLeft = int32(ROW.left) + 150;
    const auto column = [](int32 left) { return BRect(float(left), ROW.top, float(left + 10), ROW.bottom); };
    EXPECT_EQ(LowestInk(pixels, column(labelLeft), WHITE), int32(ROW.bottom) - 3);
    EXPECT_EQ(LowestInk(pixels, column(valueLeft), WHITE), int32(ROW.bottom) - 3);
    // The label starts 4 from the left edge.
    const std::optional<int32> labelStart =
        LeftmostInk(pixels, int32(ROW.left), int32(ROW.top), int32(ROW.bottom), AnyBlueInk, WHITE);
    ASSERT_TRUE(labelStart.has_value());
    EXPECT_GE(*labelStart, labelLeft);
    EXPECT_LE(*labelStart, labelLeft + 2);
}

TEST_F(PropertyItemDrawing, EmptyTextsDrawNothing)
{
    struct Case {
        const char* label;
        const char* value;
        int32 from; // the column that must stay blank from here to the row's right edge
        int32 to;
    } cases[] = {
        {"", "", int32(ROW.left), int32(ROW.right)},
        {"", "1809 K", int32(ROW.left), int32(ROW.left) + 149},
        {"Melting point", "", int32(ROW.left) + 150, int32(ROW.right)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("label \"") + c.label + "\", value \"" + c.value + "\"");
        PropertyItem item(c.label, c.value);
        const Pixels pixels = Draw(item);
        for (int32 y = int32(ROW.top); y <= int32(ROW.bottom); ++y) {
            for (int32 x = c.from; x <= c.to; ++x)
                ASSERT_EQ(pixels.ColorAt(x, y), WHITE) << "at " << x << ", " << y;
        }
    }
}

// ---- in a real list ----

// Remembers the rectangle the list hands it.
class FrameRecordingItem : public PropertyItem {
public:
    using PropertyItem::PropertyItem;
    void DrawItem(BView* owner, BRect frame, bool complete) override
    {
        drawnFrame = frame;
        PropertyItem::DrawItem(owner, frame, complete);
    }
    BRect drawnFrame;
};

class PropertyListDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        window = new BWindow(BRect(100, 100, 399, 299), "list", B_TITLED_WINDOW, 0);
        list = new PropertyListView(BRect(0, 0, 299, 199), nullptr, B_SINGLE_SELECTION_LIST,
                                    B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
        window->AddChild(list);
        heading = new BStringItem("Material Data");
        list->AddItem(heading);
        for (const char* label : {"Specific heat", "Electrical conductivity", "Density"}) {
            auto* row = new FrameRecordingItem(label, "3135 K");
            rows.insert(rows.begin(), row);
            list->AddUnder(row, heading);
        }
        window->Show();
        ProcessEvents();
    }
    void TearDown() override { delete window; }

    static rgb_color BackgroundOf(const Pixels& pixels, BRect row)
    {
        return pixels.ColorAt(int32(row.right) - 2, int32(row.top) + 1);
    }

    BApplication app{"application/x-vnd.test-property-list"};
    BWindow* window = nullptr;
    PropertyListView* list = nullptr;
    BStringItem* heading = nullptr;
    std::vector<FrameRecordingItem*> rows; // in list order
};

TEST_F(PropertyListDrawing, ValuesOfOneLevelLineUp)
{
    const Pixels pixels = GrabView(list);
    std::vector<int32> starts;
    for (int32 i = 1; i <= 3; ++i) {
        SCOPED_TRACE(list->ItemAt(i) == rows[size_t(i - 1)] ? rows[size_t(i - 1)]->Label() : "?");
        const BRect frame = list->ItemFrame(i);
        const BRect drawn = rows[size_t(i - 1)]->drawnFrame;
        // The list hands over the row past its indentation and latch.
        EXPECT_EQ(drawn.top, frame.top);
        EXPECT_EQ(drawn.bottom, frame.bottom);
        EXPECT_GT(drawn.left, frame.left);
        EXPECT_EQ(drawn.right, frame.right);
        const std::optional<int32> start =
            LeftmostInk(pixels, 0, int32(frame.top), int32(frame.bottom) - 3, AnyBlackInk, WHITE);
        ASSERT_TRUE(start.has_value());
        EXPECT_GE(*start, int32(drawn.left) + 150);
        EXPECT_LE(*start, int32(drawn.left) + 152);
        starts.push_back(*start);
    }
    EXPECT_EQ(starts[0], starts[1]);
    EXPECT_EQ(starts[1], starts[2]);
}

TEST_F(PropertyListDrawing, SelectingPaintsTheRowGreyAndDeselectingRestoresIt)
{
    const BRect row = list->ItemFrame(2);
    EXPECT_EQ(BackgroundOf(GrabView(list), row), WHITE);

    list->Select(2);
    Pixels pixels = GrabView(list);
    EXPECT_EQ(BackgroundOf(pixels, row), SELECTED_GREY);
    // Only that row.
    EXPECT_EQ(BackgroundOf(pixels, list->ItemFrame(1)), WHITE);
    EXPECT_EQ(BackgroundOf(pixels, list->ItemFrame(3)), WHITE);

    list->Select(3);
    pixels = GrabView(list);
    EXPECT_EQ(BackgroundOf(pixels, row), WHITE);
    EXPECT_EQ(BackgroundOf(pixels, list->ItemFrame(3)), SELECTED_GREY);

    list->DeselectAll();
    EXPECT_EQ(BackgroundOf(GrabView(list), list->ItemFrame(3)), WHITE);
}

TEST_F(PropertyListDrawing, TheHeadingHasALatchAndThePropertyRowsNone)
{
    const Pixels pixels = GrabView(list);
    auto inked = [&](BRect area) {
        for (int32 y = int32(area.top); y <= int32(area.bottom); ++y) {
            for (int32 x = int32(area.left); x <= int32(area.right); ++x) {
                if (!(pixels.ColorAt(x, y) == WHITE))
                    return true;
            }
        }
        return false;
    };
    const BRect latch = list->LatchFrame(0);
    ASSERT_TRUE(latch.IsValid());
    EXPECT_TRUE(inked(latch));
    for (int32 i = 1; i <= 3; ++i) {
        EXPECT_FALSE(list->LatchFrame(i).IsValid());
        // Left of where the row's own drawing begins, the row stays blank.
        BRect margin = list->ItemFrame(i);
        margin.right = rows[size_t(i - 1)]->drawnFrame.left - 1;
        EXPECT_FALSE(inked(margin));
    }
}

} // namespace
