// BMenuField over a QLabel and a QPushButton carrying the menu.
#include "BMenuField.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {
QPushButton* ButtonOf(const LabelledWidgets* widgets) { return static_cast<QPushButton*>(widgets->control); }
} // namespace

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
                       uint32 resizingMode, uint32 flags)
    : BMenuField(frame, name, label, menu, resizingMode, flags, new LabelledWidgets(new QPushButton))
{
}

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
                       uint32 resizingMode, uint32 flags, LabelledWidgets* made)
    : BView(frame, name, resizingMode, flags, made->box), widgets(made), menu(menu)
{
    widgets->label->setText(ToQString(label));
    widgets->FitDivider(this, label);
    if (menu != nullptr) {
        menu->owner = this;
        ButtonOf(widgets)->setMenu(MenuWidget(menu));
    }
    MenuLabelChanged();
    widgets->Place(Bounds());
}

BMenuField::~BMenuField()
{
    delete menu;
    delete widgets;
}

const char* BMenuField::Label() const
{
    cache = widgets->label->text().toStdString();
    return cache.c_str();
}

void BMenuField::SetDivider(float divider)
{
    widgets->divider = divider;
    widgets->Place(Bounds());
}

float BMenuField::Divider() const { return widgets->divider; }

const char* BMenuField::MenuLabel() const { return menu ? menu->ShownLabel() : ""; }

void BMenuField::MenuLabelChanged() { ButtonOf(widgets)->setText(ToQString(MenuLabel())); }

void BMenuField::FrameResized(float, float) { widgets->Place(Bounds()); }
