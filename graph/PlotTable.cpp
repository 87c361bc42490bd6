// PlotTable: values are written in the shortest form that reads back to the stored number.
#include "PlotTable.h"

#include "ElementData.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"
#include "ValueSource.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* LINE_END = "\r\n";

// A field, quoted when it holds a comma, a quote or a line break; quotes inside are doubled.
std::string Field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The table's values are float fields widened to double: they print as the float they were.
std::string Number(double value)
{
    char buffer[32];
    const float narrow = float(value);
    const auto result = double(narrow) == value ? std::to_chars(buffer, buffer + sizeof buffer, narrow)
                                                : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The element field behind each plotted property, in menu order.
constexpr ElementField PROPERTY_FIELDS[PROPERTY_COUNT] = {
    ElementField::DiscoveryYear,
    ElementField::AtomicMass,
    ElementField::AtomicVolume,
    ElementField::AtomicRadius,
    ElementField::CovalentRadius,
    ElementField::IonizationEnergy,
    ElementField::Density,
    ElementField::MeltingPoint,
    ElementField::BoilingPoint,
    ElementField::ElectricalConductivity,
    ElementField::ThermalConductivity,
    ElementField::SpecificHeat,
    ElementField::LatticeSpacing,
    ElementField::LatticeCA,
    ElementField::LatticeBA,
    ElementField::CoherentScatteringLength,
    ElementField::IncoherentCrossSection,
    ElementField::AbsorptionCrossSection,
    ElementField::ElectronegativityAllred,
    ElementField::ElectronegativityPauling,
    ElementField::ElectronegativityPearson,
};

} // namespace

std::string PlotTableCsv(const P_VIZEzor& plot)
{
    const int32 n = PropertyIndexOf(plot.PropertyCode());
    const PlotProperty* property = n >= 0 ? &PROPERTY_TABLE[n] : nullptr;
    std::string out = "Z,Symbol,Name," + Field(property ? property->menuLabel : "Value") +
                      ",Unit,Marked,Estimate or bound" + LINE_END;
    const auto& marks = plot.Marks();
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const ElementData& element = Property[i];
        const double value = property ? P_VIZEzor::ElementValue(plot.PropertyCode(), i) : MISSING_VALUE;
        const bool marked = std::any_of(marks.begin(), marks.end(),
                                        [&](const P_VIZEzor::Mark& m) { return m.z == element.atomicNumber; });
        out += std::to_string(element.atomicNumber) + "," + Field(element.symbol) + "," + Field(element.name) + "," +
               (value == MISSING_VALUE ? std::string() : Number(value)) + "," + Field(property ? property->unit : "") +
               "," + (marked ? "yes" : "no") + "," + (property ? ValueMark(element, PROPERTY_FIELDS[n]) : "") +
               LINE_END;
    }
    return out;
}
