// BTextControl over a QLabel and a QLineEdit side by side.
#include "BTextControl.h"

#include "KitPrivate.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {
// A labelled one-line text field made of a label and an edit widget inside one box, which serves
// as the view's own widget. The public constructor creates these parts and delegates, so that the
// box exists before the base class needs it. Later changes of label, font, divider or size all go
// to the same LabelledWidgets.
QLineEdit* FieldOf(const LabelledWidgets* widgets) { return static_cast<QLineEdit*>(widgets->control); }
} // namespace

BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
                           uint32 resizingMode, uint32 flags)
    : BTextControl(frame, name, label, text, message, resizingMode, flags, new LabelledWidgets(new QLineEdit))
{}

BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
                           uint32 resizingMode, uint32 flags, LabelledWidgets* made)
    : BControl(frame, name, label, message, resizingMode, flags, made->box), widgets(made)
{
    // During the base constructors a virtual call cannot reach this override, so the label is set
    // here.
    LabelChanged();
    FieldOf(widgets)->setText(ToQString(text));
    widgets->FitDivider(this, label);
    QObject::connect(FieldOf(widgets), &QLineEdit::returnPressed, widgets->control, [this] { Invoke(); });
    widgets->Place(Bounds());
}

BTextControl::~BTextControl() { delete widgets; }

const char* BTextControl::Text() const
{
    // The returned pointer is into this cache and holds until the next call of Text.
    textCache = FieldOf(widgets)->text().toStdString();
    return textCache.c_str();
}

void BTextControl::SetText(const char* text) { FieldOf(widgets)->setText(ToQString(text)); }

void BTextControl::SetDivider(float divider)
{
    // Kept as given; only Place limits it to the control's width.
    widgets->divider = divider;
    widgets->Place(Bounds());
}

float BTextControl::Divider() const { return widgets->divider; }

void BTextControl::MakeFocus(bool focus)
{
    if (focus)
        widgets->control->setFocus(Qt::OtherFocusReason);
    else
        widgets->control->clearFocus();
}

void BTextControl::LabelChanged() { widgets->SetLabel(Label()); }

void BTextControl::FontChanged()
{
    widgets->label->setFont(WidgetOf(this)->font());
    widgets->control->setFont(WidgetOf(this)->font());
}

void BTextControl::FrameResized(float, float) { widgets->Place(Bounds()); }
