// The outline list and its scroll view: nesting, hiding under collapsed rows, selection,
// scrolling, row heights and ownership of the rows.
#include "BApplication.h"
#include "BFont.h"
#include "BOutlineListView.h"
#include "BScrollView.h"
#include "BStringItem.h"
#include "BWindow.h"
#include "KitTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

// Counts the rows alive, to see that the list deletes every one of them.
class CountedItem : public BStringItem {
public:
    // The counter belongs to the caller and must outlive the row, since the destructor writes to
    // it.
    CountedItem(const char* text, int* alive) : BStringItem(text), alive(alive) { ++*alive; }
    ~CountedItem() override { --*alive; }
    int* alive;
};

// Reads the list through CountItems and ItemAt, which leave out rows hidden under a collapsed one.
// The cast relies on the rows being BStringItems, as they are throughout these tests.
std::vector<std::string> Shown(const BOutlineListView* list)
{
    std::vector<std::string> texts;
    for (int32 i = 0; i < list->CountItems(); ++i)
        texts.push_back(static_cast<const BStringItem*>(list->ItemAt(i))->Text());
    return texts;
}

// Puts a list inside a scroll view inside a shown window for each test. Tests fill it through Add
// or BuildTree and keep plain pointers to the rows, which belong to the list once added.
class OutlineList : public testing::Test {
protected:
    void SetUp() override
    {
        window = new BWindow(BRect(100, 100, 299, 199), "outline", B_TITLED_WINDOW, 0);
        list = new BOutlineListView(BRect(5, 5, 150, 80), "list");
        // The scroll view takes the list as its child, so only the scroll view is added to the
        // window. It has a vertical bar and no horizontal one.
        scroll = new BScrollView("scroll", list, B_FOLLOW_ALL_SIDES, 0, false, true);
        window->AddChild(scroll);
        window->Show();
        ProcessEvents();
    }
    // Runs before the members are destroyed, so the window goes while the application still
    // exists. The views go with it, and the list deletes its rows.
    void TearDown() override { delete window; }

    // Without a superitem the row is appended at the top level; with one it goes directly beneath
    // that row, ahead of earlier children. A failed add is reported, but the row is still
    // returned.
    BStringItem* Add(const char* text, BStringItem* under = nullptr)
    {
        auto* item = new BStringItem(text);
        EXPECT_TRUE(under ? list->AddUnder(item, under) : list->AddItem(item));
        return item;
    }

    // A: a1 (a1x, a1y), a2; B: b1.
    void BuildTree()
    {
        a = Add("A");
        // Children are added last to first, because each one is inserted right under its
        // superitem: a2 and then a1 gives A, a1, a2.
        a2 = Add("a2", a);
        a1 = Add("a1", a);
        a1y = Add("a1y", a1);
        a1x = Add("a1x", a1);
        b = Add("B");
        b1 = Add("b1", b);
    }

    // Declared before the other members, so it is constructed first and destroyed last.
    BApplication app{"application/x-vnd.test-outline"};
    BWindow* window = nullptr;
    BOutlineListView* list = nullptr;
    BScrollView* scroll = nullptr;
    BStringItem *a = nullptr, *a1 = nullptr, *a1x = nullptr, *a1y = nullptr, *a2 = nullptr;
    BStringItem *b = nullptr, *b1 = nullptr;
};

TEST_F(OutlineList, AddUnderInsertsDirectlyBeneathOneLevelDown)
{
    BuildTree();
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"A", "a1", "a1x", "a1y", "a2", "B", "b1"}));
    struct Case {
        BListItem* item;
        uint32 level;
        BListItem* superitem;
        bool hasSubitems;
    } cases[] = {
        {a, 0, nullptr, true}, {a1, 1, a, true},      {a1x, 2, a1, false}, {a1y, 2, a1, false},
        {a2, 1, a, false},     {b, 0, nullptr, true}, {b1, 1, b, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<BStringItem*>(c.item)->Text());
        EXPECT_EQ(c.item->OutlineLevel(), c.level);
        EXPECT_EQ(list->Superitem(c.item), c.superitem);
        EXPECT_EQ(list->HasSubitems(c.item), c.hasSubitems);
        // A latch frame is valid exactly for the rows that have something to collapse.
        EXPECT_EQ(list->LatchFrame(list->IndexOf(c.item)).IsValid(), c.hasSubitems);
    }
}

TEST_F(OutlineList, AddingFailsForUnknownSuperitemsAndRowsAlreadyIn)
{
    BStringItem* row = Add("row");
    // Can live on the stack because it is never added, so the list will not delete it.
    BStringItem stranger("stranger");
    auto* orphan = new BStringItem("orphan");
    EXPECT_FALSE(list->AddUnder(orphan, &stranger));
    EXPECT_FALSE(list->AddItem(row));
    EXPECT_FALSE(list->AddUnder(row, row));
    EXPECT_FALSE(list->AddItem(nullptr));
    // An index past the end is refused, not clamped: the list holds one row and 5 is asked for.
    EXPECT_FALSE(list->AddItem(orphan, 5));
    EXPECT_EQ(list->FullListCountItems(), 1);
    // A failed add does not take ownership, so the orphan is still the test's to delete.
    delete orphan;
}

TEST_F(OutlineList, CollapsedRowsHideEverythingBelowThemAndKeepTheirOwnState)
{
    BuildTree();
    // Hides a1x and a1y, which leaves five of the seven rows.
    list->Collapse(a1);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"A", "a1", "a2", "B", "b1"}));
    list->Collapse(a);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"A", "B", "b1"}));
    // The full list counts hidden rows too: three are shown, seven exist.
    EXPECT_EQ(list->FullListCountItems(), 7);
    EXPECT_FALSE(list->IsExpanded(list->FullListIndexOf(a)));
    // Expanding A shows a1 still collapsed.
    list->Expand(a);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"A", "a1", "a2", "B", "b1"}));
    list->Expand(a1);
    EXPECT_EQ(Shown(list).size(), 7u);
}

TEST_F(OutlineList, RowsAddedUnderACollapsedRowStayHidden)
{
    a = Add("A");
    list->Collapse(a);
    // Without rows under it, A has no latch, but it remembers being collapsed.
    EXPECT_FALSE(list->LatchFrame(0).IsValid());
    Add("a1", a);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(list->LatchFrame(0).IsValid());
}

TEST_F(OutlineList, CollapsingDeselectsTheRowsItHides)
{
    BuildTree();
    // Select takes an index among the shown rows, which is 2 for a1x while everything is expanded.
    list->Select(list->IndexOf(a1x));
    ASSERT_TRUE(a1x->IsSelected());
    // Collapses the grandparent, so the deselection has to reach rows two levels down.
    list->Collapse(a);
    EXPECT_FALSE(a1x->IsSelected());
    EXPECT_EQ(list->CurrentSelection(), -1);
    list->Expand(a);
    // Expanding again does not bring the old selection back.
    EXPECT_EQ(list->CurrentSelection(), -1);
}

TEST_F(OutlineList, SingleSelectionKeepsOneRow)
{
    BuildTree();
    list->Select(1);
    // The true asks to extend the selection, but this list holds a single one, so row 4 replaces
    // row 1.
    list->Select(4, true);
    EXPECT_EQ(list->CurrentSelection(0), 4);
    // The argument counts through the selected rows, and -1 means there is no such one.
    EXPECT_EQ(list->CurrentSelection(1), -1);
    list->DeselectAll();
    EXPECT_EQ(list->CurrentSelection(), -1);
    // Out of range selects nothing.
    list->Select(99);
    EXPECT_EQ(list->CurrentSelection(), -1);
}

TEST_F(OutlineList, RowHeightFollowsTheListFont)
{
    BStringItem* row = Add("row");
    font_height plain;
    be_plain_font->GetHeight(&plain);
    const float textHeight = plain.ascent + plain.descent + plain.leading;
    EXPECT_GE(row->Height(), std::ceil(textHeight));
    // The font's height is rounded up to whole pixels, with at most 4 pixels of padding on top.
    EXPECT_LE(row->Height(), std::ceil(textHeight) + 4);
    EXPECT_EQ(row->Width(), list->Bounds().Width());

    const float before = row->Height();
    BFont large(be_plain_font);
    large.SetSize(be_plain_font->Size() * 2);
    // The row is already in the list, so the list has to pass the new font's measurements on to
    // existing rows.
    list->SetFont(&large);
    EXPECT_GT(row->Height(), before + 5);
    // A frame's Height() is bottom minus top, one less than the pixels it covers, hence the + 1.
    EXPECT_EQ(list->ItemFrame(0).Height() + 1, row->Height());
}

TEST_F(OutlineList, ItemFramesStackAndPointsFindTheirRow)
{
    BuildTree();
    float top = 0;
    for (int32 i = 0; i < list->CountItems(); ++i) {
        SCOPED_TRACE(i);
        const BRect frame = list->ItemFrame(i);
        // Rows leave no gap and do not overlap: each starts one pixel below the inclusive bottom
        // of the one before.
        EXPECT_EQ(frame.top, top);
        EXPECT_EQ(frame.left, 0);
        EXPECT_EQ(frame.right, list->Bounds().right);
        EXPECT_EQ(list->IndexOf(BPoint(3, frame.top)), i);
        // Both the top and the bottom pixel line belong to the row.
        EXPECT_EQ(list->IndexOf(BPoint(3, frame.bottom)), i);
        top = frame.bottom + 1;
    }
    // After the loop top is just below the last row, where no row may be found.
    EXPECT_EQ(list->IndexOf(BPoint(3, top)), -1);
    EXPECT_FALSE(list->ItemFrame(list->CountItems()).IsValid());
}

TEST_F(OutlineList, ScrollViewWrapsTheTargetWithBorderAndBar)
{
    EXPECT_EQ(list->Parent(), scroll);
    EXPECT_EQ(scroll->Target(), list);
    // Two of fancy border around, and the bar's 14 on the right.
    EXPECT_EQ(scroll->Frame(), BRect(3, 3, 152 + 14, 82));
    // The list now sits in the scroll view's coordinates, moved to 2,2 by the border. Its size is
    // unchanged: 150 - 5 = 145 and 80 - 5 = 75.
    EXPECT_EQ(list->Frame(), BRect(2, 2, 147, 77));

    // Allocated with new because the scroll view deletes its target along with itself.
    BView* plainTarget = new BView(BRect(10, 10, 59, 39), "plain", B_FOLLOW_NONE, 0);
    BScrollView plain("plain scroll", plainTarget, B_FOLLOW_NONE, 0, true, true, B_PLAIN_BORDER);
    // A plain border takes one pixel: 10 - 1 = 9 on the left and top. The far edges are 59 + 1 +
    // 14 = 74 and 39 + 1 + 14 = 54, the 14 being a bar on each side.
    EXPECT_EQ(plain.Frame(), BRect(9, 9, 60 + 14, 40 + 14));
    EXPECT_TRUE(plain.HasScrollBar(B_HORIZONTAL));
    BView* bareTarget = new BView(BRect(10, 10, 59, 39), "bare", B_FOLLOW_NONE, 0);
    BScrollView bare("bare scroll", bareTarget, B_FOLLOW_NONE, 0, false, false, B_NO_BORDER);
    EXPECT_EQ(bare.Frame(), BRect(10, 10, 59, 39));
    // With no border the target starts at the scroll view's own corner.
    EXPECT_EQ(bareTarget->Frame(), BRect(0, 0, 49, 29));
}

TEST_F(OutlineList, KeyboardScrollsTheSelectionIntoView)
{
    BStringItem* heading = Add("heading");
    // Counts down because each row is inserted directly under the heading, so they end up as row 0
    // to row 29 at indexes 1 to 30.
    for (int i = 29; i >= 0; --i)
        Add(("row " + std::to_string(i)).c_str(), heading);
    const float visible = list->Bounds().Height() + 1;
    // The click selects the heading and gives the arrow keys a row to start from.
    ClickAt(list, BPoint(40, 2));
    ASSERT_EQ(list->CurrentSelection(), 0);
    for (int i = 0; i < 30; ++i)
        PressArrow(list, Arrow::Down);
    // Thirty presses from index 0 reach index 30, the last of the 31 rows.
    EXPECT_EQ(list->CurrentSelection(), 30);
    const BRect last = list->ItemFrame(30);
    // The list scrolls just far enough: the last row's bottom line sits on the last visible line.
    EXPECT_EQ(list->ScrollPosition().y, last.bottom + 1 - visible);
    // A click selects the row shown under the pointer, not the one at that unscrolled place.
    ClickAt(list, BPoint(40, visible - 2));
    EXPECT_EQ(list->CurrentSelection(), 30);
    PressArrow(list, Arrow::Up);
    EXPECT_EQ(list->CurrentSelection(), 29);

    // When the rows go, the position comes back within what is left.
    list->Collapse(heading);
    // Only the heading is left and it fits in the view, so 0 is the only valid position.
    EXPECT_EQ(list->ScrollPosition().y, 0);
    list->ScrollTo(BPoint(0, 50));
    // ScrollTo keeps to the same limit, so asking for 50 gives 0.
    EXPECT_EQ(list->ScrollPosition().y, 0);
}

TEST_F(OutlineList, ScrollingShowsTheRowsMovedUp)
{
    for (int i = 0; i < 30; ++i)
        Add(("row " + std::to_string(i)).c_str());
    list->Select(1);
    // A column near the right edge, where the short texts do not reach, so the colour read is the
    // row's background.
    const int32 x = int32(list->Bounds().right) - 1;
    const int32 rowHeight = int32(list->ItemFrame(1).Height()) + 1;
    Pixels pixels = GrabView(list);
    const rgb_color selected = pixels.ColorAt(x, rowHeight);
    // If a selected row looked like the others, the comparisons below would prove nothing.
    ASSERT_FALSE(selected == list->ViewColor());
    EXPECT_EQ(pixels.ColorAt(x, 0), list->ViewColor());

    // One row down: the selected row is shown at the top.
    list->ScrollTo(BPoint(0, float(rowHeight)));
    // Grabbed again, because the earlier pixels show the list before it scrolled.
    pixels = GrabView(list);
    EXPECT_EQ(pixels.ColorAt(x, 0), selected);
    EXPECT_EQ(pixels.ColorAt(x, rowHeight), list->ViewColor());
}

TEST_F(OutlineList, ToolTipIsTheRowsUnderThePointerElseTheLists)
{
    BuildTree();
    a1->SetToolTip("about a1");
    b1->SetToolTip("about b1");
    list->SetToolTip("the whole list");
    // Rows are found by where they are shown: collapsing and scrolling move them.
    const auto shownCentre = [&](BStringItem* item) {
        const BRect frame = list->ItemFrame(list->IndexOf(item));
        // ItemFrame ignores scrolling, so the scroll position is subtracted to get the place in
        // the view. A centre at 30 in a list scrolled by 20 is shown at 10.
        return BPoint(frame.left + 20, (frame.top + frame.bottom) / 2 - list->ScrollPosition().y);
    };
    EXPECT_EQ(ShowToolTip(list, shownCentre(a1)), "about a1");
    // a2 has no tip of its own, so the list's is shown.
    EXPECT_EQ(ShowToolTip(list, shownCentre(a2)), "the whole list");
    // Moves b1 from index 6 up to index 2, so a lookup by the old positions would miss it.
    list->Collapse(a);
    EXPECT_EQ(ShowToolTip(list, shownCentre(b1)), "about b1");
    // Makes the rows taller than the view; otherwise ScrollTo would be held at 0 and nothing would
    // move.
    for (int i = 0; i < 10; ++i)
        Add("filler");
    list->ScrollTo(BPoint(0, list->ItemFrame(1).top));
    EXPECT_EQ(ShowToolTip(list, shownCentre(b1)), "about b1");

    list->SetToolTip(nullptr);
    EXPECT_EQ(ShowToolTip(list, shownCentre(b)), "");
    // A tip cleared with null reads back as an empty string, not as null.
    EXPECT_STREQ(list->ToolTip(), "");
}

// Run by ctest at the screen's pixel ratio 1 and again at 2 (QT_SCALE_FACTOR=2).
TEST_F(OutlineList, LatchIsSolidAtTheScreensPixelRatio)
{
    BuildTree();
    const Pixels pixels = GrabView(list);
    // Device pixels across divided by the list's own width of 146: 146 gives 1, 292 gives 2.
    const int32 ratio = pixels.width / (list->Bounds().IntegerWidth() + 1);
    ASSERT_GE(ratio, 1);
    const BRect latch = list->LatchFrame(0);
    ASSERT_TRUE(latch.IsValid());
    const rgb_color latchColor = MakeColor(80, 80, 80);
    // The rows of device pixels that hold the expanded latch, and each one's count.
    std::vector<int> counts;
    // Covers each device row of the inclusive frame. A frame from 4 to 6 at ratio 2 gives device
    // rows 8 to 13.
    for (int32 y = int32(latch.top) * ratio; y < (int32(latch.bottom) + 1) * ratio; ++y) {
        int count = 0;
        for (int32 x = int32(latch.left) * ratio; x < (int32(latch.right) + 1) * ratio; ++x)
            count += pixels.ColorAt(x, y) == latchColor ? 1 : 0;
        counts.push_back(count);
    }
    const auto first = std::find_if(counts.begin(), counts.end(), [](int n) { return n > 0; });
    // base() turns the reverse hit into a forward iterator one past it, so last - first is the
    // number of rows from the first hit to the last.
    const auto last = std::find_if(counts.rbegin(), counts.rend(), [](int n) { return n > 0; }).base();
    ASSERT_NE(first, counts.end()) << "the latch is drawn";
    // Four rows of the triangle, each ratio device rows tall, with no empty row between.
    EXPECT_EQ(last - first, 4 * ratio);
    EXPECT_TRUE(std::all_of(first, last, [](int n) { return n > 0; })) << "no stripes";
    // Each row of the triangle is as wide in device pixels as ratio times its width.
    EXPECT_EQ(*first, 7 * ratio);
}

TEST(OutlineListOwnership, TheListDeletesShownAndHiddenRows)
{
    BApplication app("application/x-vnd.test-outline-owner");
    int alive = 0;
    {
        // On the stack and without a window, so the end of the scope runs the list's destructor
        // and nothing else can delete the rows.
        BOutlineListView list(BRect(0, 0, 99, 99), "list");
        auto* top = new CountedItem("top", &alive);
        list.AddItem(top);
        list.AddUnder(new CountedItem("under", &alive), top);
        list.AddUnder(new CountedItem("under too", &alive), top);
        list.AddItem(new CountedItem("next", &alive));
        list.Collapse(top);
        // Two rows are hidden but still alive, so the final count also proves that hidden rows are
        // deleted.
        ASSERT_EQ(list.CountItems(), 2);
        ASSERT_EQ(alive, 4);
    }
    EXPECT_EQ(alive, 0);
}

} // namespace
