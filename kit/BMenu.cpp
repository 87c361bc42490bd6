// BMenu over QMenu; items are QActions owned by their BMenuItem.
#include "BMenu.h"

#include "BMenuBar.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "KitPrivate.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cstring>

// Keeps a list of items in step with a QMenu that shows their actions, and deletes both. A choice
// starts in an item, which calls ItemChosen to settle the radio marks before it sends its message.
// Changes of mark or label pass through MarkChanged to the menu field that shows the menu, which
// then asks for ShownLabel. An item's menu pointer records that it has been added, so it can
// belong to one menu only.
QMenu* MenuWidget(const BMenu* menu) { return menu->widget; }

BMenu::BMenu(const char* name, menu_layout) : name(name ? name : ""), widget(new QMenu)
{
    // The parameter hides the member and may be null, so the title is taken from the member.
    widget->setTitle(ToQString(this->name.c_str()));
    // A pop-up is a window of its own, which inherits nothing from the view it opens from.
    QObject::connect(widget, &QMenu::aboutToShow, widget, [this] {
        // The owner is set after construction, so it is looked up each time the menu is about to
        // show.
        if (const BView* opener = Owner())
            TakeLookOf(widget, WidgetOf(opener));
    });
}

BMenu::~BMenu()
{
    // An item that opens a submenu deletes that submenu too, so a whole tree of menus goes with
    // its top one.
    for (BMenuItem* item : items)
        delete item;
    delete widget;
}

bool BMenu::AddItem(BMenuItem* item)
{
    // A refused item is not taken over and stays with the caller.
    if (item == nullptr || item->menu != nullptr)
        return false;
    item->menu = this;
    items.push_back(item);
    widget->addAction(item->action);
    // A menu bar copies the actions present when the menu joins it; those added later must be
    // passed on here for their shortcuts to work in its window.
    if (auto* bar = dynamic_cast<BMenuBar*>(owner))
        WidgetOf(bar)->addAction(item->action);
    // An item marked before it was added had no menu to tell, so the field's label is brought up
    // to date now.
    if (item->marked)
        MarkChanged();
    return true;
}

bool BMenu::AddItem(BMenu* submenu) { return AddItem(new BMenuItem(submenu)); }

bool BMenu::AddSeparatorItem() { return AddItem(new BSeparatorItem); }

BMenuItem* BMenu::ItemAt(int32 index) const
{
    return index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : nullptr;
}

// Searches depth first: an item's own label is compared before the contents of its submenu, and
// the first match wins.
BMenuItem* BMenu::FindItem(const char* label) const
{
    for (BMenuItem* item : items) {
        if (label != nullptr && std::strcmp(item->Label(), label) == 0)
            return item;
        if (item->Submenu() != nullptr) {
            if (BMenuItem* found = item->Submenu()->FindItem(label))
                return found;
        }
    }
    return nullptr;
}

// Looks at this menu's own items and does not enter submenus, unlike the search by label.
BMenuItem* BMenu::FindItem(uint32 command) const
{
    for (BMenuItem* item : items) {
        if (item->Message() != nullptr && item->Message()->what == command)
            return item;
    }
    return nullptr;
}

BMenuItem* BMenu::FindMarked() const
{
    for (BMenuItem* item : items) {
        if (item->IsMarked())
            return item;
    }
    return nullptr;
}

int32 BMenu::IndexOf(const BMenuItem* item) const
{
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : int32(it - items.begin());
}

void BMenu::SetLabelFromMarked(bool on)
{
    labelFromMarked = on;
    MarkChanged();
}

status_t BMenu::SetTargetForItems(BHandler* handler)
{
    for (BMenuItem* item : items)
        item->SetTarget(handler);
    return B_OK;
}

// A submenu has no owner of its own, so the search climbs through the item that opens it, level by
// level. The result is null while the topmost menu is attached to no view.
BView* BMenu::Owner() const
{
    if (owner != nullptr)
        return owner;
    if (superitem != nullptr && superitem->Menu() != nullptr)
        return superitem->Menu()->Owner();
    return nullptr;
}

const char* BMenu::ShownLabel() const
{
    if (labelFromMarked) {
        if (const BMenuItem* marked = FindMarked())
            return marked->Label();
    }
    return Name();
}

void BMenu::ItemChosen(BMenuItem* item)
{
    if (radioMode) {
        // SetMarked returns early for items already in the wanted state, so moving the mark from
        // item 0 to item 2 refreshes the label twice, however long the menu is.
        for (BMenuItem* other : items)
            other->SetMarked(other == item);
    }
}

void BMenu::MarkChanged()
{
    if (auto* field = dynamic_cast<BMenuField*>(owner))
        field->MenuLabelChanged();
}
