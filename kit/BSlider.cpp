// BSlider over a QSlider, with the label and the value above it and the limit labels below.
#include "BSlider.h"

#include "KitPrivate.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>

#include <algorithm>


struct BSlider::Parts {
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

BSlider::Parts* MakeParts()
{
    auto* parts = new BSlider::Parts;
    parts->box = new QWidget;
    auto* grid = new QGridLayout(parts->box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    parts->label = new QLabel;
    parts->value = new QLabel;
    parts->value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    parts->slider = new QSlider(Qt::Horizontal);
    parts->minLabel = new QLabel;
    parts->maxLabel = new QLabel;
    parts->maxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(parts->label, 0, 0);
    grid->addWidget(parts->value, 0, 1);
    grid->addWidget(parts->slider, 1, 0, 1, 2);
    grid->addWidget(parts->minLabel, 2, 0);
    grid->addWidget(parts->maxLabel, 2, 1);
    parts->minLabel->hide();
    parts->maxLabel->hide();
    parts->box->setFocusProxy(parts->slider);
    return parts;
}
} // namespace

BSlider::BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue,
                 int32 maxValue, uint32 resizingMode, uint32 flags)
    : BSlider(frame, name, label, message, minValue, maxValue, resizingMode, flags, MakeParts())
{
}

BSlider::BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue,
                 int32 maxValue, uint32 resizingMode, uint32 flags, Parts* made)
    : BControl(frame, name, label, message, resizingMode, flags, made->box), parts(made),
      minValue(minValue), maxValue(maxValue)
{
    parts->slider->setRange(minValue, maxValue);
    parts->slider->setPageStep(std::max(1, (maxValue - minValue) / PAGES_PER_RANGE));
    parts->slider->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::StrongFocus : Qt::NoFocus);
    SetValue(minValue);
    LabelChanged();
    ShowValue();
    QObject::connect(parts->slider, &QSlider::valueChanged, parts->slider, [this](int value) {
        if (value == Value())
            return;
        SetValue(value);
        Invoke();
    });
}

BSlider::~BSlider() { delete parts; }

void BSlider::GetLimits(int32* minimum, int32* maximum) const
{
    if (minimum)
        *minimum = minValue;
    if (maximum)
        *maximum = maxValue;
}

void BSlider::SetLimitLabels(const char* minLabel, const char* maxLabel)
{
    parts->minLabel->setText(ToQString(minLabel));
    parts->maxLabel->setText(ToQString(maxLabel));
    parts->minLabel->setVisible(minLabel && *minLabel);
    parts->maxLabel->setVisible(maxLabel && *maxLabel);
}

void BSlider::LabelChanged() { parts->label->setText(ToQString(Label())); }

void BSlider::ValueChanged()
{
    if (parts->slider->value() != Value())
        parts->slider->setValue(Value());
    ShowValue();
}

void BSlider::ShowValue() { parts->value->setText(QString::number(Value())); }
