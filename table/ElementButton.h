// ElementButton: the push button of one element in the periodic table.
#pragma once

#include "BButton.h"
#include "ElementData.h"

class ElementButton : public BButton {
public:
    ElementButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode,
                  uint32 flags);

    // The tooltip ("Iron — Z 26, 55.847", with the name given since for 110 to 118) and
    // the accessible name and description ("Iron, atomic number 26") of the button.
    void Describe(const ElementData& element);

    // The arrows move the focus to the next button that way in the table.
    void KeyDown(const char* bytes, int32 numBytes) override;

    int32 elementNumber = 0; // atomic number Z
};
