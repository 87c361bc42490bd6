// A window of plain Qt widgets with the content of an info window, the yardstick of what the
// kit costs per window; and the clock both are timed with. Built by bench/info; it lives here
// because Qt stays inside kit/.
#pragma once

#include "Rect.h"

#include <chrono>
#include <string>
#include <vector>

class BWindow;

namespace KitTesting {

struct PlainWindowContent {
    struct Text {
        BRect frame; // in the window
        std::string text;
    };
    std::vector<Text> labels;
    Text button;
    BRect list;
    // Rows of a two-column outline list: a heading has level 0 and no value.
    struct Row {
        int level = 0;
        std::string label;
        std::string value;
    };
    std::vector<Row> rows;
};

using Clock = std::chrono::steady_clock;

// Builds the plain window at frame (content area on the screen), shows it and returns once
// it is painted on the screen, in milliseconds since start. The window stays open until
// ClosePlainWindow.
double OpenPlainWindow(const PlainWindowContent& content, BRect frame, Clock::time_point start);
void ClosePlainWindow();

// Shows the kit window and returns once it is painted on the screen, in milliseconds since
// start.
double ShowUntilPainted(BWindow* window, Clock::time_point start);

} // namespace KitTesting
