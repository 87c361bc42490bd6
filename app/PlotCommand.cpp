// PlotCommand: every argument is checked before anything is drawn or written, so an error
// leaves the file system as it was.
#include "PlotCommand.h"

#include "BMallocIO.h"
#include "Catalogue.h"
#include "ElementData.h"
#include "ImageExport.h"
#include "MapDrawing.h"
#include "OutputFormats.h"
#include "PlotSpec.h"
#include "PropertyTable.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr const char* PROGRAM = "orvanel";
constexpr int STATUS_OK = 0;
constexpr int STATUS_FAILED = 1; // a check passed, then the writing failed
constexpr int STATUS_USAGE = 2;

std::string Printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

int Error(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", PROGRAM, line.c_str());
    return STATUS_USAGE;
}

std::string FormatNames()
{
    std::string names;
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        if (IsAvailable(format))
            names += (names.empty() ? "" : ", ") + std::string(format.key);
    }
    return names;
}

std::string PropertyKeys()
{
    std::string keys = "all";
    for (const PlotProperty& property : PROPERTY_TABLE)
        keys += std::string(", ") + property.key;
    return keys;
}

int32 FindProperty(const std::string& name)
{
    for (int32 n = 0; n < PROPERTY_COUNT; ++n) {
        if (name == PROPERTY_TABLE[n].key || name == PROPERTY_TABLE[n].menuLabel)
            return n;
    }
    return -1;
}

// The atomic number of a symbol, written as the periodic table shows it; 0 for none.
int32 FindElement(const std::string& symbol)
{
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        if (symbol == Property[i].symbol)
            return Property[i].atomicNumber;
    }
    return 0;
}

std::string Extension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? "" : path.substr(dot + 1);
}

bool IsDirectory(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One file to write: the property, and where.
struct Job {
    int32 property = 0;
    std::string folder;
    std::string name; // empty: standard output
};

} // namespace

int ListProperties()
{
    for (const PlotProperty& property : PROPERTY_TABLE)
        std::printf("%s\t%s\n", property.key, property.menuLabel);
    return STATUS_OK;
}

int ListFormats()
{
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        if (IsAvailable(format))
            std::printf("%s\t%s\n", format.key, format.label);
    }
    return STATUS_OK;
}

int RunPlot(const PlotOptions& options)
{
    // The labels in the user's language, as the window draws them; the data stay in C.
    UseLanguage();
    const bool all = options.property == "all";
    const int32 property = all ? -1 : FindProperty(options.property);
    if (!all && property < 0)
        return Error("unknown property '" + options.property + "'; properties are " + PropertyKeys() +
                     ", or their menu labels (see --list-properties)");

    if (options.output.empty())
        return Error(std::string("--plot needs --output ") + (all ? "FOLDER" : "FILE, or - for standard output"));
    if (all && options.output == "-")
        return Error("--plot all writes one file per property; --output must name a folder, not -");

    std::string formatName = options.format;
    const OutputFormat* byExtension = all ? nullptr : FindOutputFormatByExtension(Extension(options.output));
    if (formatName.empty())
        formatName = byExtension != nullptr ? byExtension->key : "png";
    const OutputFormat* format = FindOutputFormatByKey(formatName);
    if (format == nullptr)
        return Error("unknown format '" + formatName + "'; formats are " + FormatNames());

    const std::string& scaleText = options.scale;
    const int32 scale =
        scaleText.size() == 1 && scaleText[0] >= '1' && scaleText[0] <= '0' + LARGEST_SCALE ? scaleText[0] - '0' : 0;
    if (scale == 0)
        return Error("scale '" + scaleText + "' is not one of 1, 2, 3, 4");

    std::vector<int32> marks;
    for (size_t start = 0; !options.marks.empty() && start <= options.marks.size();) {
        const size_t comma = std::min(options.marks.find(',', start), options.marks.size());
        const std::string symbol = options.marks.substr(start, comma - start);
        const int32 z = FindElement(symbol);
        if (z == 0)
            return Error("unknown element '" + symbol + "' in --mark; elements go by their symbols, H to Og, " +
                         "separated by commas (Fe,Au)");
        marks.push_back(z);
        start = comma + 1;
    }
    // One plot asked for: a mark it cannot show is an error. With all, such a mark is left
    // off that property's plot, as the graph window does.
    for (int32 z : marks) {
        if (!all && !HasHeight(property, z, options.logScale)) {
            const double value = PROPERTY_TABLE[property].value(Property[z - 1]);
            if (value == MISSING_VALUE)
                return Error(std::string(Property[z - 1].symbol) + " has no value of " + PROPERTY_TABLE[property].key +
                             " to mark");
            return Error(std::string(Property[z - 1].symbol) + " has " + PROPERTY_TABLE[property].key + " " +
                         Printed(value) + ", which a log axis cannot plot: it takes values above 0");
        }
    }

    std::vector<Job> jobs;
    if (all) {
        if (!IsDirectory(options.output))
            return Error("no folder '" + options.output + "' to write into; --plot all needs an existing folder");
        for (int32 n = 0; n < PROPERTY_COUNT; ++n) {
            const std::string name = std::string(PROPERTY_TABLE[n].key) + "." + format->key;
            if (IsDirectory(options.output + "/" + name))
                return Error("cannot write '" + options.output + "/" + name + "': a folder has that name");
            jobs.push_back({n, options.output, name});
        }
    } else if (options.output == "-") {
        jobs.push_back({property, "", ""});
    } else {
        const size_t slash = options.output.rfind('/');
        jobs.push_back({property,
                        slash == std::string::npos ? "." : (slash == 0 ? "/" : options.output.substr(0, slash)),
                        slash == std::string::npos ? options.output : options.output.substr(slash + 1)});
    }

    std::string hidden; // what the log axes leave out, for one note at the end
    for (size_t j = 0; j < jobs.size(); ++j) {
        const Job& job = jobs[j];
        PlotSpec spec;
        spec.property = job.property;
        spec.logScale = options.logScale;
        spec.firstPlot = j == 0;
        // A mark without a height on this property's plot draws nothing, as in the window.
        for (int32 z : marks) {
            if (HasHeight(job.property, z, options.logScale))
                spec.marks.push_back(z);
        }
        if (const int32 count = LayoutOf(spec).hiddenCount; count > 0)
            hidden += (hidden.empty() ? "" : "; ") + std::string(PROPERTY_TABLE[job.property].key) + ": " +
                      HiddenValuesText(count);
        const PlotFigure figure(spec);
        const auto write = [&](BPositionIO* out) {
            return WriteFigure(figure, format->type, PLOT_OWN_FORMAT, scale, out);
        };
        if (job.name.empty()) {
            BMallocIO bytes;
            if (write(&bytes) != B_OK ||
                std::fwrite(bytes.Buffer(), 1, bytes.BufferLength(), stdout) != bytes.BufferLength() ||
                std::fflush(stdout) != 0) {
                std::fprintf(stderr, "%s: could not write the plot to standard output\n", PROGRAM);
                return STATUS_FAILED;
            }
            continue;
        }
        const std::string path = job.folder + "/" + job.name;
        switch (SaveBeside(job.folder, job.name, write)) {
        case SaveOutcome::Saved:
            break;
        case SaveOutcome::CannotCreate:
            // A folder that takes no files fails on the first one, before anything is written.
            return Error("cannot create '" + (all ? path : options.output) +
                         "'; --output takes a file in an existing, writable folder, or - for standard output");
        case SaveOutcome::CannotWrite:
            std::fprintf(stderr, "%s: could not write '%s'\n", PROGRAM, path.c_str());
            return STATUS_FAILED;
        }
    }
    // Not an error: the plot shows what a log axis can.
    if (!hidden.empty())
        std::fprintf(stderr, "%s: on the log axis, %s\n", PROGRAM, hidden.c_str());
    return STATUS_OK;
}

int RunMap(const PlotOptions& options)
{
    MapSpec spec;
    const std::string& what = options.map;
    if (what == "family")
        spec.shown = MapShown::Family;
    else if (what == "block")
        spec.shown = MapShown::Block;
    else if (what == "state")
        spec.shown = MapShown::State;
    else if (const int32 property = FindProperty(what); property >= 0)
        spec.shown = MapShown::Property, spec.property = PlotPropertyIndex(property);
    else
        return Error("unknown map '" + what + "'; --map takes family, block, state, or a property: " +
                     PropertyKeys().substr(5) + ", or their menu labels");

    if (!options.marks.empty())
        return Error("--mark marks the graph of --plot; the map shows every element");
    if (options.logScale && spec.shown != MapShown::Property)
        return Error("--log colours a property's map; it does not apply to --map " + what);
    spec.logScale = options.logScale;
    if (!options.temperature.empty()) {
        if (spec.shown != MapShown::State)
            return Error("--temperature sets the state map's temperature; it needs --map state");
        const char* text = options.temperature.c_str();
        char* end = nullptr;
        errno = 0;
        const double kelvin = std::strtod(text, &end);
        if (end == text || *end != '\0' || errno != 0 || !std::isfinite(kelvin) || kelvin < LOWEST_MAP_TEMPERATURE ||
            kelvin > HIGHEST_MAP_TEMPERATURE)
            return Error("temperature '" + options.temperature + "' is not a number of kelvin from 0 to 6000");
        spec.temperature = kelvin;
    }

    if (options.output.empty())
        return Error("--map needs --output FILE, or - for standard output");
    std::string formatName = options.format;
    const OutputFormat* byExtension = FindOutputFormatByExtension(Extension(options.output));
    if (formatName.empty())
        formatName = byExtension != nullptr ? byExtension->key : "png";
    const OutputFormat* format = FindOutputFormatByKey(formatName);
    if (format == nullptr)
        return Error("unknown format '" + formatName + "'; formats are " + FormatNames());
    const std::string& scaleText = options.scale;
    const int32 scale =
        scaleText.size() == 1 && scaleText[0] >= '1' && scaleText[0] <= '0' + LARGEST_SCALE ? scaleText[0] - '0' : 0;
    if (scale == 0)
        return Error("scale '" + scaleText + "' is not one of 1, 2, 3, 4");

    const MapFigure figure(spec);
    const auto write = [&](BPositionIO* out) { return WriteFigure(figure, format->type, PLOT_OWN_FORMAT, scale, out); };
    if (options.output == "-") {
        BMallocIO bytes;
        if (write(&bytes) != B_OK ||
            std::fwrite(bytes.Buffer(), 1, bytes.BufferLength(), stdout) != bytes.BufferLength() ||
            std::fflush(stdout) != 0) {
            std::fprintf(stderr, "%s: could not write the map to standard output\n", PROGRAM);
            return STATUS_FAILED;
        }
        return STATUS_OK;
    }
    if (IsDirectory(options.output))
        return Error("cannot write '" + options.output + "': it is a folder; --output takes a file");
    const size_t slash = options.output.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : options.output.substr(0, slash));
    const std::string name = slash == std::string::npos ? options.output : options.output.substr(slash + 1);
    switch (SaveBeside(folder, name, write)) {
    case SaveOutcome::Saved:
        return STATUS_OK;
    case SaveOutcome::CannotCreate:
        return Error("cannot create '" + options.output +
                     "'; --output takes a file in an existing, writable folder, or - for standard output");
    case SaveOutcome::CannotWrite:
        break;
    }
    std::fprintf(stderr, "%s: could not write '%s'\n", PROGRAM, options.output.c_str());
    return STATUS_FAILED;
}
