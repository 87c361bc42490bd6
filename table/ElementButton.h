// ElementButton: the push button of one element in the periodic table.
#pragma once

#include "BButton.h"
#include "ElementData.h"

#include <string>

class ElementButton : public BButton {
public:
    ElementButton(BRect frame, const char* name, const char* label, BMessage* message,
                  uint32 resizingMode, uint32 flags);

    // The tooltip and the accessible name and description of the element's button.
    void Describe(const ElementData& element);
    static std::string ToolTipText(const ElementData& element);

    // The arrows move the focus to the next button that way in the table.
    void KeyDown(const char* bytes, int32 numBytes) override;

    int32 elementNumber = 0;  // atomic number Z
};
