// PropertyListView: the outline list of the info window; group headings with property rows
// under them. Selecting a row only highlights it.
#pragma once

#include "BOutlineListView.h"

class PropertyListView : public BOutlineListView {
public:
    PropertyListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode,
                     uint32 flags);
    ~PropertyListView() override;
};
