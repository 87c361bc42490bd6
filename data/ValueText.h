// ValueText: a measured value of an element as the info window shows it, with its unit.
#pragma once

#include "ElementData.h"
#include "ValueSource.h"

#include <string>

// The text of a number field ("7.1 cm3/gmol", "0.0899 g/l", "n/a" when missing); plain "%g"
// for a field the info window does not list (discovery year, lattice ratios); "" for a field
// that is not a number.
std::string ValueText(const ElementData& element, ElementField field);
