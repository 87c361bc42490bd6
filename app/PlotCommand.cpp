// PlotCommand: every argument is checked before anything is drawn or written, so an error
// leaves the file system as it was.
#include "PlotCommand.h"

#include "BMallocIO.h"
#include "BMessage.h"
#include "BPLCore.h"
#include "ElementData.h"
#include "ImageExport.h"
#include "NewNames.h"
#include "P_VIZEzor.h"
#include "PropertyTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr const char* PROGRAM = "orvanel";
constexpr int STATUS_OK = 0;
constexpr int STATUS_FAILED = 1; // a check passed, then the writing failed
constexpr int STATUS_USAGE = 2;
// The plot view's frame in the graph window, so that a file is what the window saves.
constexpr BRect PLOT_FRAME(5, 27, 445, 423);
// The pixel ratio of a plot that is only saved.
constexpr float EXPORT_RATIO = 1;

struct Format {
    const char* name = nullptr;
    uint32 type = 0;
    const char* description = nullptr;
};
// Bitmap formats count only where a translator writes them.
constexpr Format FORMATS[] = {
    {"png", B_PNG_FORMAT, "PNG image"},    {"jpeg", B_JPEG_FORMAT, "JPEG image"}, {"webp", B_WEBP_FORMAT, "WebP image"},
    {"tiff", B_TIFF_FORMAT, "TIFF image"}, {"bmp", B_BMP_FORMAT, "BMP image"},    {"ppm", B_PPM_FORMAT, "PPM image"},
    {"svg", B_SVG_FORMAT, "SVG image"},    {"pdf", B_PDF_FORMAT, "PDF document"}, {"csv", B_CSV_FORMAT, "CSV table"},
};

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

// The translator that writes the format, PLOT_OWN_FORMAT for the plot's own, or false.
bool TranslatorOf(const Format& format, translator_id* id)
{
    if (format.type == B_SVG_FORMAT || format.type == B_PDF_FORMAT || format.type == B_CSV_FORMAT) {
        *id = PLOT_OWN_FORMAT;
        return true;
    }
    *id = TranslatorWriting(format.type);
    return *id != PLOT_OWN_FORMAT;
}

std::vector<const Format*> AvailableFormats()
{
    std::vector<const Format*> available;
    translator_id id = 0;
    for (const Format& format : FORMATS) {
        if (TranslatorOf(format, &id))
            available.push_back(&format);
    }
    return available;
}

std::string FormatNames()
{
    std::string names;
    for (const Format* format : AvailableFormats())
        names += (names.empty() ? "" : ", ") + std::string(format->name);
    return names;
}

std::string PropertyKeys()
{
    std::string keys = "all";
    for (const PlotProperty& property : PROPERTY_TABLE)
        keys += std::string(", ") + property.key;
    return keys;
}

const Format* FindFormat(const std::string& name)
{
    for (const Format* format : AvailableFormats()) {
        if (name == format->name)
            return format;
    }
    return nullptr;
}

int32 FindProperty(const std::string& name)
{
    for (int32 n = 0; n < PROPERTY_COUNT; ++n) {
        if (name == PROPERTY_TABLE[n].key || name == PROPERTY_TABLE[n].menuLabel)
            return n;
    }
    return -1;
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

// One file to write: the property, and where.
struct Job {
    int32 property = 0;
    SaveTarget target;
    bool toStandardOutput = false;
};

// The file that --output names for one plot, looked at but not touched.
SaveTarget OutputTarget(const std::string& output)
{
    const size_t slash = output.rfind('/');
    SaveTarget target = ClassifyTarget(slash == std::string::npos ? "." : (slash == 0 ? "/" : output.substr(0, slash)),
                                       slash == std::string::npos ? output : output.substr(slash + 1));
    target.path = output;
    return target;
}

// The first target that can never be written, as the status-2 line; null when all can.
std::optional<std::string> RefusedTarget(const std::vector<Job>& jobs)
{
    for (const Job& job : jobs) {
        if (!job.toStandardOutput && job.target.kind == TargetKind::Refused)
            return "cannot write '" + job.target.path + "': " + job.target.refusal;
    }
    return std::nullopt;
}

// The line and status of a save that failed after every check passed.
int SaveFailure(const SaveResult& result)
{
    if (result.outcome == SaveOutcome::CannotCreate)
        return Error("cannot create '" + result.path + "': " + result.reason +
                     "; --output takes a file in an existing, writable folder, or - for standard output");
    std::fprintf(stderr, "%s: could not write '%s': %s\n", PROGRAM, result.path.c_str(), result.reason.c_str());
    return STATUS_FAILED;
}

int DrawingFailure(const std::string& why)
{
    std::fprintf(stderr, "%s: cannot draw the plot: %s\n", PROGRAM, why.c_str());
    return STATUS_FAILED;
}

// Writes bytes to standard output and says whether all of them arrived.
bool WriteStandardOutput(const BMallocIO& bytes)
{
    return std::fwrite(bytes.Buffer(), 1, bytes.BufferLength(), stdout) == bytes.BufferLength() &&
           std::fflush(stdout) == 0;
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
    for (const Format* format : AvailableFormats())
        std::printf("%s\t%s\n", format->name, format->description);
    return STATUS_OK;
}

int RunPlot(const PlotOptions& options)
{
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
    if (formatName.empty())
        formatName = !all && FindFormat(Extension(options.output)) ? Extension(options.output) : "png";
    const Format* format = FindFormat(formatName);
    if (format == nullptr)
        return Error("unknown format '" + formatName + "'; formats are " + FormatNames());
    translator_id translator = 0;
    TranslatorOf(*format, &translator);

    const std::string& scaleText = options.scale;
    const int32 scale =
        scaleText.size() == 1 && scaleText[0] >= '1' && scaleText[0] <= '0' + LARGEST_SCALE ? scaleText[0] - '0' : 0;
    if (scale == 0)
        return Error("scale '" + scaleText + "' is not one of 1, 2, 3, 4");

    std::vector<int32> marks;
    std::vector<std::string> markSymbols; // as typed, for the messages
    for (size_t start = 0; !options.marks.empty() && start <= options.marks.size();) {
        const size_t comma = std::min(options.marks.find(',', start), options.marks.size());
        const std::string symbol = options.marks.substr(start, comma - start);
        const int32 z = FindElement(symbol);
        if (z == 0)
            return Error("unknown element '" + symbol + "' in --mark; elements go by their symbols, H to Og " +
                         "(110 to 118 also as Uun to Uuo), separated by commas (Fe,Au)");
        marks.push_back(z);
        markSymbols.push_back(symbol);
        start = comma + 1;
    }
    // One plot asked for: a mark it cannot show is an error. With all, such a mark is left
    // off that property's plot, as the graph window does.
    for (size_t i = 0; i < marks.size(); ++i) {
        const int32 z = marks[i];
        if (!all && !P_VIZEzor::HasHeight(PropertyCode(PlotPropertyIndex(property)), z, options.logScale)) {
            const double value = PROPERTY_TABLE[property].value(Property[z - 1]);
            if (value == MISSING_VALUE)
                return Error(markSymbols[i] + " has no value of " + PROPERTY_TABLE[property].key + " to mark");
            return Error(markSymbols[i] + " has " + PROPERTY_TABLE[property].key + " " + Printed(value) +
                         ", which a log axis cannot plot: it takes values above 0");
        }
    }

    std::vector<Job> jobs;
    if (all) {
        if (!IsDirectory(options.output))
            return Error("no folder '" + options.output + "' to write into; --plot all needs an existing folder");
        for (int32 n = 0; n < PROPERTY_COUNT; ++n)
            jobs.push_back(
                {n, ClassifyTarget(options.output, std::string(PROPERTY_TABLE[n].key) + "." + format->name)});
    } else if (options.output == "-") {
        jobs.push_back({property, {}, true});
    } else {
        jobs.push_back({property, OutputTarget(options.output)});
    }
    if (const std::optional<std::string> refused = RefusedTarget(jobs))
        return Error(*refused);
    // A plot without its font would be a frame without points or labels.
    if (const std::string fault = BPLCore::FontSetFault(0); !fault.empty())
        return DrawingFailure(fault);

    P_VIZEzor plot(PLOT_FRAME, EXPORT_RATIO);
    if (!plot.HasFont())
        return DrawingFailure("the stroke font did not load");
    plot.logScale = options.logScale;
    // Every file is written beside its target first and all go in place together, so that a
    // failure leaves none of them new or changed.
    PendingSaves saves;
    for (const Job& job : jobs) {
        const uint32 code = PropertyCode(PlotPropertyIndex(job.property));
        BMessage choice(code);
        plot.MessageReceived(&choice);
        // A mark without a height on this property's plot draws nothing, as in the window.
        for (int32 z : marks)
            plot.DisplayProperty(code, z);
        const auto write = [&](BPositionIO* out) { return plot.WritePlot(translator, format->type, scale, out); };
        if (job.toStandardOutput) {
            BMallocIO bytes;
            if (write(&bytes) != B_OK || !WriteStandardOutput(bytes)) {
                std::fprintf(stderr, "%s: could not write the plot to standard output\n", PROGRAM);
                return STATUS_FAILED;
            }
            continue;
        }
        if (const SaveResult added = saves.Add(job.target, write); added.outcome != SaveOutcome::Saved)
            return SaveFailure(added);
    }
    if (const SaveResult committed = saves.Commit(); committed.outcome != SaveOutcome::Saved)
        return SaveFailure(committed);
    return STATUS_OK;
}
