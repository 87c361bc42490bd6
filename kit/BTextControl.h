// BTextControl: a label and a one-line text field; Enter commits and invokes.
#pragma once

#include "BControl.h"

struct LabelledWidgets;

class BTextControl : public BControl {
public:
    BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
                 uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BTextControl() override;

    const char* Text() const;
    void SetText(const char* text);
    // The label takes the first divider pixels, the field the rest.
    void SetDivider(float divider);
    float Divider() const;
    void MakeFocus(bool focus = true) override;

    void FrameResized(float width, float height) override;

protected:
    void LabelChanged() override;
    void FontChanged() override;

private:
    BTextControl(BRect frame, const char* name, const char* label, const char* text, BMessage* message,
                 uint32 resizingMode, uint32 flags, LabelledWidgets* widgets);

    LabelledWidgets* widgets = nullptr; // owned; the box is the view's widget
    mutable std::string textCache;
};
