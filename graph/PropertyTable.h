// The 21 plottable properties: menu label, Y-axis label, the element field behind each, its
// short key and unit.
#pragma once

#include "ElementData.h"

struct PlotProperty {
    const char* menuLabel;
    const char* axisLabel;
    // The field as a double; MISSING_VALUE when the element has no value.
    double (*value)(const ElementData& element);
    // The short name the command line takes ("melting-point"), and the unit of the values as
    // the axis label gives it ("" for a plain number), for data export.
    const char* key;
    const char* unit;
};

constexpr int PROPERTY_COUNT = 21;
extern const PlotProperty PROPERTY_TABLE[PROPERTY_COUNT];
