// The property table of the graph.
#include "PropertyTable.h"

#include "Density.h"

#define FIELD(name) [](const ElementData& e) { return double(e.name); }
constexpr bool SEPARATOR_FOLLOWS = true;
constexpr bool NO_SEPARATOR = false;
using F = ElementField;

// In the order of PlotPropertyIndex.
const PlotProperty PROPERTY_TABLE[PROPERTY_COUNT] = {
    {"Discovery date", "Discovery date", FIELD(discoveryYear), "discovery-date", "", SEPARATOR_FOLLOWS,
     F::DiscoveryYear},
    {"Atomic mass", "Atomic mass (uma)", FIELD(atomicMass), "atomic-mass", "g/gmol", NO_SEPARATOR, F::AtomicMass},
    {"Atomic volume", "Atomic volume (cm#u3#d/gmol)", FIELD(atomicVolume), "atomic-volume", "cm3/gmol", NO_SEPARATOR,
     F::AtomicVolume},
    {"Atomic radius", "Atomic radius (A)", FIELD(atomicRadius), "atomic-radius", "A", NO_SEPARATOR, F::AtomicRadius},
    {"Covalent radius", "Atomic covalent radius (A)", FIELD(covalentRadius), "covalent-radius", "A", NO_SEPARATOR,
     F::CovalentRadius},
    {"1st Ionization energy", "1st Ionization energy (eV)", FIELD(ionizationEnergy), "ionization-energy", "eV",
     SEPARATOR_FOLLOWS, F::IonizationEnergy},
    // Gases are held in g/l; the plot puts every element in g/ccm.
    {"Density", "Density (g/ccm)", DensityInGramsPerCcm, "density", "g/ccm", NO_SEPARATOR, F::Density},
    {"Melting point", "Melting point (K)", FIELD(meltingPoint), "melting-point", "K", NO_SEPARATOR, F::MeltingPoint},
    {"Boiling point", "Boiling point (K)", FIELD(boilingPoint), "boiling-point", "K", NO_SEPARATOR, F::BoilingPoint},
    {"Electrical conductivity", "Electrical conductivity (10#u6#d/Ohm cm)", FIELD(electricalConductivity),
     "electrical-conductivity", "10^6/(Ohm.cm)", NO_SEPARATOR, F::ElectricalConductivity},
    {"Thermal conductivity", "Thermal conductivity (W/cmK)", FIELD(thermalConductivity), "thermal-conductivity",
     "W/(cm.K)", NO_SEPARATOR, F::ThermalConductivity},
    {"Specific heat", "Specific heat (J/gK)", FIELD(specificHeat), "specific-heat", "J/(g.K)", SEPARATOR_FOLLOWS,
     F::SpecificHeat},
    {"Lattice spacing", "Lattice spacing (A)", FIELD(latticeSpacing), "lattice-spacing", "A", NO_SEPARATOR,
     F::LatticeSpacing},
    {"c/a ratio", "c/a ratio", FIELD(latticeCA), "c-a-ratio", "", NO_SEPARATOR, F::LatticeCA},
    {"b/a ratio", "b/a ratio", FIELD(latticeBA), "b-a-ratio", "", SEPARATOR_FOLLOWS, F::LatticeBA},
    {"neutron coherent scatter. length", "Neutron coherent scattering length (10#u-12#dcm)",
     FIELD(coherentScatteringLength), "coherent-scattering-length", "10^-12 cm", NO_SEPARATOR,
     F::CoherentScatteringLength},
    {"incoherent section", "Incoherent cross-section (barn)", FIELD(incoherentCrossSection), "incoherent-cross-section",
     "barn", NO_SEPARATOR, F::IncoherentCrossSection},
    {"absorption @1.8A", "Absorption @1.8A (barn)", FIELD(absorptionCrossSection), "absorption-cross-section", "barn",
     SEPARATOR_FOLLOWS, F::AbsorptionCrossSection},
    {"electronegativity (Allred)", "Electronegativity (Allred)", FIELD(electronegativityAllred),
     "electronegativity-allred", "", NO_SEPARATOR, F::ElectronegativityAllred},
    {"electronegativity (Pauling)", "Electronegativity (Pauling)", FIELD(electronegativityPauling),
     "electronegativity-pauling", "", NO_SEPARATOR, F::ElectronegativityPauling},
    {"electronegativity (Pearson)", "Electronegativity (Pearson)", FIELD(electronegativityPearson),
     "electronegativity-pearson", "eV", NO_SEPARATOR, F::ElectronegativityPearson},
};
