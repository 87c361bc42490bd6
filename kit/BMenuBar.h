// BMenuBar: the row of menus at the top of a window.
#pragma once

#include "BView.h"

#include <vector>

class BMenu;

class BMenuBar : public BView {
public:
    BMenuBar(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
             menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);
    ~BMenuBar() override;

    // Takes ownership of the menu.
    bool AddItem(BMenu* menu);
    int32 CountItems() const { return int32(menus.size()); }
    BMenu* SubmenuAt(int32 index) const
    {
        return index >= 0 && size_t(index) < menus.size() ? menus[size_t(index)] : nullptr;
    }
    void GetPreferredSize(float* width, float* height) override;

private:
    std::vector<BMenu*> menus; // the bar widget keeps a reference and reads it once built
};
