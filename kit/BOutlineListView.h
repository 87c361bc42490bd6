// BOutlineListView: a list whose rows nest by outline level; a row with rows under it has a
// latch that collapses (hides) and expands them.
#pragma once

#include "BListView.h"

#include <vector>

class BOutlineListView : public BListView {
public:
    BOutlineListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
                     uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                     uint32 flags = B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    // Deletes every row, shown or hidden.
    ~BOutlineListView() override;

    // Appends the row at the outline level it was made with.
    bool AddItem(BListItem* item) override;
    // Inserts the row at an index of the full list, at the level it was made with.
    bool AddItem(BListItem* item, int32 fullListIndex) override;
    // Inserts the row directly beneath superitem, one level below it.
    bool AddUnder(BListItem* item, BListItem* superitem);

    // The full list holds every row, also those hidden under collapsed rows; CountItems and
    // ItemAt see only the rows shown.
    int32 FullListCountItems() const { return int32(fullList.size()); }
    BListItem* FullListItemAt(int32 fullListIndex) const;
    int32 FullListIndexOf(const BListItem* item) const;
    // The nearest row above item at a lower level, or null for a top-level row.
    BListItem* Superitem(const BListItem* item) const;
    // True when rows sit under item; only those rows have a latch.
    bool HasSubitems(const BListItem* item) const;

    void Expand(BListItem* item);
    // Hides the rows under item; those that were selected are deselected.
    void Collapse(BListItem* item);
    bool IsExpanded(int32 fullListIndex) const;

    // The latch of the shown row at index, in the view's coordinates; invalid when it has none.
    BRect LatchFrame(int32 index) const;

    // A click on a latch toggles its row; elsewhere it selects.
    void MouseDown(BPoint where) override;
    // Left collapses and right expands the selected row; up and down move the selection.
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    // The latch, then the row in the rest of frame, past its level's indentation and latch.
    void DrawRow(int32 index, BRect frame) override;
    void FontChanged() override;

private:
    // Shows every row whose superitems are all expanded.
    void ShowExpandedRows();
    void DrawLatch(BRect latch, bool expanded);

    std::vector<BListItem*> fullList;
};
