// BAlert: a modal message box with up to three buttons, run through one replaceable seam.
#pragma once

#include "AlertSeam.h"

class BAlert {
public:
    BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
           const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL,
           alert_type type = B_INFO_ALERT);

    // Shows the alert, waits until a button is pressed, deletes the alert and returns the
    // button's index. Only the alert is modal: other windows keep working meanwhile.
    int32 Go();

    const AlertRecord& Record() const { return record; }

private:
    ~BAlert() = default;
    AlertRecord record;
};

// Shows an untitled info alert with the single button "OK", the form of the program's
// refusals, and waits until it is dismissed.
void ShowInfoAlert(const char* text);
