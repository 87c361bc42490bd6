// The 21 plottable properties: menu label, Y-axis label and the element field behind each.
#pragma once

#include "ElementData.h"

struct PlotProperty {
    const char* menuLabel;
    const char* axisLabel;
    // The field as a double; MISSING_VALUE when the element has no value.
    double (*value)(const ElementData& element);
};

constexpr int PROPERTY_COUNT = 21;
extern const PlotProperty PROPERTY_TABLE[PROPERTY_COUNT];
