// BControl: a view that holds a value and a label and invokes its message.
#pragma once

#include "BInvoker.h"
#include "BView.h"

#include <string>

class BControl : public BView, public BInvoker {
public:
    ~BControl() override;

    virtual void SetLabel(const char* label);
    const char* Label() const { return label.c_str(); }
    virtual void SetValue(int32 value);
    int32 Value() const { return value; }
    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

protected:
    BControl(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags,
             QWidget* widget);
    // Without a target the message goes to the control's window.
    BHandler* DefaultTarget() const override;
    // Shows the label and value in the widget.
    virtual void LabelChanged() {}
    virtual void ValueChanged() {}

private:
    std::string label;
    int32 value = 0;
    bool enabled = true;
};
