// The 21 plottable properties: menu label, Y-axis label, the element field behind each, its
// short key and unit.
#pragma once

#include "ElementData.h"
#include "OrvanelMessages.h"
#include "ValueSource.h"

// The properties in menu order; property n is chosen by the code MSG_PLOT_PROPERTY_BASE + n.
enum PlotPropertyIndex : int32 {
    DISCOVERY_DATE,
    ATOMIC_MASS,
    ATOMIC_VOLUME,
    ATOMIC_RADIUS,
    COVALENT_RADIUS,
    IONIZATION_ENERGY,
    DENSITY,
    MELTING_POINT,
    BOILING_POINT,
    ELECTRICAL_CONDUCTIVITY,
    THERMAL_CONDUCTIVITY,
    SPECIFIC_HEAT,
    LATTICE_SPACING,
    LATTICE_CA_RATIO,
    LATTICE_BA_RATIO,
    COHERENT_SCATTERING_LENGTH,
    INCOHERENT_CROSS_SECTION,
    ABSORPTION_CROSS_SECTION,
    ELECTRONEGATIVITY_ALLRED,
    ELECTRONEGATIVITY_PAULING,
    ELECTRONEGATIVITY_PEARSON,
    PROPERTY_COUNT
};

// The labels are as written; Translate with the context "PropertyTable" gives them in the
// user's language.
struct PlotProperty {
    const char* menuLabel = nullptr;
    const char* axisLabel = nullptr;
    // The field as a double; MISSING_VALUE when the element has no value.
    double (*value)(const ElementData& element) = nullptr;
    // The short name the command line takes ("melting-point"), and the unit of the values as
    // plotted, spelt as the info window spells it ("" for a plain number), for data export.
    const char* key = nullptr;
    const char* unit = nullptr;
    // The menu puts a separator after this item, closing a group of related properties.
    bool separatorFollows = false;
    // The element field behind the values: the info window's text of it is the readout's.
    ElementField field = ElementField::AtomicNumber;
};

extern const PlotProperty PROPERTY_TABLE[PROPERTY_COUNT];

// The message code that chooses property n.
constexpr uint32 PropertyCode(PlotPropertyIndex n) { return MSG_PLOT_PROPERTY_BASE + uint32(n); }
// The property a code chooses, or -1 for any other code.
constexpr int32 PropertyIndexOf(uint32 code)
{
    const int64 n = int64(code) - int64(MSG_PLOT_PROPERTY_BASE);
    return n >= 0 && n < PROPERTY_COUNT ? int32(n) : -1;
}
