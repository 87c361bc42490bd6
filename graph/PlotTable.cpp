// PlotTable: values are written in the shortest form that reads back to the stored number.
#include "PlotTable.h"

#include "ElementData.h"
#include "PlotSpec.h"
#include "PropertyTable.h"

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

} // namespace

std::string PlotTableCsv(const PlotSpec& plot)
{
    const PlotProperty* property = plot.property != NO_PROPERTY ? &PROPERTY_TABLE[plot.property] : nullptr;
    std::string out = "Z,Symbol,Name," + Field(property ? property->menuLabel : "Value") + ",Unit,Marked" + LINE_END;
    const auto& marks = plot.marks;
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const ElementData& element = Property[i];
        const double value = ElementValue(plot.property, element.atomicNumber);
        const bool marked = std::find(marks.begin(), marks.end(), int32(element.atomicNumber)) != marks.end();
        out += std::to_string(element.atomicNumber) + "," + Field(element.symbol) + "," + Field(element.name) + "," +
               (value == MISSING_VALUE ? std::string() : Number(value)) + "," + Field(property ? property->unit : "") +
               "," + (marked ? "yes" : "no") + LINE_END;
    }
    return out;
}
