// ValueText: "%g" and the unit, scaled in double where the table holds a multiple of the unit.
#include "ValueText.h"

#include "Density.h"

#include <cstdio>

namespace {

constexpr const char* NOT_AVAILABLE = "n/a";

// The format must hold exactly one floating-point conversion, since the scaled value is its only
// argument.
std::string FloatText(float value, const char* format, double scale = 1)
{
    // The marker is tested unscaled; -999 is exact in a float, so == is reliable.
    if (value == MISSING_VALUE)
        return NOT_AVAILABLE;
    char text[64];
    // Six significant digits hide the float's rounding: 7.86f, widened to double, still prints as
    // 7.86.
    std::snprintf(text, sizeof text, format, double(value) * scale);
    return text;
}

std::string IntText(int16_t value) { return value == MISSING_VALUE ? NOT_AVAILABLE : std::to_string(value); }

} // namespace

// One space must part number and unit, and the unit must be spelt as in VALUE_WORDS, because
// ValueInLanguage looks up what follows the first space.
std::string ValueText(const ElementData& e, ElementField field)
{
    using F = ElementField;
    switch (field) {
    case F::AtomicNumber:
        return IntText(e.atomicNumber);
    case F::MassNumber:
        return IntText(e.massNumber);
    case F::DiscoveryYear:
        return IntText(e.discoveryYear);
    case F::Abundance:
        // Traces are picked out first: FloatText knows only MISSING_VALUE and would print "-9999
        // ppm".
        return e.abundance == TRACE_VALUE ? "traces" : FloatText(e.abundance, "%g ppm");
    case F::AtomicMass:
        return FloatText(e.atomicMass, "%g g/gmol");
    case F::IonizationEnergy:
        return FloatText(e.ionizationEnergy, "%g eV");
    case F::AtomicVolume:
        return FloatText(e.atomicVolume, "%g cm3/gmol");
    case F::AtomicRadius:
        return FloatText(e.atomicRadius, "%g A");
    case F::CovalentRadius:
        return FloatText(e.covalentRadius, "%g A");
    // Gases are held in g/l, every other element in g/ccm.
    case F::Density:
        // A missing density gives "n/a" with either format, as FloatText tests the value first.
        return FloatText(e.density, HasGasDensity(e) ? "%g g/l" : "%g g/ccm");
    case F::MeltingPoint:
        return FloatText(e.meltingPoint, "%g K");
    case F::BoilingPoint:
        return FloatText(e.boilingPoint, "%g K");
    // The table holds 10^6/(Ohm cm).
    case F::ElectricalConductivity:
        // A held 0.5 shows as "500000 /(Ohm.cm)"; from 1 upwards "%g" turns to an exponent, as in
        // "1e+06 /(Ohm.cm)".
        return FloatText(e.electricalConductivity, "%g /(Ohm.cm)", 1e6);
    case F::ThermalConductivity:
        return FloatText(e.thermalConductivity, "%g W/(cm.K)");
    case F::SpecificHeat:
        return FloatText(e.specificHeat, "%g J/(g.K)");
    case F::LatticeSpacing:
        return FloatText(e.latticeSpacing, "%g A");
    case F::LatticeCA:
        return FloatText(e.latticeCA, "%g");
    case F::LatticeAlpha:
        return FloatText(e.latticeAlpha, "%g");
    case F::LatticeBA:
        return FloatText(e.latticeBA, "%g");
    // The table holds 10^-12 cm.
    case F::CoherentScatteringLength:
        // A held 0.5 shows as "5e-13 cm".
        return FloatText(e.coherentScatteringLength, "%g cm", 1e-12);
    case F::IncoherentCrossSection:
        return FloatText(e.incoherentCrossSection, "%g barn");
    case F::AbsorptionCrossSection:
        return FloatText(e.absorptionCrossSection, "%g barn");
    case F::ElectronegativityAllred:
        return FloatText(e.electronegativityAllred, "%g");
    case F::ElectronegativityPauling:
        return FloatText(e.electronegativityPauling, "%g");
    case F::ElectronegativityPearson:
        return FloatText(e.electronegativityPearson, "%g eV");
    // Symbol, both names, category, aggregate state and lattice type end here, the last three
    // although they are held as numbers. A new ElementField also gives "" until it has a case.
    default:
        return "";
    }
}
