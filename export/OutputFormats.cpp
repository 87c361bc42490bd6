// OutputFormats: the table, and the writers of bitmaps, vector images and tables.
#include "OutputFormats.h"

#include "BitmapDevice.h"
#include "Figure.h"
#include "ImageExport.h"
#include "Translation.h"
#include "VectorDevice.h"

#include <cstring>

namespace {

status_t WriteBitmap(const Figure& figure, translator_id translator, int32 scale, BPositionIO* out, uint32 type)
{
    const DeviceGeometry geometry = figure.Geometry();
    BitmapDevice surface(
        BRect(0, 0, float(SurfaceWidth(geometry, scale) - 1), float(SurfaceHeight(geometry, scale) - 1)),
        LineWidthAt(scale));
    figure.Draw(surface, scale);
    if (translator == PLOT_OWN_FORMAT)
        translator = TranslatorWriting(type);
    return EncodeBitmap(surface.Bitmap(), translator, type, out);
}

template <uint32 TYPE>
status_t WriteTranslated(const Figure& figure, translator_id translator, int32 scale, BPositionIO* out)
{
    return WriteBitmap(figure, translator, scale, out, TYPE);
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

bool HasExtension(const char* extensions, std::string_view extension)
{
    std::string_view rest = extensions;
    while (!rest.empty()) {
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
    {"png", "png", TRANSLATE_MARK("OutputFormats", "PNG image"), B_PNG_FORMAT, SCALED, SETTINGS,
     WriteTranslated<B_PNG_FORMAT>},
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
    return !format.takesScale || TranslatorWriting(format.type) != PLOT_OWN_FORMAT;
}

const OutputFormat* FindOutputFormat(uint32 type)
{
    for (const OutputFormat& format : OUTPUT_FORMATS) {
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
        if (HasExtension(format.extensions, extension) && IsAvailable(format))
            return &format;
    }
    return nullptr;
}

status_t WriteFigure(const Figure& figure, uint32 type, translator_id translator, int32 scale, BPositionIO* out)
{
    const OutputFormat* format = FindOutputFormat(type);
    if (format == nullptr)
        return B_NO_TRANSLATOR;
    return format->write(figure, translator, format->takesScale ? scale : 1, out);
}
