// The one seam every alert goes through: what an alert shows, and who shows it. Plain C++,
// so the plotting core can raise alerts without linking the toolkit.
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

// Replaces the runner of every later alert; an empty runner restores the toolkit's own.
// Returns the runner that was in force.
AlertRunner SetAlertRunner(AlertRunner runner);
// The runner that SetAlertRunner put in force; empty when the toolkit's own shows alerts.
const AlertRunner& CurrentAlertRunner();

// Installs the toolkit's own way of showing an alert; the kit does so when the application
// object is made. Returns the one installed before.
AlertRunner SetToolkitAlertRunner(AlertRunner runner);

// Shows the alert with the runner in force, else the toolkit's; without a toolkit it is
// written to stderr and answered with button 0. Returns the pressed button's index.
int32 RunAlert(const AlertRecord& record);
