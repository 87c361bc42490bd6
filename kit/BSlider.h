// BSlider: a labelled bar with a thumb that chooses a value in a range and shows it.
#pragma once

#include "BControl.h"

class BSlider : public BControl {
public:
    // The message is invoked whenever the user moves the thumb to a new value.
    BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue, int32 maxValue,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BSlider() override;

    // Texts under the two ends of the bar.
    void SetLimitLabels(const char* minLabel, const char* maxLabel);

    struct Widgets;

protected:
    void LabelChanged() override;
    void ValueChanged() override;

private:
    BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue, int32 maxValue,
            uint32 resizingMode, uint32 flags, Widgets* widgets);
    void ShowValue();

    Widgets* widgets = nullptr;
    int32 minValue = 0;
    int32 maxValue = 0;
};
