// MapModel: everything a periodic map shows, worked out from its MapChart: each cell's colour,
// text and description, and the legend. Plain data, drawn by DrawMap and read by the window.
#pragma once

#include "InterfaceDefs.h"
#include "MapChart.h"
#include "Rect.h"

#include <string>
#include <vector>

struct MapCell {
    int32 z = 0;
    BRect frame;             // in map units
    rgb_color fill = {};     // background
    rgb_color ink = {};      // text, black or white for contrast with fill
    bool hatched = false;    // no value on this map: missing, or on a log scale <= 0
    bool sublimes = false;   // marked in a corner on the state map
    double value = 0;        // the property's value, MISSING_VALUE when none
    int32 classIndex = -1;   // family, block or state; -1 on a property map
    std::string valueText;   // short, for the cell; empty when nothing is shown
    std::string description; // the element, its value or class and unit, in words
};

struct MapLegendEntry {
    std::string name;
    rgb_color color = {};
    int32 count = 0;
    bool hatched = false;
    bool sublimesMark = false;
};

struct MapModel {
    MapChart chart;
    MapCell cells[ELEMENT_COUNT]; // element z at index z - 1
    std::string heading;          // the legend's title: the class kind, or the axis label
    // Property maps: the colour bar's range (log10 of the values on a log scale).
    double scaleFrom = 0;
    double scaleTo = 1;
    // Class maps: one entry per class with its count; property maps: the entries under the
    // bar for cells without a value and, on a log scale, values <= 0.
    std::vector<MapLegendEntry> entries;
};

// The size of the map in map units (the table window's pixels).
inline constexpr float MAP_WIDTH = 651;
inline constexpr float MAP_HEIGHT = 350;

// Fills model from the MapChart; the model's texts keep their memory from one call to the next.
void BuildMap(const MapChart& chart, MapModel& model);
// The shown value or class of each element as a table: header "Z,Symbol,Name,<shown>,Unit,Class",
// one row per element. CSV (RFC 4180, CRLF) with separator ',', else tab-separated lines.
std::string MapTable(const MapModel& model, char separator);
// The number as the cell shows it, in at most six characters.
std::string ShortNumber(double value);
