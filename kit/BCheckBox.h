// BCheckBox: a labelled box that toggles its value and invokes its message.
#pragma once

#include "BControl.h"

class BCheckBox : public BControl {
public:
    BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BCheckBox() override;

protected:
    void LabelChanged() override;
    void ValueChanged() override;
};
