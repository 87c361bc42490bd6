// The property table of the graph.
#include "PropertyTable.h"

#include "Density.h"

#define FIELD(name) [](const ElementData& e) { return double(e.name); }
constexpr bool SEPARATOR_FOLLOWS = true;

// In the order of PlotPropertyIndex.
const PlotProperty PROPERTY_TABLE[PROPERTY_COUNT] = {
    {"Discovery date", "Discovery date", FIELD(discoveryYear), "discovery-date", "", SEPARATOR_FOLLOWS},
    {"Atomic mass", "Atomic mass (uma)", FIELD(atomicMass), "atomic-mass", "uma"},
    {"Atomic volume", "Atomic volume (A)", FIELD(atomicVolume), "atomic-volume", "A"},
    {"Atomic radius", "Atomic radius (A)", FIELD(atomicRadius), "atomic-radius", "A"},
    {"Covalent radius", "Atomic covalent radius (A)", FIELD(covalentRadius), "covalent-radius", "A"},
    {"1st Ionization energy", "1st Ionization energy (eV)", FIELD(ionizationEnergy), "ionization-energy", "eV",
     SEPARATOR_FOLLOWS},
    // Gases are held in g/l; the plot puts every element in g/ccm.
    {"Density", "Density (g/ccm)", DensityInGramsPerCcm, "density", "g/ccm"},
    {"Melting point", "Melting point (K)", FIELD(meltingPoint), "melting-point", "K"},
    {"Boiling point", "Boiling point (K)", FIELD(boilingPoint), "boiling-point", "K"},
    {"Electrical conductivity", "Electrical conductivity (10#u6#d/Ohm cm)", FIELD(electricalConductivity),
     "electrical-conductivity", "10^6/Ohm cm"},
    {"Thermal conductivity", "Thermal conductivity (W/cmK)", FIELD(thermalConductivity), "thermal-conductivity",
     "W/cmK"},
    {"Specific heat", "Specific heat (J/gK)", FIELD(specificHeat), "specific-heat", "J/gK", SEPARATOR_FOLLOWS},
    {"Lattice spacing", "Lattice spacing (A)", FIELD(latticeSpacing), "lattice-spacing", "A"},
    {"c/a ratio", "c/a ratio", FIELD(latticeCA), "c-a-ratio", ""},
    {"b/a ratio", "b/a ratio", FIELD(latticeBA), "b-a-ratio", "", SEPARATOR_FOLLOWS},
    {"neutron coherent scatter. length", "Neutron coherent scattering length (10#u-12#dcm)",
     FIELD(coherentScatteringLength), "coherent-scattering-length", "10^-12 cm"},
    {"incoherent section", "Incoherent cross-section (barn)", FIELD(incoherentCrossSection), "incoherent-cross-section",
     "barn"},
    {"absorption @1.8A", "Absorption @1.8A (barn)", FIELD(absorptionCrossSection), "absorption-cross-section", "barn",
     SEPARATOR_FOLLOWS},
    {"electronegativity (Allred)", "Electronegativity (Allred)", FIELD(electronegativityAllred),
     "electronegativity-allred", ""},
    {"electronegativity (Pauling)", "Electronegativity (Pauling)", FIELD(electronegativityPauling),
     "electronegativity-pauling", ""},
    {"electronegativity (Pearson)", "Electronegativity (Pearson)", FIELD(electronegativityPearson),
     "electronegativity-pearson", ""},
};
