// BPopUpMenu: a BMenu with the pop-up defaults.
#include "BPopUpMenu.h"

#include "BMenuItem.h"

#include <QAction>
#include <QMenu>

// Runs the pop-up through Qt's exec, which blocks until the menu closes, and maps the chosen
// action back to its item.
QAction* ActionOf(const BMenuItem* item);

BPopUpMenu::BPopUpMenu(const char* title, bool radioMode, bool labelFromMarked, menu_layout layout)
    : BMenu(title, layout)
{
    SetRadioMode(radioMode);
    SetLabelFromMarked(labelFromMarked);
}

BPopUpMenu::~BPopUpMenu() = default;

BMenuItem* BPopUpMenu::Go(BPoint screenWhere, bool deliversMessage)
{
    HoldMessages(!deliversMessage);
    QAction* chosen = MenuWidget(this)->exec(QPoint(int(screenWhere.x), int(screenWhere.y)));
    // Released straight after exec, so that the hold covers this one pop-up only. Closing without
    // a choice leaves chosen null and skips the search.
    HoldMessages(false);
    for (int32 i = 0; chosen != nullptr && i < CountItems(); ++i) {
        if (ActionOf(ItemAt(i)) == chosen)
            return ItemAt(i);
    }
    return nullptr;
}
