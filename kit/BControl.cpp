// BControl: shared label, value, enabling and invocation of the controls.
#include "BControl.h"

#include "BWindow.h"
#include "KitPrivate.h"

#include <QWidget>

// Keeps a control's label, value and enabled state beside its toolkit widget. Each setter ignores
// a call that changes nothing, stores the new state, then updates the widget: label and value
// through the LabelChanged and ValueChanged hooks, enabling directly.
BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
                   uint32 flags, QWidget* widget)
    : BView(frame, name, resizingMode, flags, widget), BInvoker(message), label(label ? label : "")
{}

BControl::~BControl() = default;

void BControl::SetLabel(const char* newLabel)
{
    const std::string text = newLabel ? newLabel : "";
    if (text == label)
        return;
    label = text;
    LabelChanged();
}

void BControl::SetValue(int32 newValue)
{
    if (newValue == value)
        return;
    // Stored before the hook runs, because an override such as BCheckBox's reads Value() to update
    // its widget.
    value = newValue;
    ValueChanged();
}

void BControl::SetEnabled(bool newEnabled)
{
    if (newEnabled == enabled)
        return;
    enabled = newEnabled;
    WidgetOf(this)->setEnabled(enabled);
}

BHandler* BControl::DefaultTarget() const { return Window(); }
