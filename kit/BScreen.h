// BScreen: the screen the windows are shown on.
#pragma once

#include "SupportDefs.h"

class BScreen {
public:
    // Device pixels per point of the screen: 1 on a plain screen, 2 on one of twice the
    // density, 1.25 or 1.5 in between; 1 without a display.
    float PixelRatio() const;
};
