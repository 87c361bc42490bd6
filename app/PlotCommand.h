// PlotCommand: the graph's plots written from the command line, from the same PlotChart and
// through the same export table as the graph window, with no window and no display.
#pragma once

#include <string>

struct PlotOptions {
    std::string property; // a short key, a menu label or "all"; empty: no plot asked for
    bool logScale = false;
    std::string marks;  // element symbols separated by commas
    std::string format; // empty: from the output's extension, else png
    std::string scale = "1";
    std::string output; // a file, "-" for standard output, or a folder for "all"
    // --map: a property's key or menu label, "family", "block" or "state"; empty: no map.
    std::string map;
    std::string temperature; // kelvin, for the state map; empty: room temperature
};

// Print the accepted names, one per line with what each is; return the exit status.
int ListProperties();
int ListFormats();
// Writes the plot, or one per property into a folder; an error is one line on standard error
// naming what is accepted, with status 2 and nothing written.
int RunPlot(const PlotOptions& options);
// Writes the periodic map as the map window saves it, by the same rules as RunPlot.
int RunMap(const PlotOptions& options);
