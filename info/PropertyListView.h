// PropertyListView: the outline list of the info window; group headings with property rows
// under them. Selecting a row only highlights it. Rows can be copied as tab-separated text:
// the selected one with the copy shortcut, the selected one or all of them (after the
// window's header lines) from the list's context menu.
#pragma once

#include "BOutlineListView.h"

#include <string>

class PropertyListView : public BOutlineListView {
public:
    PropertyListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode, uint32 flags);
    ~PropertyListView() override;

    // B_COPY and MSG_COPY_ALL copy to the clipboard; other messages are dropped.
    void MessageReceived(BMessage* message) override;
    // The secondary button selects the row under it and offers "Copy" and "Copy all".
    void MouseDown(BPoint where) override;

    // Lines, each ending in a newline, that "Copy all" puts before the rows.
    void SetHeaderText(const std::string& text) { headerText = text; }
    // The selected row as "label<TAB>value<TAB>kind" (a heading as its title); "" without a selection.
    std::string SelectionText() const;
    // The header lines, then every row, hidden ones too, one line each.
    std::string AllText() const;

private:
    std::string headerText;
};

// Sent by "Copy all".
constexpr uint32 MSG_COPY_ALL = FourCC("cpya");
