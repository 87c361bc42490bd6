// OutputFormats: every format a figure can be written in, one row each. The save panel's menu,
// the command line's --format and --list-formats read this table. A new format is a row with
// its writer; a new kind of picture is a Figure, which every row then writes.
#pragma once

#include "SupportDefs.h"
#include "TranslationDefs.h"

#include <cstddef>
#include <string_view>

class BPositionIO;
class Figure;

// Type codes of the formats drawn again from the figure, besides the translators' bitmaps.
constexpr uint32 B_SVG_FORMAT = FourCC("SVG ");
constexpr uint32 B_PDF_FORMAT = FourCC("PDF ");
constexpr uint32 B_CSV_FORMAT = FourCC("CSV ");
// The translator id of those formats: they need none.
constexpr translator_id PLOT_OWN_FORMAT = 0;
// Bitmaps are written at 1 to this many pixels per pixel on screen.
constexpr int32 LARGEST_SCALE = 4;

struct OutputFormat {
    const char* key;        // the name --format takes: "png"
    const char* extensions; // file extensions, comma-separated, the usual one first
    const char* label;      // the save panel's menu item and --list-formats: "PNG image"
    uint32 type;            // the type code
    bool takesScale;        // a bitmap drawn at 1 to LARGEST_SCALE pixels per pixel
    bool hasSettings;       // a translator with settings of its own
    // Draws figure at scale and writes it into out; translator is the one that encodes a
    // bitmap format (PLOT_OWN_FORMAT: the roster's first that writes it).
    status_t (*write)(const Figure& figure, translator_id translator, int32 scale, BPositionIO* out);
};

inline constexpr size_t OUTPUT_FORMAT_COUNT = 9;
extern const OutputFormat OUTPUT_FORMATS[OUTPUT_FORMAT_COUNT];

// Whether the format can be written here: the own formats always, a bitmap format when a
// translator writes it.
bool IsAvailable(const OutputFormat& format);
// The row of a type code, or of a key or extension, among the available ones; null for none.
const OutputFormat* FindOutputFormat(uint32 type);
const OutputFormat* FindOutputFormatByKey(std::string_view key);
const OutputFormat* FindOutputFormatByExtension(std::string_view extension);
// Writes figure in the format of that type code; B_NO_TRANSLATOR for a type without a row.
status_t WriteFigure(const Figure& figure, uint32 type, translator_id translator, int32 scale, BPositionIO* out);

// The toolkit's translators, which write the bitmap formats other than PNG, and PNG with the
// settings a user chose. The table itself is plain C++: PNG by default, SVG, PDF and CSV need
// no toolkit, so the command line loads it only for the other formats.
struct TranslatorWriters {
    // The translator that writes the type, or PLOT_OWN_FORMAT when none does.
    translator_id (*writing)(uint32 type) = nullptr;
    // Draws figure at scale into a bitmap and encodes it with the translator.
    status_t (*write)(const Figure& figure, translator_id translator, uint32 type, int32 scale,
                      BPositionIO* out) = nullptr;
};
// The translators in use from now on (the toolkit's part of the program installs its own).
void InstallTranslatorWriters(const TranslatorWriters* writers);
// Called once, when a translator is first asked for and none is installed.
void SetTranslatorLoader(const TranslatorWriters* (*load)());
