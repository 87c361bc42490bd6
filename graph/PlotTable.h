// PlotTable: the plotted series as a table for spreadsheets.
#pragma once

#include "SupportDefs.h"

#include <string>

struct PlotChart;

// The plot's property for all elements as CSV (RFC 4180, UTF-8, CRLF line ends): the header
// "Z,Symbol,Name,<property>,Unit,Marked,Estimate or bound", then one row per element in
// increasing Z with its value as plotted (empty when it has none), the property's unit, "yes"
// for an element marked on the plot ("no" otherwise), and "estimate", "upper bound" or
// "lower bound" where the value is one (empty for a plain value).
std::string PlotTableCsv(const PlotChart& plot);

// A CSV field, quoted when it holds a comma, a quote or a line break; quotes inside doubled.
std::string CsvField(const std::string& text);
// Element z's value of the property as the table writes it: the shortest decimal that reads
// back to the stored number; empty when it has none.
std::string TableValue(int32 property, int32 z);
