// The density of an element in one unit: the table holds gases in g/l, the others in g/ccm.
#pragma once

#include "ElementData.h"

// True for the elements that are gases under normal conditions; their density is held in g/l.
bool HasGasDensity(const ElementData& element);
// The density in g/ccm whatever unit the table holds it in; MISSING_VALUE when missing.
double DensityInGramsPerCcm(const ElementData& element);
