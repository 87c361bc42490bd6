// OutputFormats: the table, and the writers of bitmaps, vector images and tables.
#include "OutputFormats.h"

#include "Figure.h"
#include "PixelDevice.h"
#include "PngEncoder.h"
#include "SaveFiles.h"
#include "Translation.h"
#include "VectorDevice.h"

#include <cstring>

namespace {

// Turns a type code, key or file extension into a row of one table, and writes a figure through
// that row's function. WriteFigure finds the row first, and the lookups pass over rows that
// IsAvailable rejects. PNG by default, SVG, PDF and CSV are produced here, while the other bitmaps
// go through the writers held in these two pointers. Those are fetched on first need, so a loader
// has to be set, or writers installed, before a translated format is asked for.
const TranslatorWriters* installed = nullptr;
const TranslatorWriters* (*loader)() = nullptr;

// The loader is dropped after its call, so one that returns null is not asked again until
// SetTranslatorLoader sets another.
const TranslatorWriters* Translators()
{
    if (installed == nullptr && loader != nullptr) {
        installed = loader();
        loader = nullptr;
    }
    return installed;
}

// Gives PLOT_OWN_FORMAT both when no writers are there and when none of them writes the type;
// callers cannot tell the two apart.
translator_id TranslatorFor(uint32 type)
{
    const TranslatorWriters* translators = Translators();
    return translators != nullptr && translators->writing != nullptr ? translators->writing(type) : PLOT_OWN_FORMAT;
}

status_t WriteThroughTranslator(const Figure& figure, translator_id translator, uint32 type, int32 scale,
                                BPositionIO* out)
{
    const TranslatorWriters* translators = Translators();
    // Reached without writers when PNG comes with a chosen translator, because IsAvailable accepts
    // PNG without asking for them.
    if (translators == nullptr || translators->write == nullptr)
        return B_NO_TRANSLATOR;
    return translators->write(figure, translator == PLOT_OWN_FORMAT ? TranslatorFor(type) : translator, type, scale,
                              out);
}

// The table's function pointer has no type parameter, so the type code is fixed at compile time,
// one function per format.
template <uint32 TYPE>
status_t WriteTranslated(const Figure& figure, translator_id translator, int32 scale, BPositionIO* out)
{
    return WriteThroughTranslator(figure, translator, TYPE, scale, out);
}

// PNG at the default settings is drawn into a plain pixel buffer and encoded by the kit's own
// encoder, as the PNG translator encodes: the same bytes, without the toolkit. A translator
// that the save panel chose goes with its settings.
status_t WritePng(const Figure& figure, translator_id translator, int32 scale, BPositionIO* out)
{
    if (translator != PLOT_OWN_FORMAT)
        return WriteThroughTranslator(figure, translator, B_PNG_FORMAT, scale, out);
    const DeviceGeometry geometry = figure.Geometry();
    PixelDevice surface(SurfaceWidth(geometry, scale), SurfaceHeight(geometry, scale), LineWidthAt(scale));
    figure.Draw(surface, scale);
    std::string png;
    // The PNG is finished in memory first, so a failed encoding leaves out untouched.
    if (!EncodePng(surface.Row(0), surface.Width(), surface.Height(), surface.BytesPerRow(), PNG_DEFAULT_LEVEL, &png))
        return B_ERROR;
    return WriteBytes(out, png);
}

// Vector files are drawn at this many device units per pixel of the picture, so that they
// carry the core's coordinates to a fiftieth of a pixel (two decimals) rather than the
// pixel grid; 50 keeps the largest coordinate of the graph (22000) within the core's range.
constexpr int VECTOR_UNITS_PER_PIXEL = 50;

VectorDevice DrawVector(const Figure& figure)
{
    const DeviceGeometry geometry = figure.Geometry();
    VectorDevice image(SurfaceWidth(geometry, 1), SurfaceHeight(geometry, 1), geometry.pixelsPerMm,
                       VECTOR_UNITS_PER_PIXEL);
    // The units go in as the scale, while the image keeps its size at scale 1: a point 3 pixels
    // across is drawn at 150.
    figure.Draw(image, VECTOR_UNITS_PER_PIXEL);
    return image;
}

status_t WriteSvg(const Figure& figure, translator_id, int32, BPositionIO* out)
{
    return WriteBytes(out, DrawVector(figure).Svg());
}

status_t WritePdf(const Figure& figure, translator_id, int32, BPositionIO* out)
{
    return WriteBytes(out, DrawVector(figure).Pdf());
}

status_t WriteCsv(const Figure& figure, translator_id, int32, BPositionIO* out)
{
    return WriteBytes(out, figure.CsvRows());
}

constexpr bool SCALED = true;
constexpr bool SETTINGS = true;

// Compares whole entries, case included. For "jpeg" in "jpg,jpeg" the comma is at 3, "jpg"
// differs, four characters go and "jpeg" matches.
bool HasExtension(const char* extensions, std::string_view extension)
{
    std::string_view rest = extensions;
    while (!rest.empty()) {
        // Without a further comma find gives npos; the size then stands in, so the last entry is
        // compared too.
        const size_t comma = std::min(rest.find(','), rest.size());
        if (rest.substr(0, comma) == extension)
            return true;
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return false;
}

} // namespace

// Bitmap formats first, in the roster's order, then the formats drawn again.
const OutputFormat OUTPUT_FORMATS[OUTPUT_FORMAT_COUNT] = {
    {"png", "png", TRANSLATE_MARK("OutputFormats", "PNG image"), B_PNG_FORMAT, SCALED, SETTINGS, WritePng},
    {"jpeg", "jpg,jpeg", TRANSLATE_MARK("OutputFormats", "JPEG image"), B_JPEG_FORMAT, SCALED, SETTINGS,
     WriteTranslated<B_JPEG_FORMAT>},
    {"webp", "webp", TRANSLATE_MARK("OutputFormats", "WebP image"), B_WEBP_FORMAT, SCALED, SETTINGS,
     WriteTranslated<B_WEBP_FORMAT>},
    {"tiff", "tiff,tif", TRANSLATE_MARK("OutputFormats", "TIFF image"), B_TIFF_FORMAT, SCALED, SETTINGS,
     WriteTranslated<B_TIFF_FORMAT>},
    {"bmp", "bmp", TRANSLATE_MARK("OutputFormats", "BMP image"), B_BMP_FORMAT, SCALED, SETTINGS,
     WriteTranslated<B_BMP_FORMAT>},
    {"ppm", "ppm", TRANSLATE_MARK("OutputFormats", "PPM image"), B_PPM_FORMAT, SCALED, SETTINGS,
     WriteTranslated<B_PPM_FORMAT>},
    {"svg", "svg", TRANSLATE_MARK("OutputFormats", "SVG image"), B_SVG_FORMAT, !SCALED, !SETTINGS, WriteSvg},
    {"pdf", "pdf", TRANSLATE_MARK("OutputFormats", "PDF document"), B_PDF_FORMAT, !SCALED, !SETTINGS, WritePdf},
    {"csv", "csv", TRANSLATE_MARK("OutputFormats", "CSV table"), B_CSV_FORMAT, !SCALED, !SETTINGS, WriteCsv},
};

bool IsAvailable(const OutputFormat& format)
{
    // The order matters: formats without a scale and PNG are settled before TranslatorFor, which
    // may run the loader.
    return format.write != nullptr &&
           (!format.takesScale || format.type == B_PNG_FORMAT || TranslatorFor(format.type) != PLOT_OWN_FORMAT);
}

// Only the pointer is kept, so the writers must outlive their use here.
void InstallTranslatorWriters(const TranslatorWriters* writers) { installed = writers; }

void SetTranslatorLoader(const TranslatorWriters* (*load)()) { loader = load; }

const OutputFormat* FindOutputFormat(uint32 type)
{
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        // The type is compared first, so looking up one format does not load translators for
        // another.
        if (format.type == type && IsAvailable(format))
            return &format;
    }
    return nullptr;
}

const OutputFormat* FindOutputFormatByKey(std::string_view key)
{
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        if (key == format.key && IsAvailable(format))
            return &format;
    }
    return nullptr;
}

const OutputFormat* FindOutputFormatByExtension(std::string_view extension)
{
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        // Either spelling, "tiff" or "tif", leads to the same row.
        if (HasExtension(format.extensions, extension) && IsAvailable(format))
            return &format;
    }
    return nullptr;
}

status_t WriteFigure(const Figure& figure, uint32 type, translator_id translator, int32 scale, BPositionIO* out)
{
    const OutputFormat* format = FindOutputFormat(type);
    // A bitmap format that no translator writes ends here as well, just like an unknown type.
    if (format == nullptr)
        return B_NO_TRANSLATOR;
    // Formats without a scale get 1 whatever was asked; for bitmaps the caller keeps scale within
    // 1 to LARGEST_SCALE.
    return format->write(figure, translator, format->takesScale ? scale : 1, out);
}
