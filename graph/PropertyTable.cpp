// The property table of the graph.
#include "PropertyTable.h"

#define FIELD(name) [](const ElementData& e) { return double(e.name); }
constexpr bool SEPARATOR_FOLLOWS = true;

// In the order of PlotPropertyIndex.
const PlotProperty PROPERTY_TABLE[PROPERTY_COUNT] = {
    {"Discovery date", "Discovery date", FIELD(discoveryYear), SEPARATOR_FOLLOWS},
    {"Atomic mass", "Atomic mass (uma)", FIELD(atomicMass)},
    {"Atomic volume", "Atomic volume (A)", FIELD(atomicVolume)},
    {"Atomic radius", "Atomic radius (A)", FIELD(atomicRadius)},
    {"Covalent radius", "Atomic covalent radius (A)", FIELD(covalentRadius)},
    {"1st Ionization energy", "1st Ionization energy (eV)", FIELD(ionizationEnergy), SEPARATOR_FOLLOWS},
    {"Density", "Density (g/ccm)", FIELD(density)},
    {"Melting point", "Melting point (K)", FIELD(meltingPoint)},
    {"Boiling point", "Boiling point (K)", FIELD(boilingPoint)},
    {"Electrical conductivity", "Electrical conductivity (10#u6#d/Ohm cm)", FIELD(electricalConductivity)},
    {"Thermal conductivity", "Thermal conductivity (W/cmK)", FIELD(thermalConductivity)},
    {"Specific heat", "Specific heat (J/gK)", FIELD(specificHeat), SEPARATOR_FOLLOWS},
    {"Lattice spacing", "Lattice spacing (A)", FIELD(latticeSpacing)},
    {"c/a ratio", "c/a ratio", FIELD(latticeCA)},
    {"b/a ratio", "b/a ratio", FIELD(latticeBA), SEPARATOR_FOLLOWS},
    {"neutron coherent scatter. length", "Neutron coherent scattering length (10#u-12#dcm)",
     FIELD(coherentScatteringLength)},
    {"incoherent section", "Incoherent cross-section (barn)", FIELD(incoherentCrossSection)},
    {"absorption @1.8A", "Absorption @1.8A (barn)", FIELD(absorptionCrossSection), SEPARATOR_FOLLOWS},
    {"electronegativity (Allred)", "Electronegativity (Allred)", FIELD(electronegativityAllred)},
    {"electronegativity (Pauling)", "Electronegativity (Pauling)", FIELD(electronegativityPauling)},
    {"electronegativity (Pearson)", "Electronegativity (Pearson)", FIELD(electronegativityPearson)},
};
