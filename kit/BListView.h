// BListView: a column of rows that draw themselves, with a selection and vertical scrolling.
#pragma once

#include "BView.h"

#include <vector>

class BListItem;
class QScrollBar;

enum list_view_type { B_SINGLE_SELECTION_LIST, B_MULTIPLE_SELECTION_LIST };

// Key codes of the arrow keys as KeyDown receives them.
constexpr char B_LEFT_ARROW = 0x1c;
constexpr char B_RIGHT_ARROW = 0x1d;
constexpr char B_UP_ARROW = 0x1e;
constexpr char B_DOWN_ARROW = 0x1f;

class BListView : public BView {
public:
    BListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);
    // The list owns its rows and deletes them with itself.
    ~BListView() override;

    // ---- rows, top to bottom ----
    virtual bool AddItem(BListItem* item);
    virtual bool AddItem(BListItem* item, int32 index);
    int32 CountItems() const { return int32(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    BListItem* ItemAt(int32 index) const;
    int32 IndexOf(const BListItem* item) const;
    // The row under a point of the view, or -1.
    int32 IndexOf(BPoint point) const;
    // The row's rectangle across the whole width, in the view's (scrolled) coordinates.
    BRect ItemFrame(int32 index) const;
    void InvalidateItem(int32 index);

    // ---- selection: rows are only highlighted, no message is sent ----
    list_view_type ListType() const { return type; }
    // Selects the row; in a single-selection list, or without extend, alone.
    void Select(int32 index, bool extend = false);
    void Deselect(int32 index);
    void DeselectAll();
    // The index of the n-th selected row, or -1.
    int32 CurrentSelection(int32 n = 0) const;

    // ---- scrolling: the view's coordinates at the top-left of its visible area ----
    void ScrollTo(BPoint where);
    BPoint ScrollPosition() const { return BPoint(0, scrollTop); }
    // Scrolls the least needed to show the first selected row in full.
    void ScrollToSelection();

    // ---- hooks ----
    void Draw(BRect updateRect) override;
    // Selects the row clicked.
    void MouseDown(BPoint where) override;
    // Up and down move the selection.
    virtual void KeyDown(const char* bytes, int32 numBytes);

protected:
    // Paints the row at index; frame is its full-width rectangle.
    virtual void DrawRow(int32 index, BRect frame);
    // Sizes the row for the list's width and font.
    void UpdateItem(BListItem* item);
    // Replaces the rows shown. The list then owns these; a subclass that keeps rows hidden
    // deletes those itself.
    void SetShownItems(std::vector<BListItem*> rows);
    void FontChanged() override;

private:
    friend class BScrollView;
    struct ListWidget;

    // Called by the scroll view that wraps the list.
    void SetScrollBar(QScrollBar* bar);
    // After rows came, went or changed height: the scroll range and a repaint.
    void RowsChanged();
    float ContentHeight() const;

    ListWidget* listWidget = nullptr;
    std::vector<BListItem*> items;
    list_view_type type{};
    float scrollTop = 0;
};
