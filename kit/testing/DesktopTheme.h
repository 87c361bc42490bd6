// Test support: a desktop theme put in force as a platform theme sets one, and what the
// windows then show, read off their pixels and fonts. For tests and tools only.
#pragma once

#include "BView.h"

#include <memory>
#include <string>
#include <vector>

class BWindow;

namespace KitTesting {

// While it lives: a dark palette (the colours of a common dark scheme of the desktop's theme
// settings) and one large general font, for the application and for every class of widget
// that a theme gives a font of its own.
class ScopedDarkTheme {
public:
    ScopedDarkTheme();
    ~ScopedDarkTheme();
    ScopedDarkTheme(const ScopedDarkTheme&) = delete;
    ScopedDarkTheme& operator=(const ScopedDarkTheme&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved;
};

// A text the window shows in a label, button or entry, and its contrast ratio (1 to 21)
// against what it stands on, read off the window's pixels as off a screenshot: the commonest
// colour where the widget draws its text is the background, the pixel that stands out most
// from it the text.
struct ShownTextContrast {
    std::string text;
    double contrast = 1;
};
std::vector<ShownTextContrast> TextContrasts(const BWindow* window);
// The same for an area of a view that paints its own texts, in the view's coordinates.
double TextContrast(const BView* view, BRect area);

// The texts of the window's labels, buttons and entries that are not drawn in their view's
// font (family, size, weight); KitTesting::ClippedTexts gives those that lack room.
std::vector<std::string> TextsNotInTheirFont(const BWindow* window);

} // namespace KitTesting
