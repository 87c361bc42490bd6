// BMenuField over a QLabel and a QPushButton carrying the menu.
#include "BMenuField.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {
QPushButton* ButtonOf(const LabelledWidgets* widgets) { return static_cast<QPushButton*>(widgets->control); }

// Enter pops the menu up, as Space does.
class MenuButton : public QPushButton {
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
} // namespace

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu, uint32 resizingMode, uint32 flags)
    : BMenuField(frame, name, label, menu, resizingMode, flags, new LabelledWidgets(new MenuButton))
{}

BMenuField::BMenuField(BRect frame, const char* name, const char* label, BMenu* menu, uint32 resizingMode, uint32 flags,
                       LabelledWidgets* made)
    : BView(frame, name, resizingMode, flags, made->box), widgets(made), menu(menu)
{
    widgets->SetLabel(label);
    widgets->FitDivider(this, label);
    if (menu != nullptr) {
        menu->owner = this;
        ButtonOf(widgets)->setMenu(MenuWidget(menu));
    }
    widgets->Place(Bounds());
    MenuLabelChanged();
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
    MenuLabelChanged();
}

float BMenuField::Divider() const { return widgets->divider; }

const char* BMenuField::MenuLabel() const { return menu ? menu->ShownLabel() : ""; }

void BMenuField::MenuLabelChanged()
{
    // A label longer than the button is cut at its end, as the platform's menu fields do;
    // the button would otherwise cut the centred text at both ends.
    QPushButton* button = ButtonOf(widgets);
    const QString full = ToQString(MenuLabel());
    const QStyle* style = button->style();
    const int room = button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                     style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QString shown = button->fontMetrics().elidedText(full, Qt::ElideRight, std::max(room, 0));
    button->setText(shown);
    button->setToolTip(shown == full ? QString() : full);
}

void BMenuField::SetEnabled(bool enabled) { widgets->box->setEnabled(enabled); }

bool BMenuField::IsEnabled() const { return widgets->box->isEnabled(); }

void BMenuField::FrameResized(float, float)
{
    widgets->Place(Bounds());
    MenuLabelChanged();
}
