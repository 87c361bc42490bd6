// PlotCommand: parse, check, plan, write. Every argument is read and checked, and every target
// looked at, before anything is drawn or written, so an error leaves the file system as it was.
#include "PlotCommand.h"

#include "BMallocIO.h"
#include "BPLCore.h"
#include "ElementData.h"
#include "MapDrawing.h"
#include "NewNames.h"
#include "OutputFormats.h"
#include "PlotChart.h"
#include "PropertyTable.h"
#include "SaveFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

constexpr const char* PROGRAM = "orvanel";
constexpr int STATUS_OK = 0;
constexpr int STATUS_FAILED = 1; // a check passed, then the drawing or writing failed
constexpr int STATUS_USAGE = 2;
constexpr const char* DEFAULT_FORMAT = "png";
// Threads that draw the files of --plot all side by side, at most.
constexpr size_t MAX_WORKERS = 4;

// What the options ask for, read and checked.
struct PlotRequest {
    bool all = false;
    int32 property = NO_PROPERTY; // the one property, unless all
    bool logScale = false;
    std::vector<int32> marks;
    std::vector<std::string> markSymbols; // as typed, for the messages
    const OutputFormat* format = nullptr;
    int32 scale = 1;
    std::string output;
};

// One file to write: the picture, and where. The picture is the plot of chart unless figure
// names another (the periodic map).
struct Job {
    PlotChart chart;
    SaveTarget target;
    bool toStandardOutput = false;
    std::shared_ptr<const Figure> figure = nullptr;
};

// A line for standard error; nullopt when all is well.
using Problem = std::optional<std::string>;

int Error(const std::string& line)
{
    std::fprintf(stderr, "%s: %s\n", PROGRAM, line.c_str());
    return STATUS_USAGE;
}

std::string Printed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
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
    return NO_PROPERTY;
}

// The atomic number of a symbol, written as the periodic table shows it or, for 110 to 118,
// as they are named now (Ds to Og); 0 for none.
int32 FindElement(const std::string& symbol)
{
    for (int32 i = 0; i < ELEMENT_COUNT; ++i) {
        if (symbol == Property[i].symbol)
            return Property[i].atomicNumber;
    }
    for (const NewName& named : NewNames) {
        if (symbol == named.symbol)
            return named.atomicNumber;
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

// ---- parse: the options into a request, each value checked on its own ----

// --format (else the output's extension, else PNG) and --scale.
Problem ParseFormat(const PlotOptions& options, PlotRequest* request)
{
    std::string formatName = options.format;
    if (formatName.empty()) {
        const OutputFormat* byExtension =
            request->all ? nullptr : FindOutputFormatByExtension(Extension(options.output));
        formatName = byExtension != nullptr ? byExtension->key : DEFAULT_FORMAT;
    }
    request->format = FindOutputFormatByKey(formatName);
    if (request->format == nullptr)
        return "unknown format '" + formatName + "'; formats are " + FormatNames();

    const std::string& scaleText = options.scale;
    request->scale =
        scaleText.size() == 1 && scaleText[0] >= '1' && scaleText[0] <= '0' + LARGEST_SCALE ? scaleText[0] - '0' : 0;
    if (request->scale == 0)
        return "scale '" + scaleText + "' is not one of 1, 2, 3, 4";
    return std::nullopt;
}

Problem Parse(const PlotOptions& options, PlotRequest* request)
{
    request->all = options.property == "all";
    request->property = request->all ? NO_PROPERTY : FindProperty(options.property);
    if (!request->all && request->property == NO_PROPERTY)
        return "unknown property '" + options.property + "'; properties are " + PropertyKeys() +
               ", or their menu labels (see --list-properties)";

    if (options.output.empty())
        return std::string("--plot needs --output ") + (request->all ? "FOLDER" : "FILE, or - for standard output");
    if (request->all && options.output == "-")
        return std::string("--plot all writes one file per property; --output must name a folder, not -");
    request->output = options.output;

    if (Problem problem = ParseFormat(options, request); problem)
        return problem;

    request->logScale = options.logScale;
    for (size_t start = 0; !options.marks.empty() && start <= options.marks.size();) {
        const size_t comma = std::min(options.marks.find(',', start), options.marks.size());
        const std::string symbol = options.marks.substr(start, comma - start);
        const int32 z = FindElement(symbol);
        if (z == 0)
            return "unknown element '" + symbol + "' in --mark; elements go by their symbols, H to Og " +
                   "(110 to 118 also as Uun to Uuo), separated by commas (Fe,Au)";
        request->marks.push_back(z);
        request->markSymbols.push_back(symbol);
        start = comma + 1;
    }
    return std::nullopt;
}

// ---- check: the values against each other ----

// One plot asked for: a mark it cannot show is an error. With all, such a mark is left off
// that property's plot, as the graph window does.
Problem CheckMarks(const PlotRequest& request)
{
    if (request.all)
        return std::nullopt;
    const PlotProperty& property = PROPERTY_TABLE[request.property];
    for (size_t i = 0; i < request.marks.size(); ++i) {
        const int32 z = request.marks[i];
        if (HasHeight(request.property, z, request.logScale))
            continue;
        const double value = ElementValue(request.property, z);
        if (value == MISSING_VALUE)
            return request.markSymbols[i] + " has no value of " + property.key + " to mark";
        return request.markSymbols[i] + " has " + property.key + " " + Printed(value) +
               ", which a log axis cannot plot: it takes values above 0";
    }
    return std::nullopt;
}

// ---- plan: the pictures and where each goes, every target looked at ----

// The picture of one property as the graph window shows it after its first plot: labels
// centred under the box.
PlotChart ChartOf(const PlotRequest& request, int32 property)
{
    PlotChart chart;
    chart.property = property;
    chart.logScale = request.logScale;
    // A mark without a height on this property's plot draws nothing, as in the window.
    for (int32 z : request.marks) {
        if (HasHeight(property, z, request.logScale))
            chart.marks.push_back(z);
    }
    return chart;
}

// The file that --output names for one plot, looked at but not touched.
SaveTarget OutputTarget(const std::string& output)
{
    const size_t slash = output.rfind('/');
    SaveTarget target = ClassifyTarget(slash == std::string::npos ? "." : (slash == 0 ? "/" : output.substr(0, slash)),
                                       slash == std::string::npos ? output : output.substr(slash + 1));
    target.path = output;
    return target;
}

Problem Plan(const PlotRequest& request, std::vector<Job>* jobs)
{
    if (request.all) {
        if (!IsDirectory(request.output))
            return "no folder '" + request.output + "' to write into; --plot all needs an existing folder";
        for (int32 n = 0; n < PROPERTY_COUNT; ++n)
            jobs->push_back({ChartOf(request, n), ClassifyTarget(request.output, std::string(PROPERTY_TABLE[n].key) +
                                                                                     "." + request.format->key)});
    } else if (request.output == "-") {
        jobs->push_back({ChartOf(request, request.property), {}, true});
    } else {
        jobs->push_back({ChartOf(request, request.property), OutputTarget(request.output)});
    }
    for (const Job& job : *jobs) {
        if (!job.toStandardOutput && job.target.kind == TargetKind::Refused)
            return "cannot write '" + job.target.path + "': " + job.target.refusal;
    }
    return std::nullopt;
}

// ---- write: every file beside its target, then all in place together ----

// The line and status of a save that failed after every check passed.
int SaveFailure(const SaveResult& result)
{
    if (result.outcome == SaveOutcome::CannotCreate)
        return Error("cannot create '" + result.path + "': " + result.reason +
                     "; --output takes a file in an existing, writable folder, or - for standard output");
    std::fprintf(stderr, "%s: could not write '%s': %s\n", PROGRAM, result.path.c_str(), result.reason.c_str());
    return STATUS_FAILED;
}

// A file's bytes, drawn and encoded in memory, or why not.
struct Rendered {
    status_t status = B_ERROR;
    std::string bytes;
};

// Every file in memory. The table's own formats are drawn side by side on a few threads,
// each with a core of its own; a toolkit translator works on this thread only.
std::vector<Rendered> RenderAll(const PlotRequest& request, const std::vector<Job>& jobs)
{
    std::vector<Rendered> rendered(jobs.size());
    const auto render = [&](size_t i) {
        BMallocIO out;
        const PlotFigure plot(jobs[i].chart);
        const Figure& figure = jobs[i].figure ? *jobs[i].figure : plot;
        rendered[i].status = WriteFigure(figure, request.format->type, PLOT_OWN_FORMAT, request.scale, &out);
        rendered[i].bytes.assign(static_cast<const char*>(out.Buffer()), out.BufferLength());
    };
    const uint32 type = request.format->type;
    const bool ownFormat = type == B_PNG_FORMAT || type == B_SVG_FORMAT || type == B_PDF_FORMAT || type == B_CSV_FORMAT;
    const size_t workers =
        ownFormat ? std::min({size_t(std::max(1u, std::thread::hardware_concurrency())), MAX_WORKERS, jobs.size()}) : 1;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            render(i);
    };
    std::vector<std::thread> threads;
    for (size_t w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    return rendered;
}

int Write(const PlotRequest& request, const std::vector<Job>& jobs)
{
    // A plot without its font would be a frame without points or labels: a broken install,
    // which fails whatever the format.
    if (const std::string fault = BPLCore::FontSetFault(0); !fault.empty()) {
        std::fprintf(stderr, "%s: cannot draw the plot: %s\n", PROGRAM, fault.c_str());
        return STATUS_FAILED;
    }
    const std::vector<Rendered> rendered = RenderAll(request, jobs);
    // A failure leaves none of the files new or changed.
    PendingSaves saves;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const Rendered& file = rendered[i];
        if (jobs[i].toStandardOutput) {
            if (file.status != B_OK ||
                std::fwrite(file.bytes.data(), 1, file.bytes.size(), stdout) != file.bytes.size() ||
                std::fflush(stdout) != 0) {
                std::fprintf(stderr, "%s: could not write the plot to standard output\n", PROGRAM);
                return STATUS_FAILED;
            }
            continue;
        }
        const auto write = [&](BPositionIO* out) {
            return file.status != B_OK ? file.status : WriteBytes(out, file.bytes);
        };
        if (const SaveResult added = saves.Add(jobs[i].target, write); added.outcome != SaveOutcome::Saved)
            return SaveFailure(added);
    }
    if (const SaveResult committed = saves.Commit(); committed.outcome != SaveOutcome::Saved)
        return SaveFailure(committed);
    return STATUS_OK;
}

// ---- the periodic map: what it shows, read and checked like a plot's options ----

// The map's kind, property and temperature; nullopt when --map reads well.
Problem ParseMap(const PlotOptions& options)
{
    const std::string& what = options.map;
    const bool property = FindProperty(what) != NO_PROPERTY;
    if (what != "family" && what != "block" && what != "state" && !property)
        return "unknown map '" + what + "'; --map takes family, block, state, or a property: " +
               PropertyKeys().substr(std::string("all, ").size()) + ", or their menu labels";
    if (!options.marks.empty())
        return std::string("--mark marks the graph of --plot; the map shows every element");
    if (options.logScale && !property)
        return "--log colours a property's map; it does not apply to --map " + what;
    if (!options.temperature.empty()) {
        if (what != "state")
            return std::string("--temperature sets the state map's temperature; it needs --map state");
        const char* text = options.temperature.c_str();
        char* end = nullptr;
        errno = 0;
        const double kelvin = std::strtod(text, &end);
        if (end == text || *end != '\0' || errno != 0 || !std::isfinite(kelvin) || kelvin < LOWEST_MAP_TEMPERATURE ||
            kelvin > HIGHEST_MAP_TEMPERATURE)
            return "temperature '" + options.temperature + "' is not a number of kelvin from 0 to 6000";
    }
    if (options.output.empty())
        return std::string("--map needs --output FILE, or - for standard output");
    return std::nullopt;
}

// The MapChart of options that ParseMap accepted.
void ReadMap(const PlotOptions& options, MapChart* chart)
{
    const std::string& what = options.map;
    if (what == "family")
        chart->shown = MapShown::Family;
    else if (what == "block")
        chart->shown = MapShown::Block;
    else if (what == "state")
        chart->shown = MapShown::State;
    else
        chart->shown = MapShown::Property, chart->property = PlotPropertyIndex(FindProperty(what));
    chart->logScale = options.logScale;
    if (!options.temperature.empty())
        chart->temperature = std::strtod(options.temperature.c_str(), nullptr);
}

// One note on standard error of the values the log axes leave out; not an error.
void NoteHiddenValues(const std::vector<Job>& jobs)
{
    std::string hidden;
    for (const Job& job : jobs) {
        if (const int32 count = LayoutOf(job.chart).hiddenCount; count > 0)
            hidden += (hidden.empty() ? "" : "; ") + std::string(PROPERTY_TABLE[job.chart.property].key) + ": " +
                      HiddenValuesText(count);
    }
    if (!hidden.empty())
        std::fprintf(stderr, "%s: on the log axis, %s\n", PROGRAM, hidden.c_str());
}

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
    PlotRequest request;
    std::vector<Job> jobs;
    if (const Problem problem = Parse(options, &request); problem)
        return Error(*problem);
    if (const Problem problem = CheckMarks(request); problem)
        return Error(*problem);
    if (const Problem problem = Plan(request, &jobs); problem)
        return Error(*problem);
    const int status = Write(request, jobs);
    if (status == STATUS_OK)
        NoteHiddenValues(jobs);
    return status;
}

int RunMap(const PlotOptions& options)
{
    if (const Problem problem = ParseMap(options); problem)
        return Error(*problem);
    MapChart chart;
    ReadMap(options, &chart);
    PlotRequest request;
    request.output = options.output;
    if (const Problem problem = ParseFormat(options, &request); problem)
        return Error(*problem);
    Job job;
    job.figure = std::make_shared<MapFigure>(chart);
    job.toStandardOutput = options.output == "-";
    if (!job.toStandardOutput) {
        job.target = OutputTarget(options.output);
        if (job.target.kind == TargetKind::Refused)
            return Error("cannot write '" + job.target.path + "': " + job.target.refusal);
    }
    return Write(request, {job});
}
