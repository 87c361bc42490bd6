// ValueSource: where each value of the element table comes from, in words a user understands.
#pragma once

#include "ElementData.h"

#include <cstdint>

// The fields of ElementData, in their order.
enum class ElementField : uint8_t {
    AtomicNumber,
    MassNumber,
    Symbol,
    Name,
    GermanName,
    Category,
    DiscoveryYear,
    AggregateState,
    Abundance,
    AtomicMass,
    AtomicVolume,
    AtomicRadius,
    CovalentRadius,
    IonizationEnergy,
    Density,
    BoilingPoint,
    MeltingPoint,
    ElectricalConductivity,
    ThermalConductivity,
    SpecificHeat,
    LatticeSpacing,
    LatticeType,
    LatticeCA,
    LatticeAlpha,
    LatticeBA,
    CoherentScatteringLength,
    IncoherentCrossSection,
    AbsorptionCrossSection,
    ElectronegativityAllred,
    ElectronegativityPauling,
    ElectronegativityPearson,
};
constexpr int ELEMENT_FIELD_COUNT = 31;

// What kind of value a field of a record holds.
enum class ValueKind : uint8_t {
    Measured,   // a reference's value
    Derived,    // computed from measured values by a stated rule
    Estimate,   // estimated or predicted, by a reference or by us (the source says who and how)
    UpperBound, // the true value is at most this
    LowerBound, // the true value is at least this
    Given,      // fixed with the table itself
    None,       // no value
};

// The source of one value of a record of Property, in lines: its kind and the primary
// compilation first, e.g. "measured: NIST ionization energies (Martin et al. 2003)", then
// "read from Blue Obelisk Data Repository 10 (bodr), bo:ionization (eV)" (the package, the
// field and the unit conversion), then the isotope, the standard atomic weight with its
// uncertainty, the reference that agrees with a given value, or a note. Never null; a record
// that is not an element of the table gives "source not recorded".
const char* ValueSource(const ElementData& element, ElementField field);

// The kind of one value; ValueKind::None for a record that is not an element of the table.
ValueKind ValueKindOf(const ElementData& element, ElementField field);

// "estimate", "upper bound" or "lower bound" for a value that is not a plain value, else "".
const char* ValueMark(const ElementData& element, ElementField field);

// The kind as one word or two: "measured", "derived", "estimate", "upper bound",
// "lower bound", "given record", "no value".
const char* ValueKindName(ValueKind kind);

// Generated with Property from the CSV's source columns: each text once with the kind it
// describes, and per record and field the index of its text. Read them through ValueSource.
extern const int VALUE_SOURCE_TEXT_COUNT;
extern const char* const VALUE_SOURCE_TEXTS[];
extern const ValueKind VALUE_SOURCE_KINDS[];
extern const uint16_t VALUE_SOURCE_INDEX[ELEMENT_COUNT][ELEMENT_FIELD_COUNT];
