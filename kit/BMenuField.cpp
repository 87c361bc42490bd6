// BMenuField over a QLabel and a QPushButton carrying the menu.
#include "BMenuField.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {
QPushButton* ButtonOf(const LabelledWidgets* widgets) { return static_cast<QPushButton*>(widgets->control); }

// Enter pops the menu up, as Space does.
class MenuButton : public QPushButton, public AccessibleSource {
public:
    QAccessibleInterface* MakeAccessible() override;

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
// To assistive technology: a menu button whose one child is its menu, so that its items can
// be read and chosen without popping it up. Its action pops the menu up once the request is
// answered, as the menu's own loop would hold the answer back until the menu closes.
class MenuButtonAccessible : public QAccessibleWidget {
public:
    explicit MenuButtonAccessible(MenuButton* button) : QAccessibleWidget(button, QAccessible::ButtonMenu) {}

    int childCount() const override { return Menu() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && Menu() != nullptr ? QAccessible::queryAccessibleInterface(Menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == Menu() && Menu() != nullptr ? 0 : -1;
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::showMenuAction();
    }
    void doAction(const QString& action) override
    {
        if (action != QAccessibleActionInterface::showMenuAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QPointer<QPushButton> button = Button();
        QTimer::singleShot(0, button, [button] {
            if (button != nullptr && button->isEnabled())
                button->showMenu();
        });
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
    QMenu* Menu() const { return Button()->menu(); }
};

QAccessibleInterface* MenuButton::MakeAccessible() { return new MenuButtonAccessible(this); }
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
    // Read as the label with the choice it shows, as a sighted user reads them.
    button->setAccessibleName(widgets->label->text() + ' ' + full);
}

void BMenuField::SetEnabled(bool enabled) { widgets->box->setEnabled(enabled); }

bool BMenuField::IsEnabled() const { return widgets->box->isEnabled(); }

void BMenuField::FrameResized(float, float)
{
    widgets->Place(Bounds());
    MenuLabelChanged();
}
