// BMenuItem over QAction.
#include "BMenuItem.h"

#include "BMenu.h"
#include "BView.h"
#include "BWindow.h"
#include "KitPrivate.h"

#include <QAction>
#include <QMenu>

#include <cctype>

// Ties each menu entry to a QAction: Build makes the action, or borrows the submenu's, and a
// triggered action leads to Choose. Choose lets the menu update its marks and then invokes the
// message, unless the menu holds messages back. The setters change the item's own state and the
// action together, so the two must not be set apart.
QAction* ActionOf(const BMenuItem* item) { return item->action; }

// Any shortcut implies the command key: 'S' with B_SHIFT_KEY becomes Ctrl+Shift+S.
BMenuItem::BMenuItem(const char* label, BMessage* message, char shortcut, uint32 modifiers)
    : BInvoker(message), label(label ? label : ""), shortcut(shortcut),
      modifiers(shortcut ? (modifiers | B_COMMAND_KEY) : modifiers)
{
    Build();
}

// The link back from the submenu is what lets it find the view that shows it.
BMenuItem::BMenuItem(BMenu* submenu) : submenu(submenu)
{
    if (submenu != nullptr) {
        label = submenu->Name();
        submenu->superitem = this;
    }
    Build();
}

void BMenuItem::Build()
{
    // A submenu's action belongs to its QMenu, while a plain item makes one it must delete itself.
    action = submenu ? MenuWidget(submenu)->menuAction() : new QAction(ToQString(label.c_str()));
    // Opening a submenu is not a choice, so its action is left unconnected and sends nothing.
    if (submenu != nullptr)
        return;
    action->setCheckable(false);
    if (shortcut != 0) {
        // Either case gives the same key: 's' becomes 'S', 18 past 'A', hence Qt::Key_S.
        int key = Qt::Key_A + (std::toupper(static_cast<unsigned char>(shortcut)) - 'A');
        // For other printable ASCII characters Qt's key code equals the character code, so ','
        // (44) is Qt::Key_Comma.
        if (!std::isalpha(static_cast<unsigned char>(shortcut)))
            key = static_cast<unsigned char>(shortcut);
        QKeyCombination combination(Qt::NoModifier, Qt::Key(key));
        Qt::KeyboardModifiers keys;
        if (modifiers & B_COMMAND_KEY)
            keys |= Qt::ControlModifier;
        if (modifiers & B_SHIFT_KEY)
            keys |= Qt::ShiftModifier;
        if (modifiers & B_OPTION_KEY)
            keys |= Qt::AltModifier;
        action->setShortcut(QKeySequence(QKeyCombination(keys, combination.key())));
        action->setShortcutContext(Qt::WindowShortcut);
    }
    QObject::connect(action, &QAction::triggered, action, [this] { Choose(); });
}

BMenuItem::~BMenuItem()
{
    // Deleting the submenu deletes its QMenu and with it the action, so deleting the action as
    // well would free it twice.
    if (submenu != nullptr) {
        delete submenu;
    } else {
        delete action;
    }
}

void BMenuItem::SetLabel(const char* newLabel)
{
    label = newLabel ? newLabel : "";
    action->setText(ToQString(label.c_str()));
    if (menu != nullptr && marked)
        menu->MarkChanged();
}

void BMenuItem::SetMarked(bool newMarked)
{
    if (newMarked == marked)
        return;
    marked = newMarked;
    // A QAction shows a check only while it is checkable. Outside radio mode an unmarked item
    // gives that up, so a click does not toggle a check on it.
    action->setCheckable(marked || (menu && menu->IsRadioMode()));
    action->setChecked(marked);
    if (menu != nullptr)
        menu->MarkChanged();
}

void BMenuItem::SetEnabled(bool newEnabled)
{
    enabled = newEnabled;
    action->setEnabled(enabled);
}

void BMenuItem::Choose()
{
    // Choose can also be called directly, without the action that Qt disables, so the item checks
    // its own flag.
    if (!enabled)
        return;
    // Marks are settled first, so the new choice is already in place when the message goes out.
    if (menu != nullptr)
        menu->ItemChosen(this);
    if (menu == nullptr || !menu->holdMessages)
        Invoke();
}

// Gives null while the item is in no menu, or its menu has no owning view.
BHandler* BMenuItem::DefaultTarget() const
{
    BView* owner = menu ? menu->Owner() : nullptr;
    return owner ? owner->Window() : nullptr;
}

BSeparatorItem::BSeparatorItem() : BMenuItem(nullptr, nullptr) { action->setSeparator(true); }

BSeparatorItem::~BSeparatorItem() = default;
