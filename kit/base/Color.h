// rgb_color: a colour of the kit, in plain C++ for the plotting core and its devices.
#pragma once

#include "SupportDefs.h"

struct rgb_color {
    uint8 red = 0;
    uint8 green = 0;
    uint8 blue = 0;
    uint8 alpha = 255;
    // Equal when red, green and blue are: alpha is left out, as the copy drawing mode ignores
    // it (the plot's colours are given with alpha 0 and drawn opaque).
    constexpr bool operator==(const rgb_color& o) const { return red == o.red && green == o.green && blue == o.blue; }
};

constexpr rgb_color MakeColor(uint8 r, uint8 g, uint8 b, uint8 a = 255) { return {r, g, b, a}; }
