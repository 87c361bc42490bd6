// PlotTable: values are written in the shortest form that reads back to the stored number.
#include "PlotTable.h"

#include "Density.h"
#include "ElementData.h"
#include "PlotChart.h"
#include "PropertyTable.h"
#include "ValueSource.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr const char* LINE_END = "\r\n";

} // namespace

std::string CsvField(const std::string& text)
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

namespace {

// The shortest decimal of a value that reads back to the float the table stores: the value
// itself, or a gas's density in g/l that the plot brought to g/ccm. So hydrogen's 0.0899 g/l
// is 8.99e-05, not the long expansion of the converted number.
std::string Number(double value, float stored)
{
    char digits[32];
    const auto shortest = std::to_chars(digits, digits + sizeof digits, stored, std::chars_format::scientific);
    const std::string_view mantissa(digits, size_t(std::find(digits, shortest.ptr, 'e') - digits));
    const int significant =
        int(std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }));
    char rounded[40];
    std::snprintf(rounded, sizeof rounded, "%.*e", std::max(significant - 1, 0), value);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::strtod(rounded, nullptr));
    return std::string(buffer, result.ptr);
}

// The float the table holds for a value as plotted.
float StoredValue(int32 property, const ElementData& element, double value)
{
    return property == DENSITY && HasGasDensity(element) ? element.density : float(value);
}

} // namespace

std::string TableValue(int32 property, int32 z)
{
    const ElementData& element = Property[z - 1];
    const double value = ElementValue(property, z);
    return value == MISSING_VALUE ? std::string() : Number(value, StoredValue(property, element, value));
}

std::string PlotTableCsv(const PlotChart& plot)
{
    const PlotProperty* property = plot.property != NO_PROPERTY ? &PROPERTY_TABLE[plot.property] : nullptr;
    std::string out = "Z,Symbol,Name," + CsvField(property ? property->menuLabel : "Value") +
                      ",Unit,Marked,Estimate or bound" + LINE_END;
    const auto& marks = plot.marks;
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const ElementData& element = Property[i];
        const bool marked = std::find(marks.begin(), marks.end(), int32(element.atomicNumber)) != marks.end();
        out += std::to_string(element.atomicNumber) + "," + CsvField(element.symbol) + "," + CsvField(element.name) +
               "," + TableValue(plot.property, element.atomicNumber) + "," + CsvField(property ? property->unit : "") +
               "," + (marked ? "yes" : "no") + "," + (property ? ValueMark(element, property->field) : "") + LINE_END;
    }
    return out;
}
