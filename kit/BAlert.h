// BAlert: a modal message box with up to three buttons, run through one replaceable seam.
#pragma once

#include "SupportDefs.h"

#include <functional>
#include <string>
#include <vector>

enum button_width { B_WIDTH_AS_USUAL, B_WIDTH_FROM_WIDEST, B_WIDTH_FROM_LABEL };
enum alert_type { B_EMPTY_ALERT = 0, B_INFO_ALERT = 1, B_IDEA_ALERT = 2, B_WARNING_ALERT = 3, B_STOP_ALERT = 4 };

// Everything an alert shows; what the seam's runner receives.
struct AlertRecord {
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    button_width width = B_WIDTH_AS_USUAL;
    alert_type type = B_INFO_ALERT;
};

// Shows an alert and returns the index of the pressed button.
using AlertRunner = std::function<int32(const AlertRecord&)>;

// Replaces the runner of every later Go(); an empty runner restores the toolkit's own.
// Returns the runner that was in force.
AlertRunner SetAlertRunner(AlertRunner runner);

class BAlert {
public:
    BAlert(const char* title, const char* text, const char* button0, const char* button1 = nullptr,
           const char* button2 = nullptr, button_width width = B_WIDTH_AS_USUAL,
           alert_type type = B_INFO_ALERT);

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
