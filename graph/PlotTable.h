// PlotTable: the plotted series as a table for spreadsheets.
#pragma once

#include <string>

class P_VIZEzor;

// The plot's property for all elements as CSV (RFC 4180, UTF-8, CRLF line ends): the header
// "Z,Symbol,Name,<property>,Unit,Marked", then one row per element in increasing Z with its
// value as plotted (empty when it has none), the property's unit, and "yes" for an element
// marked on the plot ("no" otherwise).
std::string PlotTableCsv(const P_VIZEzor& plot);

// One CSV field: quoted when it holds a comma, a quote or a line break, quotes inside doubled.
std::string CsvField(const std::string& text);
