// The kind of every value of the element table, as its source text and the export give it.
#include "ElementData.h"
#include "ValueSource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

int IndexOf(const char* symbol)
{
    for (int i = 0; i < ELEMENT_COUNT; ++i) {
        if (std::strcmp(Property[i].symbol, symbol) == 0)
            return i;
    }
    ADD_FAILURE() << "no element " << symbol;
    return 0;
}

// A value's tooltip starts with its kind, so a reader never takes an estimate for a measurement;
// a missing value is never given a kind of its own.
TEST(ValueKind, EveryTextStartsWithItsKindAndMissingValuesHaveNone)
{
    for (const ElementData& e : Property) {
        for (int f = 0; f < ELEMENT_FIELD_COUNT; ++f) {
            const auto field = ElementField(f);
            const ValueKind kind = ValueKindOf(e, field);
            const std::string text = ValueSource(e, field);
            SCOPED_TRACE(std::string(e.symbol) + " field " + std::to_string(f) + ": " + text);
            EXPECT_EQ(text.rfind(ValueKindName(kind), 0), 0u);
            EXPECT_EQ(text.find("source not recorded"), std::string::npos);
        }
        if (e.electricalConductivity == MISSING_VALUE) {
            EXPECT_EQ(ValueKindOf(e, ElementField::ElectricalConductivity), ValueKind::None) << e.symbol;
        }
    }
}

TEST(ValueKind, TheEstimatesAndBoundsAreMarked)
{
    using F = ElementField;
    const struct {
        const char* symbol;
        ElementField field;
        ValueKind kind;
    } cases[] = {
        {"Bk", F::BoilingPoint, ValueKind::Estimate},
        {"Cf", F::BoilingPoint, ValueKind::Estimate},
        {"Es", F::BoilingPoint, ValueKind::Estimate},
        {"Fm", F::MeltingPoint, ValueKind::Estimate},
        {"Md", F::MeltingPoint, ValueKind::Estimate},
        {"No", F::MeltingPoint, ValueKind::Estimate},
        {"Lr", F::MeltingPoint, ValueKind::Estimate},
        {"Fr", F::MeltingPoint, ValueKind::Estimate},
        {"At", F::BoilingPoint, ValueKind::Estimate},
        {"Nd", F::CovalentRadius, ValueKind::Estimate},
        {"Rn", F::AtomicRadius, ValueKind::Estimate},
        {"B", F::ElectricalConductivity, ValueKind::UpperBound},
        {"S", F::ElectricalConductivity, ValueKind::UpperBound},
        {"Cl", F::ElectricalConductivity, ValueKind::UpperBound},
        {"I", F::ElectricalConductivity, ValueKind::UpperBound},
        // Measured: At's ionization energy and Fr's.
        {"At", F::IonizationEnergy, ValueKind::Measured},
        {"Fr", F::IonizationEnergy, ValueKind::Measured},
        {"Fe", F::Density, ValueKind::Given},
        {"Fe", F::LatticeType, ValueKind::Given},
        {"Li", F::ElectronegativityPearson, ValueKind::Derived},
        {"Uuo", F::Density, ValueKind::None},
    };
    for (const auto& c : cases) {
        const ElementData& e = Property[IndexOf(c.symbol)];
        SCOPED_TRACE(std::string(c.symbol) + ": " + ValueSource(e, c.field));
        EXPECT_EQ(ValueKindOf(e, c.field), c.kind);
        const bool marked = c.kind == ValueKind::Estimate || c.kind == ValueKind::UpperBound;
        EXPECT_STREQ(ValueMark(e, c.field), marked ? ValueKindName(c.kind) : "");
    }
    // Outside the table: no kind, and the source says so.
    ElementData stray = Property[0];
    stray.atomicNumber = 0;
    EXPECT_EQ(ValueKindOf(stray, ElementField::Density), ValueKind::None);
    EXPECT_STREQ(ValueSource(stray, ElementField::Density), "source not recorded");
}

} // namespace
