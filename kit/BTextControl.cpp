// BTextControl over a QLabel and a QLineEdit side by side.
#include "BTextControl.h"

#include "KitPrivate.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

struct BTextControl::Parts {
    QWidget* box = nullptr;
    QLabel* label = nullptr;
    QLineEdit* field = nullptr;
};

namespace {
BTextControl::Parts* MakeParts()
{
    auto* parts = new BTextControl::Parts;
    parts->box = new QWidget;
    parts->label = new QLabel(parts->box);
    parts->field = new QLineEdit(parts->box);
    parts->box->setFocusProxy(parts->field);
    return parts;
}
} // namespace

BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text,
                           BMessage* message, uint32 resizingMode, uint32 flags)
    : BTextControl(frame, name, label, text, message, resizingMode, flags, MakeParts())
{
}

BTextControl::BTextControl(BRect frame, const char* name, const char* label, const char* text,
                           BMessage* message, uint32 resizingMode, uint32 flags, Parts* made)
    : BControl(frame, name, label, message, resizingMode, flags, made->box), parts(made)
{
    LabelChanged();
    parts->field->setText(ToQString(text));
    divider = label && *label ? StringWidth(label) + 5 : 0;
    QObject::connect(parts->field, &QLineEdit::returnPressed, parts->field, [this] { Invoke(); });
    Layout();
}

BTextControl::~BTextControl() { delete parts; }

const char* BTextControl::Text() const
{
    textCache = parts->field->text().toStdString();
    return textCache.c_str();
}

void BTextControl::SetText(const char* text) { parts->field->setText(ToQString(text)); }

void BTextControl::SetDivider(float newDivider)
{
    divider = newDivider;
    Layout();
}

void BTextControl::MakeFocus(bool focus)
{
    if (focus)
        parts->field->setFocus(Qt::OtherFocusReason);
    else
        parts->field->clearFocus();
}

// The label also names the entry for assistive technology.
void BTextControl::LabelChanged()
{
    parts->label->setText(ToQString(Label()));
    parts->field->setAccessibleName(ToQString(Label()));
}

void BTextControl::FontChanged()
{
    parts->label->setFont(WidgetOf(this)->font());
    parts->field->setFont(WidgetOf(this)->font());
}

void BTextControl::FrameResized(float, float) { Layout(); }

void BTextControl::Layout()
{
    PlaceLabelled(parts->label, parts->field, divider, Bounds());
}
