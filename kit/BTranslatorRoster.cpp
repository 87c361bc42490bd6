// BTranslatorRoster over Qt's image writers: one translator per writable format of the table
// below, with stable ids and type codes.
#include "BTranslatorRoster.h"

#include "BBitmap.h"
#include "BMessage.h"
#include "BPositionIO.h"
#include "TranslatorConfigView.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <cstring>

namespace {

// PNG's zlib level when the user has chosen none. For the graph's 441 x 397 plot, level 3
// encodes as fast as level 1 (4.7 ms) and 11% smaller; levels 4 and up switch zlib to lazy
// matching and take 40% longer (6.8 ms at 6) for a file 17% smaller still.
constexpr int32 DEFAULT_PNG_COMPRESSION = 3;
// Lossy formats: plots have sharp lines and flat areas, which low qualities smear.
constexpr int32 DEFAULT_JPEG_QUALITY = 90;
constexpr int32 DEFAULT_WEBP_QUALITY = 90;
// TIFF: 1 is LZW compression, 0 none.
constexpr int32 DEFAULT_TIFF_COMPRESSION = 1;

enum class Setting { None, Quality, Compression };

// Qt's PNG writer takes a compression ratio of 0 to 100 and uses zlib level ratio * 9 / 91:
// the smallest ratio that gives the level.
int32 ZlibLevelAsRatio(int32 level) { return (std::clamp(level, 0, 9) * 91 + 8) / 9; }
int32 Unchanged(int32 value) { return value; }

struct TranslatorKind {
    translator_id id;
    const char* qtFormat;
    translation_format format;
    const char* translatorName;
    const char* info;
    Setting setting;
    int32 defaultValue;
    translator_option option;
    int32 (*toWriter)(int32) = Unchanged; // the setting as the toolkit's writer takes it
    // An opaque image of few colours goes to the writer as a palette image of exactly them.
    bool exactPalette = false;
};

constexpr float RAW_QUALITY = 0.4f;
constexpr float RAW_CAPABILITY = 0.6f;
constexpr float OWN_QUALITY = 0.8f;
constexpr float OWN_CAPABILITY = 0.8f;

// Stable ids: a translator keeps its id whether or not the others are installed.
const TranslatorKind TRANSLATORS[] = {
    {1,
     "png",
     {B_PNG_FORMAT, B_TRANSLATOR_BITMAP, OWN_QUALITY, OWN_CAPABILITY, "image/png", "PNG image"},
     "PNG images",
     "Writes lossless PNG images, with alpha.",
     Setting::Compression,
     DEFAULT_PNG_COMPRESSION,
     {"compression", "Compression level", 0, 9, false, "Fast", "Small"},
     ZlibLevelAsRatio,
     true},
    {2,
     "jpeg",
     {B_JPEG_FORMAT, B_TRANSLATOR_BITMAP, OWN_QUALITY, OWN_CAPABILITY, "image/jpeg", "JPEG image"},
     "JPEG images",
     "Writes lossy JPEG images.",
     Setting::Quality,
     DEFAULT_JPEG_QUALITY,
     {"quality", "Quality", 0, 100, false, "Small", "Best"}},
    {3,
     "webp",
     {B_WEBP_FORMAT, B_TRANSLATOR_BITMAP, OWN_QUALITY, OWN_CAPABILITY, "image/webp", "WebP image"},
     "WebP images",
     "Writes WebP images; quality 100 is lossless.",
     Setting::Quality,
     DEFAULT_WEBP_QUALITY,
     {"quality", "Quality", 0, 100, false, "Small", "Lossless"}},
    {4,
     "tiff",
     {B_TIFF_FORMAT, B_TRANSLATOR_BITMAP, OWN_QUALITY, OWN_CAPABILITY, "image/tiff", "TIFF image"},
     "TIFF images",
     "Writes lossless TIFF images, with alpha.",
     Setting::Compression,
     DEFAULT_TIFF_COMPRESSION,
     {"compression", "LZW compression", 0, 1, true, "", ""}},
    {5,
     "bmp",
     {B_BMP_FORMAT, B_TRANSLATOR_BITMAP, OWN_QUALITY, OWN_CAPABILITY, "image/bmp", "BMP image"},
     "BMP images",
     "Writes uncompressed BMP images.",
     Setting::None,
     0,
     {}},
    {6,
     "ppm",
     {B_PPM_FORMAT, B_TRANSLATOR_BITMAP, OWN_QUALITY, OWN_CAPABILITY, "image/x-portable-pixmap", "PPM image"},
     "PPM images",
     "Writes binary PPM (portable pixmap) images, without alpha.",
     Setting::None,
     0,
     {}},
};

const translation_format RAW_BITMAP_FORMAT = {B_TRANSLATOR_BITMAP, B_TRANSLATOR_BITMAP,      RAW_QUALITY,
                                              RAW_CAPABILITY,      "image/x-orvanel-bitmap", "Raw bitmap"};

const char* SettingField(Setting setting)
{
    switch (setting) {
    case Setting::Quality:
        return "quality";
    case Setting::Compression:
        return "compression";
    case Setting::None:
        break;
    }
    return nullptr;
}

// Writes all of bytes into out; a short write without an error code is B_ERROR.
status_t WriteFully(BPositionIO* out, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = out->Write(bytes.constData() + done, size_t(bytes.size() - done));
        if (count <= 0)
            return count < 0 ? status_t(count) : B_ERROR;
        done += count;
    }
    return B_OK;
}

status_t ReadFully(BPositionIO* source, void* buffer, size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    size_t done = 0;
    while (done < size) {
        const ssize_t count = source->Read(bytes + done, size - done);
        if (count < 0)
            return status_t(count);
        if (count == 0)
            return B_BAD_VALUE;
        done += size_t(count);
    }
    return B_OK;
}

status_t WriteFully(BPositionIO* destination, const void* buffer, size_t size)
{
    const ssize_t count = destination->Write(buffer, size);
    if (count < 0)
        return status_t(count);
    return size_t(count) == size ? B_OK : B_ERROR;
}

constexpr int32 BYTES_PER_PIXEL = 4;
// The resolution files state: 96 dpi, the usual screen's. The toolkit would take the current
// screen's, so the same bitmap would give other bytes with and without a display.
constexpr int DOTS_PER_METRE = 3780;

bool IsValidHeader(const raw_bitmap_header& header)
{
    return header.magic == B_TRANSLATOR_BITMAP && header.width > 0 && header.height > 0 &&
           (header.colorSpace == uint32(B_RGB32) || header.colorSpace == uint32(B_RGBA32)) &&
           int64(header.bytesPerRow) >= int64(header.width) * BYTES_PER_PIXEL &&
           uint64(header.dataSize) == uint64(header.bytesPerRow) * uint64(header.height);
}

bool IsOpaque(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0xff)
                return false;
        }
    }
    return true;
}

constexpr int PALETTE_SIZE = 256;

// The opaque image as a palette image of its own colours, or a null image when it has more
// than a palette holds. The plot has five colours: as a palette image it encodes four times as
// fast (zlib sees one byte a pixel) and comes out smaller, and it decodes to the same pixels.
QImage ExactPalette(const QImage& image)
{
    if (image.format() != QImage::Format_RGB32)
        return QImage();
    QList<QRgb> colors;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QRgb last = 0;
    int lastIndex = -1;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Runs of one colour are the rule: the last colour is tried first.
            if (lastIndex < 0 || row[x] != last) {
                last = row[x];
                lastIndex = int(colors.indexOf(last));
                if (lastIndex < 0) {
                    if (colors.size() == PALETTE_SIZE)
                        return QImage();
                    lastIndex = int(colors.size());
                    colors.append(last);
                }
            }
            out[x] = uchar(lastIndex);
        }
    }
    indexed.setColorTable(colors);
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    return indexed;
}

// Reads the raw bitmap at the source's position; B_NO_TRANSLATOR when it is none.
status_t ReadBitmap(BPositionIO* source, raw_bitmap_header* header, QImage* image)
{
    if (ReadFully(source, header, sizeof *header) != B_OK || !IsValidHeader(*header))
        return B_NO_TRANSLATOR;
    QImage pixels(header->width, header->height, QImage::Format_ARGB32_Premultiplied);
    if (pixels.isNull())
        return B_NO_MEMORY;
    const size_t rowBytes = size_t(header->width) * BYTES_PER_PIXEL;
    std::vector<char> padding(size_t(header->bytesPerRow) - rowBytes);
    for (int y = 0; y < header->height; ++y) {
        if (ReadFully(source, pixels.scanLine(y), rowBytes) != B_OK ||
            ReadFully(source, padding.data(), padding.size()) != B_OK)
            return B_BAD_VALUE;
    }
    // An opaque bitmap is encoded without an alpha channel, which is smaller and quicker to
    // write; the pixels are the same words either way.
    if (header->colorSpace == uint32(B_RGB32) || IsOpaque(pixels))
        pixels.reinterpretAsFormat(QImage::Format_RGB32);
    pixels.setDotsPerMeterX(DOTS_PER_METRE);
    pixels.setDotsPerMeterY(DOTS_PER_METRE);
    *image = pixels;
    return B_OK;
}

} // namespace

struct BTranslatorRoster::Translator {
    const TranslatorKind* kind;
    translation_format formats[2];
    BMessage settings;

    explicit Translator(const TranslatorKind* kind) : kind(kind), formats{RAW_BITMAP_FORMAT, kind->format}
    {
        if (const char* field = SettingField(kind->setting))
            settings.AddInt32(field, kind->defaultValue);
    }

    int32 SettingValue(const BMessage* ioExtension) const
    {
        const char* field = SettingField(kind->setting);
        int32 value = kind->defaultValue;
        if (ioExtension == nullptr || ioExtension->FindInt32(field, &value) != B_OK)
            settings.FindInt32(field, &value);
        return value;
    }

    status_t Encode(const QImage& image, BPositionIO* destination, const BMessage* ioExtension) const
    {
        // Encoded in memory first: a failing disk is then the caller's one error, and the
        // encoders, which print their own messages on write errors, never see it.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, kind->qtFormat);
        const int32 value = kind->toWriter(SettingValue(ioExtension));
        if (kind->setting == Setting::Quality)
            writer.setQuality(value);
        else if (kind->setting == Setting::Compression)
            writer.setCompression(value);
        const QImage palette = kind->exactPalette ? ExactPalette(image) : QImage();
        if (!writer.write(palette.isNull() ? image : palette))
            return B_ERROR;
        return WriteFully(destination, encoded);
    }
};

BTranslatorRoster* BTranslatorRoster::Default()
{
    static BTranslatorRoster roster;
    return &roster;
}

BTranslatorRoster::BTranslatorRoster()
{
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const TranslatorKind& kind : TRANSLATORS) {
        if (writable.contains(QByteArray(kind.qtFormat)))
            translators.push_back(std::make_unique<Translator>(&kind));
    }
}

BTranslatorRoster::~BTranslatorRoster() = default;

BTranslatorRoster::Translator* BTranslatorRoster::Find(translator_id id) const
{
    for (const auto& translator : translators) {
        if (translator->kind->id == id)
            return translator.get();
    }
    return nullptr;
}

status_t BTranslatorRoster::GetAllTranslators(translator_id** outList, int32* outCount) const
{
    if (outList == nullptr || outCount == nullptr)
        return B_BAD_VALUE;
    *outList = new translator_id[translators.size()];
    for (size_t i = 0; i < translators.size(); ++i)
        (*outList)[i] = translators[i]->kind->id;
    *outCount = int32(translators.size());
    return B_OK;
}

status_t BTranslatorRoster::GetOutputFormats(translator_id id, const translation_format** outFormats,
                                             int32* outCount) const
{
    if (outFormats == nullptr || outCount == nullptr)
        return B_BAD_VALUE;
    const Translator* translator = Find(id);
    if (translator == nullptr)
        return B_NO_TRANSLATOR;
    *outFormats = translator->formats;
    *outCount = int32(std::size(translator->formats));
    return B_OK;
}

bool BTranslatorRoster::HasConfiguration(translator_id id) const
{
    const Translator* translator = Find(id);
    return translator != nullptr && translator->kind->setting != Setting::None;
}

status_t BTranslatorRoster::MakeConfigurationView(translator_id id, BMessage*, BView** outView, BRect* outExtent)
{
    if (outView == nullptr || outExtent == nullptr)
        return B_BAD_VALUE;
    Translator* translator = Find(id);
    if (translator == nullptr)
        return B_NO_TRANSLATOR;
    if (translator->kind->setting == Setting::None)
        return B_NOT_ALLOWED;
    auto* view = new TranslatorConfigView(outExtent->Width() + 1, translator->kind->translatorName,
                                          translator->kind->option, &translator->settings);
    *outView = view;
    *outExtent = view->Bounds();
    return B_OK;
}

status_t BTranslatorRoster::Translate(translator_id id, BPositionIO* source, BMessage* ioExtension,
                                      BPositionIO* destination, uint32 wantOutputType)
{
    if (source == nullptr || destination == nullptr)
        return B_BAD_VALUE;
    const Translator* translator = Find(id);
    if (translator == nullptr)
        return B_NO_TRANSLATOR;
    if (wantOutputType != translator->kind->format.type && wantOutputType != B_TRANSLATOR_BITMAP)
        return B_NO_TRANSLATOR;

    raw_bitmap_header header;
    QImage image;
    if (status_t status = ReadBitmap(source, &header, &image); status != B_OK)
        return status;
    if (wantOutputType == translator->kind->format.type)
        return translator->Encode(image, destination, ioExtension);

    // The raw format again: the header and tightly packed rows.
    header.bytesPerRow = header.width * BYTES_PER_PIXEL;
    header.dataSize = uint32(header.bytesPerRow) * uint32(header.height);
    if (status_t status = WriteFully(destination, &header, sizeof header); status != B_OK)
        return status;
    for (int y = 0; y < image.height(); ++y) {
        if (status_t status = WriteFully(destination, image.constScanLine(y), size_t(header.bytesPerRow));
            status != B_OK)
            return status;
    }
    return B_OK;
}
