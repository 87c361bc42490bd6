// BMenuItem: one entry of a menu, with a message, an optional shortcut and a mark.
#pragma once

#include "BInvoker.h"

#include <string>

class BMenu;
class QAction;

class BMenuItem : public BInvoker {
public:
    // shortcut is a letter typed with the command key (Ctrl) unless modifiers say more.
    BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
    // An item that opens a submenu.
    explicit BMenuItem(BMenu* submenu);
    ~BMenuItem() override;

    const char* Label() const { return label.c_str(); }
    void SetLabel(const char* label);
    void SetMarked(bool marked);
    bool IsMarked() const { return marked; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }
    BMenu* Menu() const { return menu; }
    BMenu* Submenu() const { return submenu; }

    // Chooses the item as a click would: marks it in a radio menu, then invokes.
    void Choose();

protected:
    // Without a target the message goes to the window of the menu's owner.
    BHandler* DefaultTarget() const override;

private:
    friend class BMenu;
    friend QAction* ActionOf(const BMenuItem* item);
    void Build();

    std::string label;
    char shortcut = 0;
    uint32 modifiers = 0;
    bool marked = false;
    bool enabled = true;
    BMenu* menu = nullptr;
    BMenu* submenu = nullptr;

protected:
    QAction* action = nullptr;
};

// A line between groups of items.
class BSeparatorItem : public BMenuItem {
public:
    BSeparatorItem();
    ~BSeparatorItem() override;
};
