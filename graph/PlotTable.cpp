// PlotTable: values are written in the shortest form that reads back to the stored number.
#include "PlotTable.h"

#include "ElementData.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr const char* LINE_END = "\r\n";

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

std::string PlotTableCsv(const P_VIZEzor& plot)
{
    const int32 n = PropertyIndexOf(plot.PropertyCode());
    const PlotProperty* property = n >= 0 ? &PROPERTY_TABLE[n] : nullptr;
    std::string out = "Z,Symbol,Name," + CsvField(property ? property->menuLabel : "Value") + ",Unit,Marked" + LINE_END;
    const auto& marks = plot.Marks();
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        const ElementData& element = Property[i];
        const double value = property ? P_VIZEzor::ElementValue(plot.PropertyCode(), i) : MISSING_VALUE;
        const bool marked = std::any_of(marks.begin(), marks.end(),
                                        [&](const P_VIZEzor::Mark& m) { return m.z == element.atomicNumber; });
        out += std::to_string(element.atomicNumber) + "," + CsvField(element.symbol) + "," + CsvField(element.name) +
               "," + (value == MISSING_VALUE ? std::string() : Number(value)) + "," +
               CsvField(property ? property->unit : "") + "," + (marked ? "yes" : "no") + LINE_END;
    }
    return out;
}
