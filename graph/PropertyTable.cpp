// The property table of the graph.
#include "PropertyTable.h"

#include "Density.h"
#include "Translation.h"

// Fills the table that ties each plottable property to its labels, its value function, its key and
// unit, and the element field behind it. Other code picks a row by position, as
// PROPERTY_TABLE[plot.property], so the rows must stay in the order of PlotPropertyIndex: DENSITY
// is 6, and the seventh row is the density. FIELD writes a value function as a lambda without
// captures, which converts to the plain function pointer the row holds; a missing value passes
// through it as the marker stored in the field. Density alone has a function of its own, because
// its stored unit differs between elements.
#define FIELD(name) [](const ElementData& e) { return double(e.name); }
// Names for the bare true and false that would otherwise stand among the strings of a row. The
// flag belongs to the last row of a group, so the 21 rows fall into groups of 1, 5, 6, 3, 3 and 3.
// When a row is added or moved at the end of a group, the flag has to move with it, or the menu
// splits in the wrong place.
constexpr bool SEPARATOR_FOLLOWS = true;
// Written out although false is the member's default, because rows are filled by position and the
// element field comes after the flag. The last row has it too, since no group follows there. A row
// left out at the end would still compile, with null labels and a null value function, so a new
// PlotPropertyIndex entry needs its row here.
constexpr bool NO_SEPARATOR = false;
using F = ElementField;

// In the order of PlotPropertyIndex.
const PlotProperty PROPERTY_TABLE[PROPERTY_COUNT] = {
    {TRANSLATE_MARK("PropertyTable", "Discovery date"), TRANSLATE_MARK("PropertyTable", "Discovery date"),
     FIELD(discoveryYear), "discovery-date", "", SEPARATOR_FOLLOWS, F::DiscoveryYear},
    {TRANSLATE_MARK("PropertyTable", "Atomic mass"), TRANSLATE_MARK("PropertyTable", "Atomic mass (uma)"),
     FIELD(atomicMass), "atomic-mass", "g/gmol", NO_SEPARATOR, F::AtomicMass},
    {TRANSLATE_MARK("PropertyTable", "Atomic volume"), TRANSLATE_MARK("PropertyTable", "Atomic volume (cm#u3#d/gmol)"),
     FIELD(atomicVolume), "atomic-volume", "cm3/gmol", NO_SEPARATOR, F::AtomicVolume},
    {TRANSLATE_MARK("PropertyTable", "Atomic radius"), TRANSLATE_MARK("PropertyTable", "Atomic radius (A)"),
     FIELD(atomicRadius), "atomic-radius", "A", NO_SEPARATOR, F::AtomicRadius},
    {TRANSLATE_MARK("PropertyTable", "Covalent radius"), TRANSLATE_MARK("PropertyTable", "Atomic covalent radius (A)"),
     FIELD(covalentRadius), "covalent-radius", "A", NO_SEPARATOR, F::CovalentRadius},
    {TRANSLATE_MARK("PropertyTable", "1st Ionization energy"),
     TRANSLATE_MARK("PropertyTable", "1st Ionization energy (eV)"), FIELD(ionizationEnergy), "ionization-energy", "eV",
     SEPARATOR_FOLLOWS, F::IonizationEnergy},
    // Gases are held in g/l; the plot puts every element in g/ccm.
    {TRANSLATE_MARK("PropertyTable", "Density"), TRANSLATE_MARK("PropertyTable", "Density (g/ccm)"),
     DensityInGramsPerCcm, "density", "g/ccm", NO_SEPARATOR, F::Density},
    {TRANSLATE_MARK("PropertyTable", "Melting point"), TRANSLATE_MARK("PropertyTable", "Melting point (K)"),
     FIELD(meltingPoint), "melting-point", "K", NO_SEPARATOR, F::MeltingPoint},
    {TRANSLATE_MARK("PropertyTable", "Boiling point"), TRANSLATE_MARK("PropertyTable", "Boiling point (K)"),
     FIELD(boilingPoint), "boiling-point", "K", NO_SEPARATOR, F::BoilingPoint},
    {TRANSLATE_MARK("PropertyTable", "Electrical conductivity"),
     TRANSLATE_MARK("PropertyTable", "Electrical conductivity (10#u6#d/Ohm cm)"), FIELD(electricalConductivity),
     "electrical-conductivity", "10^6/(Ohm.cm)", NO_SEPARATOR, F::ElectricalConductivity},
    {TRANSLATE_MARK("PropertyTable", "Thermal conductivity"),
     TRANSLATE_MARK("PropertyTable", "Thermal conductivity (W/cmK)"), FIELD(thermalConductivity),
     "thermal-conductivity", "W/(cm.K)", NO_SEPARATOR, F::ThermalConductivity},
    {TRANSLATE_MARK("PropertyTable", "Specific heat"), TRANSLATE_MARK("PropertyTable", "Specific heat (J/gK)"),
     FIELD(specificHeat), "specific-heat", "J/(g.K)", SEPARATOR_FOLLOWS, F::SpecificHeat},
    {TRANSLATE_MARK("PropertyTable", "Lattice spacing"), TRANSLATE_MARK("PropertyTable", "Lattice spacing (A)"),
     FIELD(latticeSpacing), "lattice-spacing", "A", NO_SEPARATOR, F::LatticeSpacing},
    {TRANSLATE_MARK("PropertyTable", "c/a ratio"), TRANSLATE_MARK("PropertyTable", "c/a ratio"), FIELD(latticeCA),
     "c-a-ratio", "", NO_SEPARATOR, F::LatticeCA},
    {TRANSLATE_MARK("PropertyTable", "b/a ratio"), TRANSLATE_MARK("PropertyTable", "b/a ratio"), FIELD(latticeBA),
     "b-a-ratio", "", SEPARATOR_FOLLOWS, F::LatticeBA},
    {TRANSLATE_MARK("PropertyTable", "neutron coherent scatter. length"),
     TRANSLATE_MARK("PropertyTable", "Neutron coherent scattering length (10#u-12#dcm)"),
     FIELD(coherentScatteringLength), "coherent-scattering-length", "10^-12 cm", NO_SEPARATOR,
     F::CoherentScatteringLength},
    {TRANSLATE_MARK("PropertyTable", "incoherent section"),
     TRANSLATE_MARK("PropertyTable", "Incoherent cross-section (barn)"), FIELD(incoherentCrossSection),
     "incoherent-cross-section", "barn", NO_SEPARATOR, F::IncoherentCrossSection},
    {TRANSLATE_MARK("PropertyTable", "absorption @1.8A"), TRANSLATE_MARK("PropertyTable", "Absorption @1.8A (barn)"),
     FIELD(absorptionCrossSection), "absorption-cross-section", "barn", SEPARATOR_FOLLOWS, F::AbsorptionCrossSection},
    {TRANSLATE_MARK("PropertyTable", "electronegativity (Allred)"),
     TRANSLATE_MARK("PropertyTable", "Electronegativity (Allred)"), FIELD(electronegativityAllred),
     "electronegativity-allred", "", NO_SEPARATOR, F::ElectronegativityAllred},
    {TRANSLATE_MARK("PropertyTable", "electronegativity (Pauling)"),
     TRANSLATE_MARK("PropertyTable", "Electronegativity (Pauling)"), FIELD(electronegativityPauling),
     "electronegativity-pauling", "", NO_SEPARATOR, F::ElectronegativityPauling},
    {TRANSLATE_MARK("PropertyTable", "electronegativity (Pearson)"),
     TRANSLATE_MARK("PropertyTable", "Electronegativity (Pearson)"), FIELD(electronegativityPearson),
     "electronegativity-pearson", "eV", NO_SEPARATOR, F::ElectronegativityPearson},
};
