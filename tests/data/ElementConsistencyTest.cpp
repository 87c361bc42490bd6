// Physical consistency of the whole element table: each value against the others of its
// record and against independent facts, every exception listed with its reason.
#include "Density.h"
#include "ElementData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double AVOGADRO_PER_CUBIC_ANGSTROM = 0.602214076; // N_A in 1/mol, times 1e-24 cm3 per A3
constexpr double TOLERANCE = 0.10;

const ElementData& Record(const char* symbol)
{
    for (const ElementData& element : Property) {
        if (std::strcmp(element.symbol, symbol) == 0)
            return element;
    }
    ADD_FAILURE() << "no element " << symbol;
    return Property[0];
}

bool Has(float value) { return value != MISSING_VALUE; }

// Why an element may break a rule, by symbol.
using Exceptions = std::map<std::string, const char*>;

bool IsExcepted(const Exceptions& exceptions, const ElementData& element)
{
    return exceptions.count(element.symbol) != 0;
}

// Solids, which the lattice and atomic volume describe; not the gases and the two liquids.
bool IsSolid(const ElementData& element)
{
    return !HasGasDensity(element) && std::strcmp(element.symbol, "Br") != 0 && std::strcmp(element.symbol, "Hg") != 0;
}

TEST(ElementConsistency, BoilingPointLiesAboveMeltingPoint)
{
    const Exceptions sublimers = {
        {"As", "sublimes at 876 K; it melts at 1081 K only under pressure"},
        {"C", "sublimes; its melting point is the triple point's, under pressure"},
    };
    for (const ElementData& e : Property) {
        if (!Has(e.boilingPoint) || !Has(e.meltingPoint) || IsExcepted(sublimers, e))
            continue;
        EXPECT_GT(e.boilingPoint, e.meltingPoint) << e.symbol;
    }
    EXPECT_LT(Record("As").boilingPoint, Record("As").meltingPoint) << "arsenic sublimes below its melting point";
}

TEST(ElementConsistency, AtomicVolumeOfASolidIsMassOverDensity)
{
    int compared = 0;
    for (const ElementData& e : Property) {
        if (!IsSolid(e) || !Has(e.atomicVolume) || !Has(e.atomicMass) || !Has(e.density))
            continue;
        ++compared;
        const double molarVolume = e.atomicMass / e.density;
        EXPECT_NEAR(e.atomicVolume / molarVolume, 1.0, TOLERANCE)
            << e.symbol << ": atomic volume " << e.atomicVolume << ", mass/density " << molarVolume;
    }
    EXPECT_GT(compared, 70);
}

// Volume of the conventional cell in cubic Angstrom, from the lattice fields; NaN when the
// table lacks what the lattice needs.
double CellVolume(const ElementData& e)
{
    const double a = e.latticeSpacing;
    const double nan = std::nan("");
    switch (e.latticeType) {
    case 0: // cubic
    case 1: // face-centred cubic
    case 2: // body-centred cubic
    case 6: // diamond
    case 9: // simple cubic
        return a * a * a;
    case 3: // hexagonal
        return Has(e.latticeCA) ? std::sqrt(3.0) / 2 * a * a * a * e.latticeCA : nan;
    case 4: // tetragonal
        return Has(e.latticeCA) ? a * a * a * e.latticeCA : nan;
    case 7: // orthorhombic
        return Has(e.latticeCA) && Has(e.latticeBA) ? a * a * a * e.latticeCA * e.latticeBA : nan;
    case 8: { // rhombohedral
        const double c = std::cos(e.latticeAlpha * std::numbers::pi / 180);
        return a * a * a * std::sqrt(1 - 3 * c * c + 2 * c * c * c);
    }
    default: // monoclinic needs b, c and beta, which the table does not hold
        return nan;
    }
}

TEST(ElementConsistency, DensityOfASolidFollowsFromItsLattice)
{
    // Atoms in the conventional cell by lattice code: FCC, BCC, HEX (hcp), DIA, RHL, SC.
    const std::map<int, int> atomsByLattice = {{1, 4}, {2, 2}, {3, 2}, {6, 8}, {8, 2}, {9, 1}};
    // Structures with other counts, and those whose count the lattice code does not give.
    const std::map<std::string, int> atomsOfElement = {
        {"B", 50},                        // alpha-tetragonal boron
        {"In", 4},                        // face-centred tetragonal setting
        {"Sn", 4},                        // beta tin
        {"Pa", 2},                        // body-centred tetragonal
        {"Mn", 58},                       // alpha manganese
        {"S", 128},                       // alpha sulfur, Fddd
        {"Ga", 8},  {"I", 8},  {"Np", 8}, // Cmca, Cmca, Pnma
        {"U", 4},                         // alpha uranium, Cmcm
        {"Se", 3},  {"Te", 3},            // trigonal chains
        {"Sm", 3},                        // samarium type, rhombohedral cell
    };
    const Exceptions exceptions = {
        {"C", "the original table's density 2.62 lies between graphite and diamond; its lattice is diamond's"},
        {"P", "the cubic constant is not that of the white phosphorus whose density is held"},
        {"Pu", "monoclinic: the table holds no b, c or beta"},
    };
    int compared = 0;
    for (const ElementData& e : Property) {
        if (!IsSolid(e) || e.latticeType == MISSING_VALUE || !Has(e.latticeSpacing) || !Has(e.density) ||
            !Has(e.atomicMass) || IsExcepted(exceptions, e))
            continue;
        SCOPED_TRACE(e.symbol);
        int atoms = 0;
        if (auto it = atomsOfElement.find(e.symbol); it != atomsOfElement.end())
            atoms = it->second;
        else if (auto byLattice = atomsByLattice.find(e.latticeType); byLattice != atomsByLattice.end())
            atoms = byLattice->second;
        ASSERT_GT(atoms, 0) << "no atom count for lattice code " << e.latticeType;
        const double volume = CellVolume(e);
        ASSERT_TRUE(std::isfinite(volume));
        ++compared;
        const double latticeDensity = atoms * e.atomicMass / (AVOGADRO_PER_CUBIC_ANGSTROM * volume);
        EXPECT_NEAR(latticeDensity / e.density, 1.0, TOLERANCE) << "from the lattice: " << latticeDensity;
    }
    EXPECT_GT(compared, 70);
}

TEST(ElementConsistency, LatticeRatiosFitTheLatticeType)
{
    // Hexagonal: close packing puts c/a near 1.633; Zn and Cd stretch it to 1.89.
    const Exceptions notClosePacked = {
        {"Se", "trigonal chains, three atoms per cell"},
        {"Te", "trigonal chains, three atoms per cell"},
    };
    for (const ElementData& e : Property) {
        SCOPED_TRACE(e.symbol);
        if (e.latticeType == 3 && Has(e.latticeCA) && !IsExcepted(notClosePacked, e)) {
            EXPECT_GE(e.latticeCA, 1.55f);
            EXPECT_LE(e.latticeCA, 1.90f);
        }
        // A tetragonal cell of c/a 1 would be cubic.
        if (e.latticeType == 4) {
            EXPECT_GT(std::abs(e.latticeCA - 1), 0.01);
        }
    }

    // Orthorhombic: a, b, c of the standard setting of each space group (Angstrom), so that
    // c/a and b/a cannot be exchanged.
    struct Cell {
        const char* symbol;
        double a, b, c;
    };
    const Cell cells[] = {
        {"S", 10.437, 12.845, 24.369},  {"Cl", 6.2235, 4.4561, 8.1785}, {"Ga", 4.5197, 7.6633, 4.5260},
        {"Br", 6.7265, 4.6451, 8.7023}, {"I", 7.1802, 4.7102, 9.8103},  {"U", 2.8537, 5.8695, 4.9548},
        {"Np", 6.663, 4.723, 4.887},
    };
    constexpr double CELL_TOLERANCE = 0.03; // the table's values are of other measurements
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.symbol);
        const ElementData& e = Record(cell.symbol);
        EXPECT_EQ(e.latticeType, 7);
        EXPECT_NEAR(e.latticeSpacing / cell.a, 1.0, CELL_TOLERANCE);
        EXPECT_NEAR(e.latticeCA / (cell.c / cell.a), 1.0, CELL_TOLERANCE) << "c/a";
        EXPECT_NEAR(e.latticeBA / (cell.b / cell.a), 1.0, CELL_TOLERANCE) << "b/a";
    }
}

TEST(ElementConsistency, CovalentRadiiFollowTheirTrends)
{
    // Down a group the radius grows; missing values are skipped.
    const std::vector<std::vector<const char*>> groups = {
        {"H", "Li", "Na", "K", "Rb", "Cs", "Fr"},
        {"Be", "Mg", "Ca", "Sr", "Ba", "Ra"},
        {"B", "Al", "Ga", "In", "Tl"},
        {"C", "Si", "Ge", "Sn", "Pb"},
        {"N", "P", "As", "Sb", "Bi"},
        {"O", "S", "Se", "Te", "Po"},
        {"F", "Cl", "Br", "I", "At"},
        {"He", "Ne", "Ar", "Kr", "Xe", "Rn"},
    };
    for (const auto& group : groups) {
        float above = 0;
        const char* aboveSymbol = "";
        for (const char* symbol : group) {
            const float radius = Record(symbol).covalentRadius;
            if (!Has(radius))
                continue;
            EXPECT_GT(radius, above) << symbol << " below " << aboveSymbol;
            above = radius;
            aboveSymbol = symbol;
        }
    }
    // Across the lanthanides the radius shrinks; the divalent metals Eu and Yb stand out.
    float previous = 1e9f;
    for (int z = 57; z <= 71; ++z) {
        const ElementData& e = Property[z - 1];
        if (z == 63 || z == 70)
            continue;
        EXPECT_LE(e.covalentRadius, previous) << e.symbol;
        previous = e.covalentRadius;
    }
    // Those two are larger than both their neighbours.
    for (const auto& [divalent, before, after] : {std::tuple{"Eu", "Sm", "Gd"}, std::tuple{"Yb", "Tm", "Lu"}}) {
        EXPECT_GT(Record(divalent).covalentRadius, Record(before).covalentRadius) << divalent;
        EXPECT_GT(Record(divalent).covalentRadius, Record(after).covalentRadius) << divalent;
    }
}

// Elements without a stable isotope, whose records are of one isotope; uranium's are of the
// natural mixture.
bool HasOneIsotope(const ElementData& e)
{
    const int z = e.atomicNumber;
    return z == 43 || z == 61 || (z >= 84 && z != 92);
}

TEST(ElementConsistency, EveryValueLiesWithinItsFieldsPhysicalRange)
{
    struct Range {
        const char* field;
        float ElementData::*member;
        double min, max; // in the table's units, bounds included
    };
    const Range ranges[] = {
        {"abundance (ppm)", &ElementData::abundance, 0, 1e6},
        {"atomicMass (g/mol)", &ElementData::atomicMass, 1, 300},
        {"atomicVolume (cm3/mol)", &ElementData::atomicVolume, 1, 100},
        {"atomicRadius (A)", &ElementData::atomicRadius, 0.1, 4},
        {"covalentRadius (A)", &ElementData::covalentRadius, 0.1, 4},
        {"ionizationEnergy (eV)", &ElementData::ionizationEnergy, 3, 25},
        {"boilingPoint (K)", &ElementData::boilingPoint, 1, 7000},
        {"meltingPoint (K)", &ElementData::meltingPoint, 0.5, 4500},
        {"electricalConductivity (10^6/Ohm cm)", &ElementData::electricalConductivity, 0, 1},
        {"thermalConductivity (W/cm K)", &ElementData::thermalConductivity, 1e-5, 25},
        {"specificHeat (J/g K)", &ElementData::specificHeat, 0.05, 15},
        {"latticeSpacing (A)", &ElementData::latticeSpacing, 1, 30},
        {"latticeCA", &ElementData::latticeCA, 0.5, 4},
        {"latticeAlpha (degrees)", &ElementData::latticeAlpha, 10, 170},
        {"latticeBA", &ElementData::latticeBA, 0.5, 4},
        {"coherentScatteringLength (10^-12 cm)", &ElementData::coherentScatteringLength, -1, 2},
        {"incoherentCrossSection (barn)", &ElementData::incoherentCrossSection, 0, 200},
        {"absorptionCrossSection (barn)", &ElementData::absorptionCrossSection, 0, 1e5},
        {"electronegativityAllred", &ElementData::electronegativityAllred, 0.5, 4.5},
        {"electronegativityPauling", &ElementData::electronegativityPauling, 0.5, 4.5},
        {"electronegativityPearson (eV)", &ElementData::electronegativityPearson, 1, 15},
    };
    const Exceptions otherIsotope = {
        {"Tc", "the original table's mass number is Tc-98's, its mass Tc-99's"},
        {"Pm", "the original table's mass number is Pm-145's, its mass Pm-147's"},
    };
    for (const ElementData& e : Property) {
        SCOPED_TRACE(e.symbol);
        for (const Range& range : ranges) {
            const float value = e.*range.member;
            if (!Has(value) || value == TRACE_VALUE)
                continue;
            EXPECT_GE(value, range.min) << range.field;
            EXPECT_LE(value, range.max) << range.field;
        }
        // Densities: gases in g/l, from hydrogen's 0.09 to radon's 9.7; the rest in g/ccm.
        if (Has(e.density)) {
            const double density = DensityInGramsPerCcm(e);
            EXPECT_GE(density, HasGasDensity(e) ? 5e-5 : 0.5);
            EXPECT_LE(density, HasGasDensity(e) ? 0.015 : 23);
        }
        if (Has(e.massNumber)) {
            // A natural mixture's mass lies within a few units of its most abundant isotope;
            // an element without stable isotopes has the mass of the isotope it names.
            EXPECT_NEAR(e.massNumber, e.atomicMass, 3);
            if (HasOneIsotope(e) && !IsExcepted(otherIsotope, e)) {
                EXPECT_NEAR(e.massNumber, e.atomicMass, 0.5) << "mass number and mass of one isotope";
            }
        }
        if (Has(e.discoveryYear)) {
            EXPECT_GE(e.discoveryYear, 1600);
            EXPECT_LE(e.discoveryYear, 2010);
        }
    }
}

TEST(ElementConsistency, GasesAreTheElevenHeldInGramsPerLitre)
{
    std::string gases;
    for (const ElementData& e : Property) {
        if (HasGasDensity(e))
            gases += std::string(gases.empty() ? "" : " ") + e.symbol;
    }
    EXPECT_EQ(gases, "H He N O F Ne Cl Ar Kr Xe Rn");
    EXPECT_DOUBLE_EQ(DensityInGramsPerCcm(Record("Rn")), double(Record("Rn").density) / 1000);
    EXPECT_DOUBLE_EQ(DensityInGramsPerCcm(Record("Fe")), double(Record("Fe").density));
    EXPECT_EQ(DensityInGramsPerCcm(Record("Uuo")), MISSING_VALUE);
}

} // namespace
