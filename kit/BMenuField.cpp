// BMenuField over a QLabel and a QPushButton carrying the menu.
#include "BMenuField.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

struct BMenuField::Parts {
    QWidget* box = nullptr;
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
};

namespace {
// Enter pops the menu up, as Space does.
class MenuButton : public QPushButton {
public:
    explicit MenuButton(QWidget* parent) : QPushButton(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && event->modifiers() == Qt::NoModifier && menu() != nullptr)
            showMenu();
        else
            QPushButton::keyPressEvent(event);
    }
};

BMenuField::Parts* MakeParts()
{
    auto* parts = new BMenuField::Parts;
    parts->box = new QWidget;
    parts->label = new QLabel(parts->box);
    parts->button = new MenuButton(parts->box);
    parts->box->setFocusProxy(parts->button);
    return parts;
}
} // namespace

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
                       uint32 resizingMode, uint32 flags)
    : BMenuField(frame, name, label, menu, resizingMode, flags, MakeParts())
{
}

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
                       uint32 resizingMode, uint32 flags, Parts* made)
    : BView(frame, name, resizingMode, flags, made->box), parts(made), menu(menu)
{
    parts->label->setText(ToQString(label));
    // The label names the menu's button for assistive technology.
    parts->button->setAccessibleName(ToQString(label));
    divider = label && *label ? StringWidth(label) + 5 : 0;
    if (menu != nullptr) {
        menu->owner = this;
        parts->button->setMenu(MenuWidget(menu));
    }
    MenuLabelChanged();
    Layout();
}

BMenuField::~BMenuField()
{
    delete menu;
    delete parts;
}

const char* BMenuField::Label() const
{
    cache = parts->label->text().toStdString();
    return cache.c_str();
}

void BMenuField::SetDivider(float newDivider)
{
    divider = newDivider;
    Layout();
}

const char* BMenuField::MenuLabel() const { return menu ? menu->ShownLabel() : ""; }

void BMenuField::MenuLabelChanged() { parts->button->setText(ToQString(MenuLabel())); }

void BMenuField::FrameResized(float, float) { Layout(); }

void BMenuField::Layout()
{
    PlaceLabelled(parts->label, parts->button, divider, Bounds());
}
