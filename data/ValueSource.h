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

// The source of one value of a record of Property, e.g. "Blue Obelisk Data Repository 10
// (bodr)"; for a radioactive element it names the isotope the value belongs to. Never null;
// a record that is not an element of the table gives "source not recorded".
const char* ValueSource(const ElementData& element, ElementField field);

// Generated with Property from the CSV's source columns: each text once, and per record and
// field the index of its text. Read them through ValueSource.
extern const int VALUE_SOURCE_TEXT_COUNT;
extern const char* const VALUE_SOURCE_TEXTS[];
extern const uint8_t VALUE_SOURCE_INDEX[ELEMENT_COUNT][ELEMENT_FIELD_COUNT];
