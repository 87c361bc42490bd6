// BMenuField over a QLabel and a QPushButton carrying the menu.
#include "BMenuField.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

struct BMenuField::Parts {
    QWidget* box = nullptr;
    QLabel* label = nullptr;
    QPushButton* button = nullptr;
};

namespace {
BMenuField::Parts* MakeParts()
{
    auto* parts = new BMenuField::Parts;
    parts->box = new QWidget;
    parts->label = new QLabel(parts->box);
    parts->button = new QPushButton(parts->box);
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
    divider = label && *label ? StringWidth(label) + 5 : 0;
    if (menu != nullptr) {
        menu->owner = this;
        parts->button->setMenu(MenuWidget(menu));
    }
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

void BMenuField::MenuLabelChanged()
{
    // A label longer than the button is cut at its end, as the platform's menu fields do;
    // the button would otherwise cut the centred text at both ends.
    QPushButton* button = parts->button;
    const QString full = ToQString(MenuLabel());
    const QStyle* style = button->style();
    const int room = button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                     style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QString shown = button->fontMetrics().elidedText(full, Qt::ElideRight, std::max(room, 0));
    button->setText(shown);
    button->setToolTip(shown == full ? QString() : full);
}

void BMenuField::FrameResized(float, float) { Layout(); }

void BMenuField::Layout()
{
    PlaceLabelled(parts->label, parts->button, divider, Bounds());
    MenuLabelChanged();
}
