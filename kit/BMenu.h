// BMenu: a list of items, optionally in radio mode, owned by a menu bar or menu field.
#pragma once

#include "BHandler.h"
#include "InterfaceDefs.h"

#include <string>
#include <vector>

class BMenuItem;
class BView;
class QMenu;

class BMenu {
public:
    explicit BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
    virtual ~BMenu();
    BMenu(const BMenu&) = delete;
    BMenu& operator=(const BMenu&) = delete;

    const char* Name() const { return name.c_str(); }
    // Takes ownership of the item.
    bool AddItem(BMenuItem* item);
    bool AddItem(BMenu* submenu);
    bool AddSeparatorItem();
    int32 CountItems() const { return int32(items.size()); }
    BMenuItem* ItemAt(int32 index) const;
    BMenuItem* FindItem(const char* label) const;
    BMenuItem* FindItem(uint32 command) const;
    BMenuItem* FindMarked() const;
    int32 IndexOf(const BMenuItem* item) const;

    // In radio mode choosing an item marks it and unmarks the others.
    void SetRadioMode(bool on) { radioMode = on; }
    bool IsRadioMode() const { return radioMode; }
    // The owner shows the marked item's label in place of the menu's name.
    void SetLabelFromMarked(bool on);
    status_t SetTargetForItems(BHandler* handler);

    // The view that shows the menu (a menu bar or a menu field), and its owner menu item.
    BView* Owner() const;
    BMenuItem* Superitem() const { return superitem; }
    // The label the owner shows: the marked item's when labelled from it, else the name.
    const char* ShownLabel() const;

protected:
    friend class BMenuItem;
    friend class BMenuBar;
    friend class BMenuField;
    friend QMenu* MenuWidget(const BMenu* menu);
    void ItemChosen(BMenuItem* item);
    // While held, a chosen item does not send its message.
    void HoldMessages(bool hold) { holdMessages = hold; }
    void MarkChanged();

private:
    std::string name;
    QMenu* widget = nullptr;
    std::vector<BMenuItem*> items;
    bool radioMode = false;
    bool labelFromMarked = false;
    bool holdMessages = false; // while a pop-up returns its choice instead of sending it
    BView* owner = nullptr;
    BMenuItem* superitem = nullptr;
};
