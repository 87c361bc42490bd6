// ElementButton: the push button of one element in the periodic table.
#pragma once

#include "BButton.h"

class ElementButton : public BButton {
public:
    ElementButton(BRect frame, const char* name, const char* label, BMessage* message,
                  uint32 resizingMode, uint32 flags);

    int32 elementNumber = 0;  // atomic number Z
};
