// MapColors: the colours of the periodic map. Values take a perceptually uniform sequential
// map (viridis); classes a qualitative set told apart under the common colour-vision
// deficiencies (Okabe and Ito's eight colours). Text takes black or white, whichever stands
// out more.
#pragma once

#include "InterfaceDefs.h"

// The sequential map at t from 0 (dark violet) to 1 (yellow); t is clamped.
rgb_color Viridis(double t);

// The qualitative set: black, orange, sky blue, bluish green, yellow, blue, vermilion,
// reddish purple.
inline constexpr int32 QUALITATIVE_COUNT = 8;
rgb_color Qualitative(int32 index);

// The colour of a cell without a value, under its hatching, and of the hatching.
inline constexpr rgb_color NO_VALUE_FILL = {224, 224, 224, 255};
inline constexpr rgb_color NO_VALUE_HATCH = {176, 176, 176, 255};

// WCAG's relative luminance (0 black to 1 white) and the contrast ratio of two colours.
double RelativeLuminance(rgb_color color);
double ContrastRatio(rgb_color a, rgb_color b);
// Black or white, whichever has the higher contrast on background: always at least 4.5 : 1.
rgb_color TextColorOn(rgb_color background);
