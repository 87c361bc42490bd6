// Types and codes of the translation kit: translator ids, format descriptions, the raw bitmap format.
#pragma once

#include "SupportDefs.h"

typedef uint32 translator_id;

// The raw bitmap format, and the group of all bitmap formats.
constexpr uint32 B_TRANSLATOR_BITMAP = FourCC("bits");

// Type codes of the encoded formats; stable, so a saved choice keeps its meaning.
constexpr uint32 B_PNG_FORMAT = FourCC("PNG ");
constexpr uint32 B_JPEG_FORMAT = FourCC("JPEG");
constexpr uint32 B_WEBP_FORMAT = FourCC("WEBP");
constexpr uint32 B_TIFF_FORMAT = FourCC("TIFF");
constexpr uint32 B_BMP_FORMAT = FourCC("BMP ");
constexpr uint32 B_PPM_FORMAT = FourCC("PPM ");

// One format a translator reads or writes.
struct translation_format {
    uint32 type = 0;       // the format's type code
    uint32 group = 0;      // the kind of data: B_TRANSLATOR_BITMAP for images
    float quality = 0;     // how well the translator handles the format, 0 to 1
    float capability = 0;  // how much of the format it handles, 0 to 1
    const char* MIME = ""; // the format's MIME type
    const char* name = ""; // the name a user is shown ("PNG image")
};

// The raw bitmap format, as a BBitmapStream reads: this header, then dataSize bytes of pixel
// rows from the top, bytesPerRow each, in host byte order; pixels as 32-bit words 0xAARRGGBB.
struct raw_bitmap_header {
    uint32 magic = B_TRANSLATOR_BITMAP;
    int32 width = 0;
    int32 height = 0;
    int32 bytesPerRow = 0;
    uint32 colorSpace = 0; // B_RGBA32 or B_RGB32 (alpha ignored)
    uint32 dataSize = 0;
};
