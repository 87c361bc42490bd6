// PropertyListView: the outline list as the kit provides it.
#include "PropertyListView.h"

PropertyListView::PropertyListView(BRect frame, const char* name, list_view_type type,
                                   uint32 resizingMode, uint32 flags)
    : BOutlineListView(frame, name, type, resizingMode, flags)
{
}

PropertyListView::~PropertyListView() = default;
