// BSlider over a QSlider, with the label and the value above it and the limit labels below.
#include "BSlider.h"

#include "KitPrivate.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>

#include <algorithm>

// Holds the Qt widgets that make up the slider, laid out in a grid inside one box that serves as
// the control's widget. The public constructor builds them first and passes them to the private
// one, because the base class needs the box before any member is set. A move of the thumb goes
// through the valueChanged handler to SetValue and then Invoke. In the other direction,
// ValueChanged copies the control's value to the thumb and the value label.
struct BSlider::Widgets {
    QWidget* box = nullptr;
    QLabel* label = nullptr;
    QLabel* value = nullptr;
    QSlider* slider = nullptr;
    QLabel* minLabel = nullptr;
    QLabel* maxLabel = nullptr;
};

namespace {
// Page Up and Page Down move the thumb by a tenth of the range.
constexpr int PAGES_PER_RANGE = 10;

// The layout makes the box the parent of the widgets added to it, so the destructor deletes only
// the struct.
BSlider::Widgets* MakeWidgets()
{
    auto* widgets = new BSlider::Widgets;
    widgets->box = new QWidget;
    auto* grid = new QGridLayout(widgets->box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    widgets->label = new QLabel;
    widgets->value = new QLabel;
    widgets->value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widgets->slider = new QSlider(Qt::Horizontal);
    widgets->minLabel = new QLabel;
    widgets->maxLabel = new QLabel;
    widgets->maxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(widgets->label, 0, 0);
    grid->addWidget(widgets->value, 0, 1);
    grid->addWidget(widgets->slider, 1, 0, 1, 2);
    grid->addWidget(widgets->minLabel, 2, 0);
    grid->addWidget(widgets->maxLabel, 2, 1);
    // Hidden until SetLimitLabels supplies text, so an unused row takes no space.
    widgets->minLabel->hide();
    widgets->maxLabel->hide();
    widgets->box->setFocusProxy(widgets->slider);
    return widgets;
}
} // namespace

BSlider::BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue, int32 maxValue,
                 uint32 resizingMode, uint32 flags)
    : BSlider(frame, name, label, message, minValue, maxValue, resizingMode, flags, MakeWidgets())
{}

BSlider::BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue, int32 maxValue,
                 uint32 resizingMode, uint32 flags, Widgets* made)
    : BControl(frame, name, label, message, resizingMode, flags, made->box), widgets(made), minValue(minValue),
      maxValue(maxValue)
{
    widgets->slider->setRange(minValue, maxValue);
    // A range of 0 to 255 gives a page of 25; 0 to 5 would give 0, so it is raised to 1.
    widgets->slider->setPageStep(std::max(1, (maxValue - minValue) / PAGES_PER_RANGE));
    widgets->slider->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::StrongFocus : Qt::NoFocus);
    SetValue(minValue);
    LabelChanged();
    ShowValue();
    // Connected last, so that setting the range and the first value sends no message.
    QObject::connect(widgets->slider, &QSlider::valueChanged, widgets->slider, [this](int value) {
        // When ValueChanged moves the thumb, the signal comes back with the value already held and
        // stops here, so a change made in code does not invoke the message.
        if (value == Value())
            return;
        SetValue(value);
        Invoke();
    });
}

BSlider::~BSlider() { delete widgets; }

// A null or empty text hides its label.
void BSlider::SetLimitLabels(const char* minLabel, const char* maxLabel)
{
    widgets->minLabel->setText(ToQString(minLabel));
    widgets->maxLabel->setText(ToQString(maxLabel));
    widgets->minLabel->setVisible(minLabel && *minLabel);
    widgets->maxLabel->setVisible(maxLabel && *maxLabel);
}

void BSlider::LabelChanged() { widgets->label->setText(ToQString(Label())); }

void BSlider::ValueChanged()
{
    if (widgets->slider->value() != Value())
        widgets->slider->setValue(Value());
    ShowValue();
}

void BSlider::ShowValue() { widgets->value->setText(QString::number(Value())); }
