// BAlert: a modal message box with up to three buttons, run through one replaceable seam.
#pragma once

#include "AlertSeam.h"

class BAlert {
public:
    BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
           const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL, alert_type type = B_INFO_ALERT);

    // Shows the alert, waits until a button is pressed, deletes the alert and returns the
    // button's index. The calling looper waits meanwhile: its window takes no input and its
    // messages stay queued until the answer. Other windows keep working. The text is plain
    // text; Escape and the close box answer "Cancel" where the alert has it.
    int32 Go();

    const AlertRecord& Record() const { return record; }

private:
    ~BAlert() = default;
    AlertRecord record;
};

// Shows an untitled info alert with the single button "OK", the form of the program's
// refusals, and waits until it is dismissed.
void ShowInfoAlert(const char* text);
