// BOutlineListView: the full list of rows, the rows shown, and the latches.
#include "BOutlineListView.h"

#include "BListItem.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Indentation per outline level, and the width of the latch area at the left of every row.
constexpr float LEVEL_INDENT = 8;
constexpr float LATCH_WIDTH = 12;
// The latch triangle: its long side and how far it points.
constexpr float LATCH_SIDE = 7;
// Tied to LATCH_SIDE: four steps take the half side of 3 down to 0, which ends the triangle in a
// single pixel.
constexpr float LATCH_DEPTH = 4;
constexpr rgb_color LATCH_COLOR = MakeColor(80, 80, 80);
} // namespace

BOutlineListView::BOutlineListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode,
                                   uint32 flags)
    : BListView(frame, name, type, resizingMode, flags)
{}

BOutlineListView::~BOutlineListView()
{
    // The rows shown go with the base; the hidden ones are ours to delete.
    for (BListItem* item : fullList) {
        if (IndexOf(item) < 0)
            delete item;
    }
}

bool BOutlineListView::AddItem(BListItem* item) { return AddItem(item, FullListCountItems()); }

// The row must be new to the full list and the index within 0 to the count, where the count itself
// appends. A refused row is not stored, so the list takes on no duty to delete it.
bool BOutlineListView::AddItem(BListItem* item, int32 fullListIndex)
{
    if (item == nullptr || fullListIndex < 0 || fullListIndex > FullListCountItems() || FullListIndexOf(item) >= 0)
        return false;
    UpdateItem(item);
    fullList.insert(fullList.begin() + fullListIndex, item);
    ShowExpandedRows();
    return true;
}

// The newest row comes first: adding A and then B under P gives P, B, A. The checks run before the
// level is changed, so a refused row keeps its level, and the level is set before AddItem, because
// ShowExpandedRows decides by it.
bool BOutlineListView::AddUnder(BListItem* item, BListItem* superitem)
{
    const int32 superIndex = FullListIndexOf(superitem);
    if (item == nullptr || superIndex < 0 || FullListIndexOf(item) >= 0)
        return false;
    item->outlineLevel = superitem->OutlineLevel() + 1;
    return AddItem(item, superIndex + 1);
}

BListItem* BOutlineListView::FullListItemAt(int32 fullListIndex) const
{
    return fullListIndex >= 0 && fullListIndex < FullListCountItems() ? fullList[size_t(fullListIndex)] : nullptr;
}

int32 BOutlineListView::FullListIndexOf(const BListItem* item) const
{
    auto it = std::find(fullList.begin(), fullList.end(), item);
    return it == fullList.end() ? -1 : int32(it - fullList.begin());
}

// Walks upwards past rows at the same or a deeper level. With levels 0, 1, 2, 2 the last row skips
// its neighbour and gets the row at level 1. A row that is not in the list has index -1, so the
// loop never runs and the result is null.
BListItem* BOutlineListView::Superitem(const BListItem* item) const
{
    const int32 index = FullListIndexOf(item);
    for (int32 i = index - 1; i >= 0; --i) {
        if (fullList[size_t(i)]->OutlineLevel() < item->OutlineLevel())
            return fullList[size_t(i)];
    }
    return nullptr;
}

// Rows under an item follow it directly in the full list, so looking at the next row alone is
// enough.
bool BOutlineListView::HasSubitems(const BListItem* item) const
{
    const BListItem* next = FullListItemAt(FullListIndexOf(item) + 1);
    return item != nullptr && next != nullptr && next->OutlineLevel() > item->OutlineLevel();
}

// Only this row's flag changes; a collapsed row further down keeps its own flag and goes on hiding
// what is under it.
void BOutlineListView::Expand(BListItem* item)
{
    if (FullListIndexOf(item) < 0 || item->IsExpanded())
        return;
    item->SetExpanded(true);
    ShowExpandedRows();
}

void BOutlineListView::Collapse(BListItem* item)
{
    const int32 index = FullListIndexOf(item);
    if (index < 0 || !item->IsExpanded())
        return;
    item->SetExpanded(false);
    // The rows under item end at the first one at its level or lower. They are deselected here
    // because ShowExpandedRows then drops them from the shown rows without touching their
    // selection.
    for (int32 i = index + 1; i < FullListCountItems(); ++i) {
        if (fullList[size_t(i)]->OutlineLevel() <= item->OutlineLevel())
            break;
        fullList[size_t(i)]->Deselect();
    }
    ShowExpandedRows();
}

bool BOutlineListView::IsExpanded(int32 fullListIndex) const
{
    const BListItem* item = FullListItemAt(fullListIndex);
    return item != nullptr && item->IsExpanded();
}

BRect BOutlineListView::LatchFrame(int32 index) const
{
    const BListItem* item = ItemAt(index);
    if (item == nullptr || !HasSubitems(item))
        return BRect();
    BRect frame = ItemFrame(index);
    frame.left += float(item->OutlineLevel()) * LEVEL_INDENT;
    // Edges are inclusive, hence the -1: at level 2 in a row starting at 0 the latch runs from 16
    // to 27, 12 pixels.
    frame.right = frame.left + LATCH_WIDTH - 1;
    return frame;
}

void BOutlineListView::MouseDown(BPoint where)
{
    const int32 index = IndexOf(where);
    BPoint location;
    uint32 buttons = 0;
    GetMouse(&location, &buttons);
    // A hit also proves that the row exists, since LatchFrame returns an invalid rectangle for an
    // index without a row. The secondary button goes on to the base class even over a latch.
    if (!(buttons & B_SECONDARY_MOUSE_BUTTON) && LatchFrame(index).Contains(where)) {
        BListItem* item = ItemAt(index);
        if (item->IsExpanded())
            Collapse(item);
        else
            Expand(item);
        return;
    }
    BListView::MouseDown(where);
}

void BOutlineListView::KeyDown(const char* bytes, int32 numBytes)
{
    BListItem* selected = ItemAt(CurrentSelection());
    // On a row with subitems both arrows are consumed here, even when the row is already in the
    // state asked for.
    if (numBytes >= 1 && selected != nullptr && HasSubitems(selected)) {
        if (bytes[0] == B_LEFT_ARROW) {
            Collapse(selected);
            return;
        }
        if (bytes[0] == B_RIGHT_ARROW) {
            Expand(selected);
            return;
        }
    }
    BListView::KeyDown(bytes, numBytes);
}

void BOutlineListView::DrawRow(int32 index, BRect frame)
{
    BListItem* item = ItemAt(index);
    const BRect latch = LatchFrame(index);
    if (latch.IsValid())
        DrawLatch(latch, item->IsExpanded());
    // The latch width is skipped for rows without a latch too, so that rows of one level line up.
    // It also keeps the item, which is drawn completely, off the latch just painted: at level 1 it
    // starts 20 pixels in.
    frame.left += float(item->OutlineLevel()) * LEVEL_INDENT + LATCH_WIDTH;
    item->DrawItem(this, frame, true);
}

void BOutlineListView::FontChanged()
{
    // Goes through the full list, so that hidden rows are also up to date when they are expanded
    // later.
    for (BListItem* item : fullList)
        UpdateItem(item);
    ShowExpandedRows();
}

void BOutlineListView::ShowExpandedRows()
{
    std::vector<BListItem*> shown;
    // Rows deeper than this level sit under a collapsed row.
    uint32 hiddenBelow = UINT32_MAX;
    // For A at level 0 expanded, B at 1 collapsed, C at 2 and D at 1: B sets the limit to 1, C is
    // skipped, and D, not deeper than 1, is shown and sets the limit anew. A skipped row never
    // changes the limit, so its own flag has no effect while it is hidden.
    for (BListItem* item : fullList) {
        if (item->OutlineLevel() > hiddenBelow)
            continue;
        hiddenBelow = item->IsExpanded() ? UINT32_MAX : item->OutlineLevel();
        shown.push_back(item);
    }
    SetShownItems(std::move(shown));
}

// A solid triangle of one-pixel rows (or columns): pointing down when expanded, right when
// collapsed. Each is filled as a rectangle, so it covers its whole pixels at any pixel ratio.
void BOutlineListView::DrawLatch(BRect latch, bool expanded)
{
    const rgb_color previous = HighColor();
    SetHighColor(LATCH_COLOR);
    const float centreX = std::floor((latch.left + latch.right) / 2);
    const float centreY = std::floor((latch.top + latch.bottom) / 2);
    const float half = std::floor(LATCH_SIDE / 2);
    // The reach runs 3, 2, 1, 0, which gives lines of 7, 5, 3 and 1 pixels. With a centre of 20
    // they lie at 18 to 21.
    for (float step = 0; step < LATCH_DEPTH; ++step) {
        const float reach = half - step;
        if (expanded) {
            const float y = centreY - std::floor(LATCH_DEPTH / 2) + step;
            FillRect(BRect(centreX - reach, y, centreX + reach, y));
        } else {
            const float x = centreX - std::floor(LATCH_DEPTH / 2) + step;
            FillRect(BRect(x, centreY - reach, x, centreY + reach));
        }
    }
    SetHighColor(previous);
}
