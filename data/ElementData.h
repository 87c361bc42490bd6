// ElementData, one element's record, and Property, the constant table of all 118 elements.
#pragma once

#include <cstdint>

// Marks an absent value in any numeric field; compare with ==, for floats too.
constexpr int MISSING_VALUE = -999;
// Marks, in abundance only, an element found in the lithosphere only in traces.
constexpr int TRACE_VALUE = -9999;

// One element; the comments give the unit of each value.
struct ElementData {
    int16_t atomicNumber;
    int16_t massNumber;
    char symbol[4];
    char name[17];
    char germanName[17]; // Latin-1
    int16_t category;
    int16_t discoveryYear;
    int16_t aggregateState;
    float abundance;              // ppm in the lithosphere
    float atomicMass;             // g/gmol
    float atomicVolume;           // cm3/gmol
    float atomicRadius;           // Angstrom
    float covalentRadius;         // Angstrom
    float ionizationEnergy;       // eV, first ionization
    float density;                // g/ccm (gases: g/l)
    float boilingPoint;           // K
    float meltingPoint;           // K
    float electricalConductivity; // 10^6/(Ohm cm)
    float thermalConductivity;    // W/(cm K)
    float specificHeat;           // J/(g K)
    float latticeSpacing;         // Angstrom
    int16_t latticeType;
    float latticeCA;                // c/a of hexagonal, tetragonal and orthorhombic lattices
    float latticeAlpha;             // degrees, rhombohedral lattices
    float latticeBA;                // b/a of orthorhombic lattices
    float coherentScatteringLength; // 10^-12 cm
    float incoherentCrossSection;   // barn
    float absorptionCrossSection;   // barn, at 1.8 Angstrom
    float electronegativityAllred;
    float electronegativityPauling;
    float electronegativityPearson; // eV
};

constexpr int ELEMENT_COUNT = 118;

// The records in order of atomic number: element Z is Property[Z - 1].
extern const ElementData Property[ELEMENT_COUNT];
