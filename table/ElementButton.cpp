// ElementButton: a plain push button that knows its element.
#include "ElementButton.h"

ElementButton::ElementButton(BRect frame, const char* name, const char* label, BMessage* message,
                             uint32 resizingMode, uint32 flags)
    : BButton(frame, name, label, message, resizingMode, flags)
{
}
