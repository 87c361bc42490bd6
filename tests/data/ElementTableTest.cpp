// Tests of the constant element table Property against its documented contents.
#include "ElementData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---- helpers ----

// A numeric field of ElementData, read as a double whatever its stored type.
struct NumericField {
    // Filled by the macros below with the member's own spelling, so it serves as the label in
    // failure messages and can be compared with a text such as "abundance".
    const char* name;
    // Exactly one of the two member pointers is non-null, and that one tells Of() which type is
    // stored. The macros keep this rule; a NumericField built by hand must keep it too, since Of()
    // takes a null intMember to mean that floatMember is set.
    int16_t ElementData::*intMember;
    float ElementData::*floatMember;

    // The two branches have the common type float, so an int16_t passes through float on its way
    // to double. Nothing is lost, because a float holds every 16-bit integer exactly, and widening
    // a float to double is exact as well. This is what lets the tests compare with == instead of a
    // tolerance.
    double Of(const ElementData& element) const
    {
        return intMember != nullptr ? element.*intMember : element.*floatMember;
    }
};

// The member's type is checked by the compiler: a pointer to a float member does not convert to a
// pointer to an int16_t member, so choosing the wrong macro for a field fails to build.
#define INT_FIELD(member)                                                                                              \
    NumericField { #member, &ElementData::member, nullptr }
#define FLOAT_FIELD(member)                                                                                            \
    NumericField { #member, nullptr, &ElementData::member }

// Held as double, the type that Of() returns, so that the special values can stand beside ordinary
// numbers in the expected rows and be compared with a field directly.
constexpr double MISSING = MISSING_VALUE;
constexpr double TRACE = TRACE_VALUE;

// The order is that of the rows in GivenRecordsMatchFieldByField, which makes the two easy to
// compare by eye, but no test depends on it.
const NumericField NUMERIC_FIELDS[] = {
    INT_FIELD(atomicNumber),
    INT_FIELD(massNumber),
    INT_FIELD(category),
    INT_FIELD(discoveryYear),
    INT_FIELD(aggregateState),
    FLOAT_FIELD(abundance),
    FLOAT_FIELD(atomicMass),
    FLOAT_FIELD(atomicVolume),
    FLOAT_FIELD(atomicRadius),
    FLOAT_FIELD(covalentRadius),
    FLOAT_FIELD(ionizationEnergy),
    FLOAT_FIELD(density),
    FLOAT_FIELD(boilingPoint),
    FLOAT_FIELD(meltingPoint),
    FLOAT_FIELD(electricalConductivity),
    FLOAT_FIELD(thermalConductivity),
    FLOAT_FIELD(specificHeat),
    FLOAT_FIELD(latticeSpacing),
    INT_FIELD(latticeType),
    FLOAT_FIELD(latticeCA),
    FLOAT_FIELD(latticeAlpha),
    FLOAT_FIELD(latticeBA),
    FLOAT_FIELD(coherentScatteringLength),
    FLOAT_FIELD(incoherentCrossSection),
    FLOAT_FIELD(absorptionCrossSection),
    FLOAT_FIELD(electronegativityAllred),
    FLOAT_FIELD(electronegativityPauling),
    FLOAT_FIELD(electronegativityPearson),
};
// The array has 28 entries, and 28 + 3 = 31. The assertion counts this array and does not look at
// ElementData, so a field added to the struct has to be entered here by hand and the 31 raised
// with it.
static_assert(std::size(NUMERIC_FIELDS) + 3 == 31, "every field but the three texts");

// The 21 properties that the graph plots, in the order of its menu.
const NumericField PLOTTED_FIELDS[] = {
    INT_FIELD(discoveryYear),
    FLOAT_FIELD(atomicMass),
    FLOAT_FIELD(atomicVolume),
    FLOAT_FIELD(atomicRadius),
    FLOAT_FIELD(covalentRadius),
    FLOAT_FIELD(ionizationEnergy),
    FLOAT_FIELD(density),
    FLOAT_FIELD(meltingPoint),
    FLOAT_FIELD(boilingPoint),
    FLOAT_FIELD(electricalConductivity),
    FLOAT_FIELD(thermalConductivity),
    FLOAT_FIELD(specificHeat),
    FLOAT_FIELD(latticeSpacing),
    FLOAT_FIELD(latticeCA),
    FLOAT_FIELD(latticeBA),
    FLOAT_FIELD(coherentScatteringLength),
    FLOAT_FIELD(incoherentCrossSection),
    FLOAT_FIELD(absorptionCrossSection),
    FLOAT_FIELD(electronegativityAllred),
    FLOAT_FIELD(electronegativityPauling),
    FLOAT_FIELD(electronegativityPearson),
};

// One row of the reference list. The rows must stand in ascending z without gaps, because the
// helpers below turn an atomic number back into a symbol with NAMES[z - 1].
struct NamedElement {
    int z;
    const char* symbol;
    const char* name;
    const char* germanName; // Latin-1
};

// The symbols and names of all elements, written out independently of the table.
const NamedElement NAMES[] = {
    {1, "H", "Hydrogen", "Wasserstoff"},
    {2, "He", "Helium", "Helium"},
    {3, "Li", "Lithium", "Lithium"},
    {4, "Be", "Beryllium", "Beryllium"},
    {5, "B", "Boron", "Bor"},
    {6, "C", "Carbon", "Kohlenstoff"},
    {7, "N", "Nitrogen", "Stickstoff"},
    {8, "O", "Oxygen", "Sauerstoff"},
    {9, "F", "Fluorine", "Fluor"},
    {10, "Ne", "Neon", "Neon"},
    {11, "Na", "Sodium", "Natrium"},
    {12, "Mg", "Magnesium", "Magnesium"},
    {13, "Al", "Aluminum", "Aluminium"},
    {14, "Si", "Silicon", "Silicium"},
    {15, "P", "Phosphorus", "Phosphor"},
    {16, "S", "Sulfur", "Schwefel"},
    {17, "Cl", "Chlorine", "Chlor"},
    {18, "Ar", "Argon", "Argon"},
    {19, "K", "Potassium", "Kalium"},
    {20, "Ca", "Calcium", "Calcium"},
    {21, "Sc", "Scandium", "Scandium"},
    {22, "Ti", "Titanium", "Titan"},
    {23, "V", "Vanadium", "Vanadium"},
    {24, "Cr", "Chromium", "Chrom"},
    {25, "Mn", "Manganese", "Mangan"},
    {26, "Fe", "Iron", "Eisen"},
    {27, "Co", "Cobalt", "Cobalt"},
    {28, "Ni", "Nickel", "Nickel"},
    {29, "Cu", "Copper", "Kupfer"},
    {30, "Zn", "Zinc", "Zink"},
    {31, "Ga", "Gallium", "Gallium"},
    {32, "Ge", "Germanium", "Germanium"},
    {33, "As", "Arsenic", "Arsen"},
    {34, "Se", "Selenium", "Selen"},
    {35, "Br", "Bromine", "Brom"},
    {36, "Kr", "Krypton", "Krypton"},
    {37, "Rb", "Rubidium", "Rubidium"},
    {38, "Sr", "Strontium", "Strontium"},
    {39, "Y", "Yttrium", "Yttrium"},
    {40, "Zr", "Zirconium", "Zirconium"},
    {41, "Nb", "Niobium", "Niob"},
    {42, "Mo", "Molybdenum",
     "Molybd\xe4"
     "n"},
    {43, "Tc", "Technetium", "Technetium"},
    {44, "Ru", "Ruthenium", "Ruthenium"},
    {45, "Rh", "Rhodium", "Rhodium"},
    {46, "Pd", "Palladium", "Palladium"},
    {47, "Ag", "Silver", "Silber"},
    {48, "Cd", "Cadmium", "Cadmium"},
    {49, "In", "Indium", "Indium"},
    {50, "Sn", "Tin", "Zinn"},
    {51, "Sb", "Antimony", "Antimon"},
    {52, "Te", "Tellurium", "Tellur"},
    {53, "I", "Iodine", "Iod"},
    {54, "Xe", "Xenon", "Xenon"},
    {55, "Cs", "Cesium",
     "C\xe4"
     "sium"},
    {56, "Ba", "Barium", "Barium"},
    {57, "La", "Lanthanum", "Lanthan"},
    {58, "Ce", "Cerium", "Cer"},
    {59, "Pr", "Praseodymium", "Praseodym"},
    {60, "Nd", "Neodymium", "Neodym"},
    {61, "Pm", "Promethium", "Promethium"},
    {62, "Sm", "Samarium", "Samarium"},
    {63, "Eu", "Europium", "Europium"},
    {64, "Gd", "Gadolinium", "Gadolinium"},
    {65, "Tb", "Terbium", "Terbium"},
    {66, "Dy", "Dysprosium", "Dysprosium"},
    {67, "Ho", "Holmium", "Holmium"},
    {68, "Er", "Erbium", "Erbium"},
    {69, "Tm", "Thulium", "Thulium"},
    {70, "Yb", "Ytterbium", "Ytterbium"},
    {71, "Lu", "Lutetium", "Lutetium"},
    {72, "Hf", "Hafnium", "Hafnium"},
    {73, "Ta", "Tantalum", "Tantal"},
    {74, "W", "Tungsten", "Wolfram"},
    {75, "Re", "Rhenium", "Rhenium"},
    {76, "Os", "Osmium", "Osmium"},
    {77, "Ir", "Iridium", "Iridium"},
    {78, "Pt", "Platinum", "Platin"},
    {79, "Au", "Gold", "Gold"},
    {80, "Hg", "Mercury", "Quecksilber"},
    {81, "Tl", "Thallium", "Thallium"},
    {82, "Pb", "Lead", "Blei"},
    {83, "Bi", "Bismuth", "Bismut"},
    {84, "Po", "Polonium", "Polonium"},
    {85, "At", "Astatine", "Astat"},
    {86, "Rn", "Radon", "Radon"},
    {87, "Fr", "Francium", "Francium"},
    {88, "Ra", "Radium", "Radium"},
    {89, "Ac", "Actinium", "Actinium"},
    {90, "Th", "Thorium", "Thorium"},
    {91, "Pa", "Protactinium", "Protactinium"},
    {92, "U", "Uranium", "Uran"},
    {93, "Np", "Neptunium", "Neptunium"},
    {94, "Pu", "Plutonium", "Plutonium"},
    {95, "Am", "Americium", "Americium"},
    {96, "Cm", "Curium", "Curium"},
    {97, "Bk", "Berkelium", "Berkelium"},
    {98, "Cf", "Californium", "Californium"},
    {99, "Es", "Einsteinium", "Einsteinium"},
    {100, "Fm", "Fermium", "Fermium"},
    {101, "Md", "Mendelevium", "Mendelevium"},
    {102, "No", "Nobelium", "Nobelium"},
    {103, "Lr", "Lawrencium", "Lawrencium"},
    {104, "Rf", "Rutherfordium", "Rutherfordium"},
    {105, "Db", "Dubnium", "Dubnium"},
    {106, "Sg", "Seaborgium", "Seaborgium"},
    {107, "Bh", "Bohrium", "Bohrium"},
    {108, "Hs", "Hassium", "Hassium"},
    {109, "Mt", "Meitnerium", "Meitnerium"},
    {110, "Uun", "Ununnilium", "Unnunnilium"},
    {111, "Uuu", "Unnununium", "Unnununium"},
    {112, "Uub", "Unnunbium", "Unnunbium"},
    {113, "Uut", "Unnuntrium", "Unnuntrium"},
    {114, "Uuq", "Unnunquadium", "Unnunquadium"},
    {115, "Uup", "Unnunpentium", "Unnunpentium"},
    {116, "Uuh", "Unnunhexium", "Unnunhexium"},
    {117, "Uus", "Unnunseptium", "Unnunseptium"},
    {118, "Uuo", "Unnunoctium", "Unnunoctium"},
};
// Only the number of rows is checked here. Their order is not, so a row inserted or moved must
// keep its z equal to its position plus one.
static_assert(std::size(NAMES) == ELEMENT_COUNT);

// The atomic number of a symbol, looked up in NAMES, so that the tests below name
// elements without trusting the table's own symbols.
int ZOf(std::string_view symbol)
{
    // A linear search is enough for so short a list. The comparison is of the whole text and
    // case-sensitive, so "CO" does not find cobalt.
    for (const NamedElement& element : NAMES) {
        if (symbol == element.symbol)
            return element.z;
    }
    // ADD_FAILURE records the failure without leaving the function, so a value still has to be
    // returned. 0 is no element's atomic number; Record() raises it to 1 before it indexes the
    // table.
    ADD_FAILURE() << "no element " << symbol;
    return 0;
}

// The record of a symbol; an unknown symbol fails the test and gives hydrogen's.
const ElementData& Record(std::string_view symbol) { return Property[std::max(ZOf(symbol), 1) - 1]; }

using Symbols = std::vector<std::string>;

// The symbols given, in order of atomic number.
Symbols InZOrder(std::initializer_list<std::string_view> symbols)
{
    // The set does two jobs: it sorts the numbers and it drops repeats. For example {"Po", "Pm"}
    // becomes 61, 84 and comes back as Pm, Po. The sorting matters because the results are
    // compared element by element with lists that SymbolsWhere() builds in ascending z.
    std::set<int> zs;
    for (std::string_view symbol : symbols)
        zs.insert(ZOf(symbol));
    // A repeated symbol leaves the set smaller than the list, which reveals a slip in the expected
    // data itself. It has to be an EXPECT, since the ASSERT macros return without a value and do
    // not compile in a function that returns Symbols.
    EXPECT_EQ(zs.size(), symbols.size()) << "a symbol is listed twice";
    Symbols result;
    for (int z : zs)
        result.push_back(NAMES[z - 1].symbol);
    return result;
}

// The symbols from first to last, both included, in order of atomic number.
Symbols Range(std::string_view first, std::string_view last)
{
    // Both ends are looked up in NAMES, so Range("Cm", "Uuo") runs from 96 to 118 and gives 23
    // symbols. If first comes after last, the result is empty and no failure is reported.
    Symbols result;
    for (int z = ZOf(first); z <= ZOf(last); ++z)
        result.push_back(NAMES[z - 1].symbol);
    return result;
}

// Appends the pieces in the order given, without sorting them or looking for repeats. Where the
// result is compared with SymbolsWith(), the caller must therefore pass the pieces in ascending
// atomic number; for ExpectCodes() the order makes no difference.
Symbols Joined(std::initializer_list<Symbols> pieces)
{
    Symbols result;
    for (const Symbols& piece : pieces)
        result.insert(result.end(), piece.begin(), piece.end());
    return result;
}

// The symbols of the records that satisfy predicate, in order of atomic number.
template <typename Predicate>
Symbols SymbolsWhere(Predicate predicate)
{
    Symbols result;
    // The record is found by position and its symbol is taken from NAMES, so a wrong symbol in the
    // table cannot disturb the tests of other fields.
    for (int z = 1; z <= ELEMENT_COUNT; ++z) {
        if (predicate(Property[z - 1]))
            result.push_back(NAMES[z - 1].symbol);
    }
    return result;
}

// The comparison is exact, so value must be one that the field's stored type can represent. A
// double 0.1 would never match a stored 0.1f; it would have to be passed as 0.1f.
Symbols SymbolsWith(const NumericField& field, double value)
{
    return SymbolsWhere([&](const ElementData& element) { return field.Of(element) == value; });
}

// The values of a field that are not MISSING_VALUE, in order of atomic number.
std::vector<double> PresentValues(const NumericField& field)
{
    std::vector<double> values;
    for (const ElementData& element : Property) {
        // Only MISSING_VALUE is dropped. Zeros, negative values and TRACE_VALUE stay in the
        // result, so callers that need positive numbers must filter for themselves.
        if (field.Of(element) != MISSING_VALUE)
            values.push_back(field.Of(element));
    }
    return values;
}

// log10 as the graph computes it.
double Log10(double value) { return std::log(value) / std::log(10.0); }

// ---- identity: numbers, symbols and names ----

TEST(ElementTable, AtomicNumberIsIndexPlusOne)
{
    // The other tests reach a record through Property[z - 1], so a failure here can make many of
    // them fail as well and should be looked at first.
    for (int i = 0; i < ELEMENT_COUNT; ++i)
        EXPECT_EQ(Property[i].atomicNumber, i + 1) << "index " << i;
}

TEST(ElementTable, SymbolsAndNamesMatchTheList)
{
    // The list includes the provisional names of 110 to 118 (English "Ununnilium" but
    // German "Unnunnilium" for 110) and the spellings "Aluminum" and "Cesium".
    for (const NamedElement& expected : NAMES) {
        // Names the element in the message of every failure inside the loop body, since the
        // expectations themselves do not print the atomic number.
        SCOPED_TRACE(expected.symbol);
        const ElementData& element = Property[expected.z - 1];
        // The STREQ form compares the characters. EXPECT_EQ on C strings would compare addresses,
        // which differ even when the texts agree.
        EXPECT_STREQ(element.symbol, expected.symbol);
        EXPECT_STREQ(element.name, expected.name);
        EXPECT_STREQ(element.germanName, expected.germanName);
    }
}

TEST(ElementTable, UmlautIsTheSingleLatin1ByteE4)
{
    const std::string_view molybdenum = Record("Mo").germanName;
    const std::string_view cesium = Record("Cs").germanName;
    // The explicit lengths count bytes: six letters, the umlaut and an n make 8, and "Cäsium"
    // makes 6. In UTF-8 the umlaut would take two bytes and the texts would be 9 and 7 long. The
    // hex escape ends at the n or the s because neither is a hexadecimal digit.
    EXPECT_EQ(molybdenum, std::string_view("Molybd\xe4n", 8));
    EXPECT_EQ(cesium, std::string_view("C\xe4sium", 6));

    // Those two bytes are the only ones outside ASCII in all text fields.
    int nonAscii = 0;
    for (const ElementData& element : Property) {
        for (std::string_view text : {element.symbol, element.name, element.germanName}) {
            // Plain char may be signed, in which case the byte E4 reads as -28 and would never
            // reach 0x80. The cast to unsigned char gives 228 on every platform. The comparison
            // adds 1 or 0 to the count.
            for (char c : text)
                nonAscii += static_cast<unsigned char>(c) >= 0x80;
        }
    }
    // The two are the one umlaut in each of the German names checked above, so an accented
    // character that slips into another text raises the count.
    EXPECT_EQ(nonAscii, 2);
}

TEST(ElementTable, TextsAreTerminatedAndShort)
{
    for (const ElementData& element : Property) {
        // The atomic number labels the failures here rather than the symbol, because the symbol is
        // not yet known to be terminated and printing it could run past its array.
        SCOPED_TRACE(element.atomicNumber);
        // The search is limited to the size of the array, so it finds a terminator only inside the
        // field itself. These three are ASSERTs because strlen() below would read beyond the array
        // if the terminator were missing.
        ASSERT_NE(std::memchr(element.symbol, '\0', sizeof element.symbol), nullptr);
        ASSERT_NE(std::memchr(element.name, '\0', sizeof element.name), nullptr);
        ASSERT_NE(std::memchr(element.germanName, '\0', sizeof element.germanName), nullptr);
        // The longest name, "Rutherfordium", has exactly 13 letters in both languages.
        EXPECT_LE(std::strlen(element.name), 13u);
        EXPECT_LE(std::strlen(element.germanName), 13u);
    }
}

TEST(ElementTable, SymbolsAreUniqueAsciiLetters)
{
    std::set<std::string> seen;
    for (const ElementData& element : Property) {
        const std::string symbol = element.symbol;
        SCOPED_TRACE(symbol);
        // Fatal, because substr(1) below throws std::out_of_range on an empty string.
        ASSERT_GE(symbol.size(), 1u);
        // Three letters occur in the provisional symbols, such as "Uun" for 110; the others have
        // one or two.
        EXPECT_LE(symbol.size(), 3u);
        EXPECT_TRUE(symbol[0] >= 'A' && symbol[0] <= 'Z');
        for (char c : symbol.substr(1))
            EXPECT_TRUE(c >= 'a' && c <= 'z');
        // insert() reports in second whether the symbol was new, so the failure appears at the
        // later of two records that share a symbol.
        EXPECT_TRUE(seen.insert(symbol).second) << "symbol used twice";
    }
}

// ---- the records given in full ----

TEST(ElementTable, GivenRecordsMatchFieldByField)
{
    // The order of these nine symbols fixes the columns of everything below: values[i] in each
    // row, names[i] and germanNames[i] all belong to symbols[i]. Iron is at index 2, for example,
    // so its mass number 56 is the third value in the massNumber row. A new symbol needs an entry
    // at the same place in all of them.
    const char* const symbols[] = {"H", "C", "Fe", "As", "Br", "Tc", "Pm", "U", "Uuo"};
    // Float fields are written as float literals: they must equal the stored float exactly.
    struct Row {
        // One row holds one field for all nine elements. A row with too many values does not
        // compile, but one with too few is filled up with zeros, so a forgotten value shows up as
        // an unexpected 0 at the end of the row.
        NumericField field;
        std::array<double, 9> values;
    };
    const Row rows[] = {
        {INT_FIELD(atomicNumber), {1, 6, 26, 33, 35, 43, 61, 92, 118}},
        {INT_FIELD(massNumber), {1, 12, 56, 75, 79, 98, 145, 238, MISSING}},
        {INT_FIELD(category), {0, 3, 2, 3, 5, 2, 7, 7, 6}},
        {INT_FIELD(discoveryYear), {1766, MISSING, MISSING, MISSING, 1826, 1937, 1945, 1789, MISSING}},
        {INT_FIELD(aggregateState), {2, 0, 0, 0, 1, 3, 3, 3, 3}},
        {FLOAT_FIELD(abundance), {1520.0f, 480.0f, 41000.0f, 1.5f, 0.37f, 0.0007f, TRACE, 2.4f, 0.0f}},
        {FLOAT_FIELD(atomicMass),
         {1.00794f, 12.011f, 55.847f, 74.92159f, 79.904f, 98.9063f, 146.9151f, 238.0289f, MISSING}},
        {FLOAT_FIELD(atomicVolume), {14.4f, 4.58f, 7.1f, 13.1f, 23.5f, 8.5f, 22.39f, 12.59f, MISSING}},
        {FLOAT_FIELD(atomicRadius), {0.79f, 0.91f, 1.72f, 1.33f, 1.12f, 1.95f, 2.62f, 3.11f, MISSING}},
        {FLOAT_FIELD(covalentRadius), {0.32f, 0.77f, 1.17f, 1.2f, 1.14f, 1.27f, 1.63f, 1.42f, MISSING}},
        {FLOAT_FIELD(ionizationEnergy), {13.598f, 11.26f, 7.87f, 9.81f, 11.814f, 7.28f, 5.55f, 6.08f, MISSING}},
        {FLOAT_FIELD(density), {0.0899f, 2.62f, 7.86f, 5.72f, 3.12f, 11.5f, 6.475f, 18.9f, MISSING}},
        {FLOAT_FIELD(boilingPoint), {20.268f, 4470.0f, 3135.0f, 876.0f, 332.25f, 4538.0f, 3785.0f, 4407.0f, MISSING}},
        {FLOAT_FIELD(meltingPoint), {14.025f, 4100.0f, 1809.0f, 1081.0f, 265.9f, 2473.0f, 1204.0f, 1405.0f, MISSING}},
        {FLOAT_FIELD(electricalConductivity),
         {MISSING, 0.00061f, 0.0993f, 0.0345f, MISSING, 0.067f, MISSING, 0.038f, MISSING}},
        {FLOAT_FIELD(thermalConductivity), {0.001815f, 1.29f, 0.802f, 0.5f, 0.00122f, 0.506f, 0.179f, 0.276f, MISSING}},
        {FLOAT_FIELD(specificHeat), {14.304f, 0.71f, 0.44f, 0.33f, 0.473f, 0.21f, 0.18f, 0.12f, MISSING}},
        {FLOAT_FIELD(latticeSpacing), {3.75f, 3.57f, 2.87f, 4.13f, 6.67f, 2.74f, MISSING, 2.85f, MISSING}},
        {INT_FIELD(latticeType), {3, 6, 2, 8, 7, 3, MISSING, 7, MISSING}},
        // Bromine's ratios are those of the standard setting: c/a 1.307, b/a 0.672.
        {FLOAT_FIELD(latticeCA), {MISSING, MISSING, MISSING, MISSING, 1.307f, 1.604f, MISSING, 1.736f, MISSING}},
        {FLOAT_FIELD(latticeAlpha), {MISSING, MISSING, MISSING, 54.1f, MISSING, MISSING, MISSING, MISSING, MISSING}},
        {FLOAT_FIELD(latticeBA), {MISSING, MISSING, MISSING, MISSING, 0.672f, MISSING, MISSING, 2.056f, MISSING}},
        {FLOAT_FIELD(coherentScatteringLength),
         {-0.374f, 0.6648f, 0.954f, 0.658f, 0.679f, 0.68f, 1.26f, 0.8417f, MISSING}},
        {FLOAT_FIELD(incoherentCrossSection), {79.9f, 0.001f, 0.39f, 0.06f, 0.1f, 0.0f, 1.3f, 0.004f, MISSING}},
        {FLOAT_FIELD(absorptionCrossSection), {0.3326f, 0.0035f, 2.56f, 4.5f, 6.9f, 20.0f, 168.4f, 7.57f, MISSING}},
        {FLOAT_FIELD(electronegativityAllred), {2.2f, 2.5f, 1.6f, 2.2f, 2.7f, 1.4f, 1.1f, 1.2f, MISSING}},
        {FLOAT_FIELD(electronegativityPauling), {2.2f, 2.55f, 1.83f, 2.18f, 2.96f, 1.9f, MISSING, 1.38f, MISSING}},
        {FLOAT_FIELD(electronegativityPearson), {7.18f, 6.27f, 4.06f, 5.3f, 7.59f, 3.91f, 3.0f, MISSING, MISSING}},
    };
    // Catches a field left out of the rows by comparing the counts. It cannot tell whether one
    // field is listed twice in place of another.
    static_assert(std::size(rows) == std::size(NUMERIC_FIELDS));
    const std::array<const char*, 9> names = {"Hydrogen",   "Carbon",     "Iron",    "Arsenic",    "Bromine",
                                              "Technetium", "Promethium", "Uranium", "Unnunoctium"};
    const std::array<const char*, 9> germanNames = {"Wasserstoff", "Kohlenstoff", "Eisen", "Arsen",      "Brom",
                                                    "Technetium",  "Promethium",  "Uran",  "Unnunoctium"};

    for (size_t i = 0; i < std::size(symbols); ++i) {
        SCOPED_TRACE(symbols[i]);
        // The record is located through NAMES, not through the table's symbols, which is why
        // comparing its symbol in the next step is a real check.
        const ElementData& element = Record(symbols[i]);
        EXPECT_STREQ(element.symbol, symbols[i]);
        EXPECT_STREQ(element.name, names[i]);
        EXPECT_STREQ(element.germanName, germanNames[i]);
        for (const Row& row : rows)
            EXPECT_EQ(row.field.Of(element), row.values[i]) << row.field.name;
    }
}

// ---- missing and special values ----

TEST(ElementTable, TraceValueOnlyInAbundanceOfSevenElements)
{
    for (const NumericField& field : NUMERIC_FIELDS) {
        SCOPED_TRACE(field.name);
        // The name is wrapped in a string_view so that the texts are compared, not the pointers.
        // For every other field the expected list is empty, so a trace marker that strays into,
        // say, density fails the test.
        const Symbols expected = std::string_view(field.name) == "abundance"
                                     ? InZOrder({"Pm", "Po", "At", "Rn", "Ac", "Pa", "Pu"})
                                     : Symbols{};
        EXPECT_EQ(SymbolsWith(field, TRACE), expected);
    }
}

TEST(ElementTable, ZeroAbundanceIsAnOrdinaryValue)
{
    // The pieces are already ascending, 87, 93 and 95 followed by 96 to 118, so Joined() yields
    // the same order as SymbolsWith(). That makes 26 elements with an abundance of exactly zero.
    EXPECT_EQ(SymbolsWith(FLOAT_FIELD(abundance), 0.0), Joined({InZOrder({"Fr", "Np", "Am"}), Range("Cm", "Uuo")}));
    // No element lacks an abundance: each holds a number, which may be 0, or the trace marker.
    EXPECT_EQ(SymbolsWith(FLOAT_FIELD(abundance), MISSING), Symbols{});
}

TEST(ElementTable, MissingValuesExactlyWhereListed)
{
    struct Case {
        NumericField field;
        Symbols missing;
    };
    // An empty list states that the field is never missing. The others must be complete and in
    // ascending atomic number, because whole vectors are compared. The 20 elements without a
    // discovery year leave 118 - 20 = 98 with one, the count that
    // PlottedPropertiesHaveTheirCountsAndExtremes expects.
    const Case cases[] = {
        {INT_FIELD(atomicNumber), {}},
        {INT_FIELD(massNumber), Range("Rf", "Uuo")},
        {INT_FIELD(category), {}},
        {INT_FIELD(discoveryYear), InZOrder({"C",  "S",  "Fe", "Cu",  "As",  "Ag",  "Sn",  "Sb",  "Au",  "Hg",
                                             "Pb", "Bi", "Hs", "Uub", "Uut", "Uuq", "Uup", "Uuh", "Uus", "Uuo"})},
        {INT_FIELD(aggregateState), {}},
        {FLOAT_FIELD(atomicMass), InZOrder({"Uut", "Uup", "Uuh", "Uus", "Uuo"})},
        {INT_FIELD(latticeType), Joined({InZOrder({"Pm", "At", "Ra", "Am"}), Range("Cm", "Uuo")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        EXPECT_EQ(SymbolsWith(c.field, MISSING), c.missing);
    }
}

// ---- codes ----

struct CodeMembers {
    // May also be MISSING_VALUE, which lets the elements without a known code form a list like any
    // other.
    int code;
    Symbols members;
};

// Every element must be in exactly one list, and hold that list's code in the field.
void ExpectCodes(const NumericField& field, const std::vector<CodeMembers>& lists)
{
    SCOPED_TRACE(field.name);
    // One counter per element, indexed by atomic number directly; the extra slot 0 is there only
    // so that z needs no shift and is not checked at the end.
    std::vector<int> listed(ELEMENT_COUNT + 1, 0);
    for (const CodeMembers& list : lists) {
        for (const std::string& symbol : list.members) {
            const int z = ZOf(symbol);
            ++listed[z];
            // This alone would say nothing about an element that no list mentions. The count at
            // the end closes that gap.
            EXPECT_EQ(field.Of(Property[z - 1]), list.code) << symbol;
        }
    }
    // A count of 0 means that the element was forgotten and 2 that it was listed twice. Together
    // with the comparison above, this fixes the field's value for the whole table.
    for (int z = 1; z <= ELEMENT_COUNT; ++z)
        EXPECT_EQ(listed[z], 1) << NAMES[z - 1].symbol << " should be in exactly one code list";
}

TEST(ElementTable, CategoryCodesFollowTheMemberLists)
{
    // The lists hold 7, 6, 40, 10, 14, 6, 7 and 28 members, which add up to 118. Lanthanum and
    // actinium count under code 2, so the ranges of code 7 start one element later, at cerium and
    // thorium.
    ExpectCodes(
        INT_FIELD(category),
        {
            {0, InZOrder({"H", "Li", "Na", "K", "Rb", "Cs", "Fr"})},
            {1, InZOrder({"Be", "Mg", "Ca", "Sr", "Ba", "Ra"})},
            {2, Joined({Range("Sc", "Zn"),
                        Range("Y", "Cd"),
                        {"La"},
                        Range("Hf", "Hg"),
                        InZOrder({"Ac", "Rf", "Db", "Sg", "Bh", "Hs", "Mt", "Uun", "Uuu", "Uub"})})},
            {3, InZOrder({"B", "C", "N", "O", "Si", "P", "S", "As", "Se", "Te"})},
            {4, InZOrder({"Al", "Ga", "Ge", "In", "Sn", "Sb", "Tl", "Pb", "Bi", "Po", "Uut", "Uuq", "Uup", "Uuh"})},
            {5, InZOrder({"F", "Cl", "Br", "I", "At", "Uus"})},
            {6, InZOrder({"He", "Ne", "Ar", "Kr", "Xe", "Rn", "Uuo"})},
            {7, Joined({Range("Ce", "Lu"), Range("Th", "Lr")})},
        });
}

TEST(ElementTable, AggregateStateCodesFollowTheMemberLists)
{
    const Symbols liquid = InZOrder({"Br", "Hg"});
    const Symbols gas = InZOrder({"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"});
    // Technetium (43) and promethium (61) stand apart, while the rest of this list is the unbroken
    // run from polonium to the end, except for radon.
    Symbols radioactive = {"Tc", "Pm"};
    for (const std::string& symbol : Range("Po", "Uuo")) {
        // Radon is already among the gases. Without this exception it would be in two lists and
        // fail both the code comparison and the count in ExpectCodes().
        if (symbol != "Rn")
            radioactive.push_back(symbol);
    }
    // The solids are whatever the other three lists leave over, so an element dropped from one of
    // those lists lands here and is then expected to have code 0.
    Symbols solid;
    for (const NamedElement& element : NAMES) {
        const std::string symbol = element.symbol;
        if (std::find(liquid.begin(), liquid.end(), symbol) == liquid.end() &&
            std::find(gas.begin(), gas.end(), symbol) == gas.end() &&
            std::find(radioactive.begin(), radioactive.end(), symbol) == radioactive.end())
            solid.push_back(symbol);
    }
    // Guards the derived list: 118 elements less 2 liquids, 11 gases and 36 radioactive ones leave
    // 69. A change to any of the other lists has to be matched here.
    EXPECT_EQ(solid.size(), 69u);
    ExpectCodes(INT_FIELD(aggregateState), {{0, solid}, {1, liquid}, {2, gas}, {3, radioactive}});
}

TEST(ElementTable, LatticeTypeCodesFollowTheMemberLists)
{
    const Symbols hexagonal =
        InZOrder({"H",  "He", "Be", "N",  "Mg", "Sc", "Ti", "Co", "Zn", "Se", "Y",  "Zr", "Tc", "Ru", "Cd",
                  "Te", "La", "Pr", "Nd", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Lu", "Hf", "Re", "Os", "Tl"});
    EXPECT_EQ(hexagonal.size(), 30u);
    // The 27 elements without a known lattice are listed under MISSING_VALUE, so that all 118 are
    // covered and ExpectCodes() finds each of them once.
    ExpectCodes(
        INT_FIELD(latticeType),
        {
            {0, InZOrder({"O", "P", "Mn"})},
            {1, InZOrder({"Ne", "Al", "Ar", "Ca", "Ni", "Cu", "Kr", "Sr", "Rh", "Pd", "Ag",
                          "Xe", "Ce", "Yb", "Ir", "Pt", "Au", "Pb", "Rn", "Ac", "Th"})},
            {2, InZOrder({"Li", "Na", "K", "V", "Cr", "Fe", "Rb", "Nb", "Mo", "Cs", "Ba", "Eu", "Ta", "W", "Fr"})},
            {3, hexagonal},
            {4, InZOrder({"B", "In", "Sn", "Pa"})},
            {5, InZOrder({"F", "Pu"})},
            {6, InZOrder({"C", "Si", "Ge"})},
            {7, InZOrder({"S", "Cl", "Ga", "Br", "I", "U", "Np"})},
            {8, InZOrder({"As", "Sb", "Sm", "Hg", "Bi"})},
            {9, {"Po"}},
            {MISSING_VALUE, Joined({InZOrder({"Pm", "At", "Ra", "Am"}), Range("Cm", "Uuo")})},
        });
}

TEST(ElementTable, LatticeFloatsAreSetExactlyWhereTheLatticeUsesThem)
{
    struct Uses {
        int latticeType;
        bool ca, alpha, ba;
    };
    // Lattice types that are not in this list use none of the three values, so all three must be
    // missing for them. An element whose lattice type is itself missing is treated the same way.
    const Uses uses[] = {
        {3, true, false, false}, // hexagonal
        {4, true, false, false}, // tetragonal
        {7, true, false, true},  // orthorhombic
        {8, false, true, false}, // rhombohedral
    };
    // Hexagonal H and He have no c/a ratio.
    const Symbols withoutRatio = {"H", "He"};
    for (const ElementData& element : Property) {
        SCOPED_TRACE(element.symbol);
        // Starts from a row that uses nothing, which stays in force unless the loop finds the
        // lattice type in the list.
        Uses used = {element.latticeType, false, false, false};
        for (const Uses& u : uses) {
            if (u.latticeType == element.latticeType)
                used = u;
        }
        // The symbols are held as std::string, so std::find compares them with the record's symbol
        // by text.
        const bool ratioKnown =
            std::find(withoutRatio.begin(), withoutRatio.end(), element.symbol) == withoutRatio.end();
        // Comparing two truth values checks both directions: a value that is needed but missing
        // fails, and so does one that is present where the lattice has no use for it. Carbon, with
        // type 6, must have none of the three, while uranium, with type 7, must have latticeCA and
        // latticeBA but no latticeAlpha.
        EXPECT_EQ(element.latticeCA != MISSING_VALUE, used.ca && ratioKnown);
        EXPECT_EQ(element.latticeAlpha != MISSING_VALUE, used.alpha);
        EXPECT_EQ(element.latticeBA != MISSING_VALUE, used.ba);
    }
}

// ---- what the graph relies on ----

TEST(ElementTable, EveryPlottedPropertyHasTwoValuesAndAPositiveOne)
{
    for (const NumericField& field : PLOTTED_FIELDS) {
        SCOPED_TRACE(field.name);
        const std::vector<double> values = PresentValues(field);
        // The set counts distinct values, so a property with the same number for every element
        // fails. Two different values guarantee that the maximum exceeds the minimum and the
        // plotted range is not zero.
        EXPECT_GE(std::set<double>(values.begin(), values.end()).size(), 2u);
        // A logarithmic scale needs at least one value above zero, since zero and negative values
        // have no logarithm.
        EXPECT_TRUE(std::any_of(values.begin(), values.end(), [](double v) { return v > 0; }));
    }
}

TEST(ElementTable, PlottedPropertiesHaveTheirCountsAndExtremes)
{
    struct Case {
        NumericField field;
        size_t count;
        double min;
        double max;
    };
    // The limits of float fields are float literals, which widen to the same double as the stored
    // float and can be compared exactly. The count is the number of elements whose value is not
    // missing, so filling a gap in the table changes it even when the extremes stay the same.
    const Case cases[] = {
        {INT_FIELD(discoveryYear), 98, 1669, 1994},
        {FLOAT_FIELD(boilingPoint), 99, 4.22f, 5869.0f},
        // Phosphorus, an insulator, has no conductivity in the references.
        {FLOAT_FIELD(electricalConductivity), 77, 1e-23f, 0.62f},
        {FLOAT_FIELD(latticeBA), 7, 0.659f, 2.056f},
        {FLOAT_FIELD(coherentScatteringLength), 91, -0.375f, 1.69f},
        {FLOAT_FIELD(incoherentCrossSection), 91, 0.0f, 151.0f},
        {FLOAT_FIELD(absorptionCrossSection), 91, 0.00019f, 49700.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        const std::vector<double> values = PresentValues(c.field);
        // Fatal, because min_element() and max_element() return the end iterator for an empty
        // vector, and that must not be dereferenced. Every expected count is above zero, so an
        // empty vector stops here.
        ASSERT_EQ(values.size(), c.count);
        EXPECT_EQ(*std::min_element(values.begin(), values.end()), c.min);
        EXPECT_EQ(*std::max_element(values.begin(), values.end()), c.max);
    }
}

TEST(ElementTable, LogarithmicPlotsSpanTheirDecades)
{
    struct Case {
        NumericField field;
        int lowerDecade; // below the smallest positive value
        int upperDecade; // above the largest value
    };
    // For the discovery years, log10(1669) is about 3.22 and log10(1994) about 3.30, which round
    // outwards to 3 and 4. The largest conductivity, 0.62, has a logarithm of about -0.21, so its
    // upper decade is 0.
    const Case cases[] = {
        {INT_FIELD(discoveryYear), 3, 4},
        // float(1e-23) lies just below 1e-23, which puts the lower decade at -24.
        {FLOAT_FIELD(electricalConductivity), -24, 0},
        {FLOAT_FIELD(incoherentCrossSection), -4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        // The starting values lie far outside the data, so the first value that qualifies replaces
        // them.
        double smallestPositive = 1e37;
        double largest = -1e37;
        for (double v : PresentValues(c.field)) {
            // Zeros are real values in the incoherent cross sections, but their logarithm is minus
            // infinity, so they must not set the lower end. The largest value needs no such filter
            // as long as one value is positive.
            if (v > 0)
                smallestPositive = std::min(smallestPositive, v);
            largest = std::max(largest, v);
        }
        EXPECT_EQ(std::floor(Log10(smallestPositive)), c.lowerDecade);
        EXPECT_EQ(std::ceil(Log10(largest)), c.upperDecade);
    }
}

TEST(ElementTable, ZerosAndNegativesOfTheNeutronData)
{
    // These zeros are data and distinct from MISSING_VALUE, so the ten elements belong in the
    // counts and plots although a logarithmic scale cannot show them.
    EXPECT_EQ(SymbolsWith(FLOAT_FIELD(incoherentCrossSection), 0.0),
              InZOrder({"He", "O", "Tc", "Sb", "Xe", "Ce", "Ir", "Ra", "Th", "Cm"}));
    EXPECT_EQ(SymbolsWhere([](const ElementData& e) {
                  // MISSING_VALUE is itself negative, so without the second condition each element
                  // that has no scattering length would be listed as well.
                  return e.coherentScatteringLength < 0 && e.coherentScatteringLength != MISSING_VALUE;
              }),
              InZOrder({"H", "Li", "Ti", "V", "Mn"}));
}

// A mark at MISSING_VALUE shows only on the linear plots whose range, widened by a
// fifth of its span, reaches below -999.
TEST(ElementTable, OnlyBoilingPointAndAbsorptionPlotsReachBelowMissingValue)
{
    std::vector<std::string> reaching;
    for (const NumericField& field : PLOTTED_FIELDS) {
        const std::vector<double> values = PresentValues(field);
        // Stored as float without loss, because the values in the vector were read from float or
        // int16_t fields.
        const float yMin = *std::min_element(values.begin(), values.end());
        const float yMax = *std::max_element(values.begin(), values.end());
        // For the boiling point this gives 4.22 - 0.2 * 5864.78, about -1169, which is below -999.
        // For absorption it is about -9940. The discovery years only reach 1669 - 65 = 1604. With
        // a minimum near zero, a property needs a maximum above roughly 4995 to be listed.
        if (yMin - 0.2 * (yMax - yMin) < MISSING_VALUE)
            reaching.push_back(field.name);
    }
    // The names appear in the order of PLOTTED_FIELDS, so moving entries there can make this
    // comparison fail although the data is unchanged.
    EXPECT_EQ(reaching, (std::vector<std::string>{"boilingPoint", "absorptionCrossSection"}));
}

} // namespace

// The test helper links GoogleTest without its main.
int main(int argc, char** argv)
{
    // Must run before RUN_ALL_TESTS(). It takes the options that GoogleTest recognizes, such as
    // --gtest_filter, out of argc and argv.
    testing::InitGoogleTest(&argc, argv);
    // The result is 0 only if all tests that ran have passed. It has to be returned, because the
    // exit code is how a test runner learns of a failure.
    return RUN_ALL_TESTS();
}
