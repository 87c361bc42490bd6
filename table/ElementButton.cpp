// ElementButton: a plain push button that knows its element, its place in the table and how
// to describe it.
#include "ElementButton.h"

#include "ElementsTableWindow.h"
#include "NewNames.h"
#include "Translation.h"

#include <cstdio>
#include <string>

namespace {
// Builds the tooltip in one or two lines; the second appears only for an element that FindNewName
// knows by a later name.
std::string ToolTipText(const ElementData& element)
{
    // Stands in for the number when the element's mass is MISSING_VALUE.
    std::string mass = Translate("ElementButton", "n/a");
    if (element.atomicMass != MISSING_VALUE) {
        char number[32];
        // %g keeps six significant digits and drops trailing zeros, so 55.847 stays "55.847" and
        // 12.0 becomes "12".
        std::snprintf(number, sizeof number, "%g", double(element.atomicMass));
        mass = number;
    }
    std::string text = FormatText(Translate("ElementButton", "%1 \u2014 Z %2, %3"),
                                  {element.name, std::to_string(element.atomicNumber), mass});
    if (const NewName* renamed = FindNewName(element.atomicNumber)) {
        text += "\n";
        text += FormatText(Translate("ElementButton", "%1, now %2 (%3)"),
                           {renamed->systematicName, renamed->name, renamed->symbol});
    }
    return text;
}
} // namespace

ElementButton::ElementButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
                             uint32 flags)
    : BButton(frame, name, label, message, resizingMode, flags)
{}

void ElementButton::Describe(const ElementData& element)
{
    SetToolTip(ToolTipText(element).c_str());
    SetAccessibleName(element.name);
    // The symbol that the search asks for, beside the name the button is read by.
    const std::string description = FormatText(Translate("ElementButton", "%1, atomic number %2"),
                                               {element.symbol, std::to_string(element.atomicNumber)});
    SetAccessibleDescription(description.c_str());
}

// Takes a lone arrow byte and hands every other key to BButton, which keeps its own keyboard
// handling.
void ElementButton::KeyDown(const char* bytes, int32 numBytes)
{
    struct Step {
        char key;
        int32 rows;
        int32 columns;
    };
    // Rows count downwards and columns to the right, so up is row -1 and left is column -1.
    static constexpr Step STEPS[] = {
        {B_LEFT_ARROW, 0, -1}, {B_RIGHT_ARROW, 0, 1}, {B_UP_ARROW, -1, 0}, {B_DOWN_ARROW, 1, 0}};
    // Null when the button sits in no window or in one of another type; the arrows then go to
    // BButton too.
    auto* table = dynamic_cast<ElementsTableWindow*>(Window());
    if (numBytes == 1 && table != nullptr) {
        for (const Step& step : STEPS) {
            if (bytes[0] != step.key)
                continue;
            // With nothing that way the focus stays here.
            if (const int32 z = ElementsTableWindow::Neighbour(elementNumber, step.rows, step.columns))
                table->ButtonOf(z)->MakeFocus(true);
            // An arrow counts as handled even when Neighbour gives 0, so BButton doesn't see it.
            return;
        }
    }
    BButton::KeyDown(bytes, numBytes);
}
