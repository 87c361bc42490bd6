// BButton over QPushButton.
#include "BButton.h"

#include "KitPrivate.h"

#include <QPushButton>

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new QPushButton)
{
    auto* button = static_cast<QPushButton*>(WidgetOf(this));
    button->setText(ToQString(Label()));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Invoke(); });
}

BButton::~BButton() = default;

void BButton::LabelChanged() { static_cast<QPushButton*>(WidgetOf(this))->setText(ToQString(Label())); }
