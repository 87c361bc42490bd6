// BPopUpMenu: a menu that pops up from a menu field.
#pragma once

#include "BMenu.h"

class BPopUpMenu : public BMenu {
public:
    // Radio mode and labelled from the marked item unless said otherwise.
    explicit BPopUpMenu(const char* title, bool radioMode = true, bool labelFromMarked = true,
                        menu_layout layout = B_ITEMS_IN_COLUMN);
    ~BPopUpMenu() override;
};
