// BMenuBar over QMenuBar.
#include "BMenuBar.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QMenu>
#include <QMenuBar>

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout, bool)
    : BView(frame, name, resizingMode, B_WILL_DRAW, new QMenuBar)
{
    static_cast<QMenuBar*>(WidgetOf(this))->setNativeMenuBar(false);
}

BMenuBar::~BMenuBar()
{
    for (BMenu* menu : menus)
        delete menu;
}

bool BMenuBar::AddItem(BMenu* menu)
{
    if (menu == nullptr || menu->owner != nullptr)
        return false;
    menu->owner = this;
    menus.push_back(menu);
    static_cast<QMenuBar*>(WidgetOf(this))->addMenu(MenuWidget(menu));
    return true;
}

BMenu* BMenuBar::SubmenuAt(int32 index) const
{
    return index >= 0 && size_t(index) < menus.size() ? menus[size_t(index)] : nullptr;
}

void BMenuBar::GetPreferredSize(float* width, float* height)
{
    // A bar keeps its width and takes the height its font needs.
    *width = Frame().Width();
    *height = float(WidgetOf(this)->sizeHint().height() - 1);
}
