// PngEncoder: the palette is found in one pass that tries the last colour first, as runs of
// one colour are the rule in a plot.
#include "PngEncoder.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Encodes a picture held in memory into a PNG held in a string. EncodePng first tries ExactPalette
// for one byte per pixel; if that fails, IsOpaque decides between three and four bytes per pixel
// and the pixels are converted. Either way libpng gets a table of row pointers into a buffer that
// must outlive the write, and it hands the finished bytes to Append.
constexpr size_t PALETTE_SIZE = 256;

void Append(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    // libpng delivers the file in pieces, so each call adds to the end; EncodePng clears the
    // string beforehand.
    out->append(reinterpret_cast<const char*>(data), length);
}

// Given a null flush function, libpng may fall back on its own, which takes the io pointer for a
// FILE*. A string has nothing to flush.
void Flush(png_structp) {}

const uint32_t* Row(const void* bits, size_t bytesPerRow, int y)
{
    // The offset is counted in bytes, since rows may be padded past width, and in size_t, so that
    // a large picture does not overflow int.
    return reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(bits) + size_t(y) * bytesPerRow);
}

bool IsOpaque(const void* bits, int width, int height, size_t bytesPerRow)
{
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(bits, bytesPerRow, y);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) != 0xff)
                return false;
        }
    }
    return true;
}

// The colours in order of first appearance and each pixel's index; false for too many, or
// for a pixel that is not opaque.
bool ExactPalette(const void* bits, int width, int height, size_t bytesPerRow, std::vector<uint32_t>* colours,
                  std::vector<uint8_t>* indices)
{
    indices->resize(size_t(width) * size_t(height));
    uint32_t last = 0;
    // -1 sends the first pixel through the lookup: last starts as 0, which that pixel may equal
    // without having been entered.
    int lastIndex = -1;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = Row(bits, bytesPerRow, y);
        uint8_t* out = indices->data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            // A pixel equal to last needs no opacity test, as last passed it when it was looked
            // up.
            if (lastIndex < 0 || row[x] != last) {
                if ((row[x] >> 24) != 0xff)
                    return false;
                last = row[x];
                const auto found = std::find(colours->begin(), colours->end(), last);
                if (found == colours->end()) {
                    // The 257th colour ends the attempt, so an index stays within 0 to 255 and
                    // fits its byte.
                    if (colours->size() == PALETTE_SIZE)
                        return false;
                    colours->push_back(last);
                    lastIndex = int(colours->size()) - 1;
                } else {
                    lastIndex = int(found - colours->begin());
                }
            }
            out[x] = uint8_t(lastIndex);
        }
    }
    return true;
}

uint8_t Unpremultiplied(uint32_t channel, uint32_t alpha)
{
    // Rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap catches a
    // channel greater than its alpha; alpha 0 would divide by zero.
    return alpha == 0 ? 0 : uint8_t(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

} // namespace

bool EncodePng(const void* bits, int width, int height, size_t bytesPerRow, int zlibLevel, std::string* out)
{
    if (width <= 0 || height <= 0)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    std::vector<uint32_t> colours;
    std::vector<uint8_t> indices;
    std::vector<uint8_t> converted;
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // A bad size returns before this and leaves out as it was. After a later failure out may hold
    // part of a file, so callers go by the return value.
    out->clear();
    // libpng reports its errors by a long jump back here; nothing with a destructor is made
    // between this point and the encoding's end but what the vectors above already hold.
    if (info == nullptr || setjmp(png_jmpbuf(png))) { // NOLINT(cert-err52-cpp): libpng's error path
        // Frees both structs; info may still be null here.
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, Append, Flush);
    // -1 becomes 0, which stores without compression, and not zlib's own default level.
    png_set_compression_level(png, std::clamp(zlibLevel, 0, 9));
    png_set_pHYs(png, info, PNG_DOTS_PER_METRE, PNG_DOTS_PER_METRE, PNG_RESOLUTION_METER);

    if (ExactPalette(bits, width, height, bytesPerRow, &colours, &indices)) {
        std::vector<png_color> palette;
        for (uint32_t c : colours)
            palette.push_back({png_byte(c >> 16), png_byte(c >> 8), png_byte(c)});
        // The header is set before the palette because png_set_PLTE looks at the colour type.
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
        for (int y = 0; y < height; ++y)
            rows[size_t(y)] = indices.data() + size_t(y) * size_t(width);
    } else {
        // ExactPalette fails for too many colours as well as for a translucent pixel, so opacity
        // has to be found out separately.
        const bool opaque = IsOpaque(bits, width, height, bytesPerRow);
        const int channels = opaque ? 3 : 4;
        converted.resize(size_t(width) * size_t(height) * size_t(channels));
        for (int y = 0; y < height; ++y) {
            const uint32_t* row = Row(bits, bytesPerRow, y);
            uint8_t* to = converted.data() + size_t(y) * size_t(width) * size_t(channels);
            for (int x = 0; x < width; ++x, to += channels) {
                const uint32_t p = row[x];
                const uint32_t a = p >> 24;
                // Writing byte by byte gives red, green, blue whatever the machine's byte order.
                // Opaque pixels skip the division, which at alpha 255 would return the channel
                // unchanged.
                to[0] = opaque ? uint8_t(p >> 16) : Unpremultiplied((p >> 16) & 0xff, a);
                to[1] = opaque ? uint8_t(p >> 8) : Unpremultiplied((p >> 8) & 0xff, a);
                to[2] = opaque ? uint8_t(p) : Unpremultiplied(p & 0xff, a);
                if (!opaque)
                    to[3] = uint8_t(a);
            }
            rows[size_t(y)] = converted.data() + size_t(y) * size_t(width) * size_t(channels);
        }
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                     opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    // libpng keeps the pointers, not the pixels: rows and the buffer behind it must not be resized
    // or freed until png_write_png returns.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
