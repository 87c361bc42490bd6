// MapChart: what a periodic map shows and how large it is drawn, as a plain value. The window,
// "Save map...", the command line, the benchmarks and the tests all draw one.
#pragma once

#include "PropertyTable.h"

enum class MapShown : int32 { Property, Family, Block, State };

struct MapChart {
    MapShown shown = MapShown::Family;
    PlotPropertyIndex property = DENSITY; // for MapShown::Property
    bool logScale = false;                // for MapShown::Property
    double temperature = 298;             // kelvin, for MapShown::State
    double scale = 1;                     // surface pixels per map unit (a pixel of the table window)

    bool operator==(const MapChart&) const = default;
};

inline constexpr double LOWEST_MAP_TEMPERATURE = 0;
inline constexpr double HIGHEST_MAP_TEMPERATURE = 6000;
