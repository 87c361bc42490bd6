// BCheckBox over QCheckBox: a click sets the value, then invokes.
#include "BCheckBox.h"

#include "KitPrivate.h"

#include <QCheckBox>

namespace {
QCheckBox* BoxOf(const BCheckBox* view) { return static_cast<QCheckBox*>(WidgetOf(view)); }
} // namespace

BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
                     uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new QCheckBox)
{
    BoxOf(this)->setText(ToQString(Label()));
    QObject::connect(BoxOf(this), &QCheckBox::clicked, BoxOf(this), [this](bool checked) {
        // The value is stored before Invoke, so a receiver that asks for it sees the new state.
        // ValueChanged then sets the box to the state it already has.
        SetValue(checked ? B_CONTROL_ON : B_CONTROL_OFF);
        Invoke();
    });
}

BCheckBox::~BCheckBox() = default;

void BCheckBox::LabelChanged() { BoxOf(this)->setText(ToQString(Label())); }

// setChecked does not emit clicked, so a SetValue from the program updates the box without
// invoking the message.
void BCheckBox::ValueChanged() { BoxOf(this)->setChecked(Value() != B_CONTROL_OFF); }
