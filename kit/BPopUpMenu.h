// BPopUpMenu: a menu that pops up from a menu field.
#pragma once

#include "BMenu.h"
#include "Rect.h"

class BPopUpMenu : public BMenu {
public:
    // Radio mode and labelled from the marked item unless said otherwise.
    explicit BPopUpMenu(const char* title, bool radioMode = true, bool labelFromMarked = true,
                        menu_layout layout = B_ITEMS_IN_COLUMN);
    ~BPopUpMenu() override;

    // Pops the menu up at a point of the screen and waits until it closes; returns the item
    // chosen, or null. The item's message is sent only when deliversMessage says so.
    BMenuItem* Go(BPoint screenWhere, bool deliversMessage = false);
};
