// Font files: finding, reading, checking and releasing the stroke-font set of a core.
//
// Contents
//   plfntld          load a font set unless it is loaded already; a damaged file loads nothing
//   plfontrel        free the font tables
//   FontSetFault     why a font set would not load, without a word on the console
//   plLibOpen        open a library file by name, then below the library folder, then, for a
//                    default font, in the data folders
//   plGetName        build a path from folder, subfolder and file name
//   strcat_delim     append "/" unless the string ends in one
//   pdf_finit        make a reader over an open file
//   pdf_close        close the reader's file and free the reader
//   pdf_rd_2bytes    read one little-endian 16-bit value
//   pdf_rd_2nbytes   read n such values
//   pdf_rdx          read a run of bytes
//   pltext, plgra    switch the device to text and back around console output
//
// Where the files are: each path is a setting with a compiled-in default that an environment
// variable overrides. The font defaults are the files at the configured install prefix. When
// a default font opens neither there nor below the library folder, the program may have been
// installed elsewhere or moved, so the same file is looked for relative to the executable
// (<bindir>/../share/orvanel), then in each $XDG_DATA_DIRS/orvanel, and, in the build's own
// tests and tools only, in the build tree. A font set by its variable is taken as given.
// Only regular files are opened: a FIFO at a font path would block the open for good.

#include "BPLCore.h"
#include "BuildTreeFonts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// ---- settings ----

constexpr const char* STANDARD_FONT_VARIABLE = "ORVANEL_STANDARD_FONT";
constexpr const char* EXTENDED_FONT_VARIABLE = "ORVANEL_EXTENDED_FONT";
constexpr const char* LIBRARY_DIR_VARIABLE = "ORVANEL_FONT_LIBDIR";

constexpr const char* STANDARD_FONT_DEFAULT = ORVANEL_FONT_INSTALL_DIR "/plstnd5.fnt";
constexpr const char* EXTENDED_FONT_DEFAULT = ORVANEL_FONT_INSTALL_DIR "/plxtnd5.fnt";
constexpr const char* LIBRARY_DIR_DEFAULT = ORVANEL_FONT_LIBRARY_DIR;

// The font folder relative to the executable's folder, and below each data folder.
constexpr const char* RELATIVE_FONT_DIR = ORVANEL_FONT_RELATIVE_DIR;
constexpr const char* DATA_SUBDIR = "orvanel";
constexpr const char* DATA_DIRS_VARIABLE = "XDG_DATA_DIRS";
constexpr const char* DATA_DIRS_DEFAULT = "/usr/local/share/:/usr/share/"; // freedesktop's

// The value of a setting: its environment variable when set and not empty, else the default.
const char* Setting(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0' ? value : fallback;
}

// ---- opening ----

// Opens a regular file for reading; anything else (a FIFO, a device, a folder) is refused at
// once. The open does not wait, since opening a FIFO for reading waits for a writer.
std::FILE* OpenRegularFile(const char* path)
{
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr)
        ::close(fd);
    return file;
}

// Why a font file does not open as OpenRegularFile opens it, as the system says it.
std::string OpenFailure(const char* path)
{
    struct stat info {};
    if (::stat(path, &info) != 0)
        return std::strerror(errno);
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    return "it does not open";
}

bool IsDefaultFontPath(const char* path)
{
    return std::strcmp(path, STANDARD_FONT_DEFAULT) == 0 || std::strcmp(path, EXTENDED_FONT_DEFAULT) == 0;
}

// The folders a default font is looked for in when the configured one fails, in order: the
// one relative to the executable, each absolute entry of $XDG_DATA_DIRS (relative ones do
// not count), then the build tree's.
std::vector<std::filesystem::path> FontFolders()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> folders;
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        folders.push_back(executable.parent_path() / RELATIVE_FONT_DIR);
    std::string dataDirs = Setting(DATA_DIRS_VARIABLE, DATA_DIRS_DEFAULT);
    for (size_t start = 0; start <= dataDirs.size();) {
        size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        fs::path dir = dataDirs.substr(start, end - start);
        if (dir.is_absolute())
            folders.push_back(dir / DATA_SUBDIR);
        start = end + 1;
    }
    if (BUILD_TREE_FONT_DIR != nullptr)
        folders.emplace_back(BUILD_TREE_FONT_DIR);
    return folders;
}

// The file of that name in the first font folder that has it, open, or null.
std::FILE* OpenFromFontFolders(const std::filesystem::path& name)
{
    for (const std::filesystem::path& folder : FontFolders()) {
        if (std::FILE* file = OpenRegularFile((folder / name).c_str()))
            return file;
    }
    return nullptr;
}

// ---- format ----

constexpr int READ_FAILED = 6;        // reader status: no byte could be read
constexpr int ESCAPE_TEXT = 7;        // device escape: switch to text
constexpr int ESCAPE_GRAPHICS = 8;    // device escape: switch to graphics
constexpr int MAX_RECORD_PAIRS = 125; // pairs of one glyph record that the text code takes
constexpr int HEADER_PAIRS = 2;       // vertical reference, then left and right edge
constexpr signed char MARK = 64;      // (64, 0) lifts the pen, (64, 64) ends a glyph
constexpr int NAME_SLACK = 10;        // room plGetName adds for delimiters and terminator

// Font tables read from a file, owned here until the whole set has been checked.
struct FontTables {
    int16_t fontCount = 0;
    int16_t charsPerFont = 0;
    int16_t glyphIndexLength = 0;
    int16_t strokePairs = 0;
    std::unique_ptr<int16_t[]> lookup;
    std::unique_ptr<int16_t[]> index;
    std::unique_ptr<signed char[]> strokes;
};

// Why a load failed: out of memory, or the fault found in the file.
struct LoadFailure {
    bool outOfMemory = false;
    std::string fault;
};

LoadFailure Corrupt(std::string fault) { return {false, std::move(fault)}; }

std::string Hex16(uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", unsigned(value));
    return text;
}

// The first fault of the lookup table: an entry that is negative or beyond the glyph index.
std::optional<LoadFailure> CheckLookup(const FontTables& t)
{
    int entries = t.fontCount * t.charsPerFont;
    for (int i = 0; i < entries; ++i) {
        int glyph = t.lookup[i];
        if (glyph < 0 || glyph > t.glyphIndexLength) {
            return Corrupt("font " + std::to_string(i / t.charsPerFont + 1) + " code " +
                           std::to_string(i % t.charsPerFont) + " names glyph " + std::to_string(glyph) + " of " +
                           std::to_string(t.glyphIndexLength));
        }
    }
    return std::nullopt;
}

// The first fault of the glyph index: a record that does not start inside the stroke buffer
// with room for its header, or whose first end pair is not after the header within the pairs
// that the text code takes.
std::optional<LoadFailure> CheckIndex(const FontTables& t)
{
    for (int g = 1; g <= t.glyphIndexLength; ++g) {
        int position = t.index[g - 1];
        if (position == 0)
            continue;
        std::string glyph = "glyph " + std::to_string(g);
        int first = position - 1; // pair number of the record's first pair
        if (position < 0 || first + HEADER_PAIRS >= t.strokePairs) {
            return Corrupt(glyph + " starts at pair " + std::to_string(position) + " of a stroke buffer of " +
                           std::to_string(t.strokePairs));
        }
        int end = -1;
        for (int k = 0; k < MAX_RECORD_PAIRS && first + k < t.strokePairs; ++k) {
            const signed char* pair = &t.strokes[2 * (first + k)];
            if (pair[0] == MARK && pair[1] == MARK) {
                end = k;
                break;
            }
        }
        if (end < HEADER_PAIRS)
            return Corrupt(glyph + " has no end pair after its header within " + std::to_string(MAX_RECORD_PAIRS) +
                           " pairs");
    }
    return std::nullopt;
}

// Reads and checks a whole font set. readValues(values, n) and readBytes(bytes, n) are true
// when all that was asked for was read.
template <typename ReadValues, typename ReadBytes>
std::optional<LoadFailure> ReadFontSet(ReadValues readValues, ReadBytes readBytes, FontTables& t)
{
    auto read16 = [&](int16_t* value) { return readValues(reinterpret_cast<uint16_t*>(value), 1); };
    auto allocate16 = [](std::unique_ptr<int16_t[]>& table, int n) {
        table.reset(new (std::nothrow) int16_t[size_t(n)]);
        return table != nullptr;
    };

    int16_t header = 0;
    if (!read16(&header))
        return Corrupt("it ends in the header word");
    t.fontCount = int16_t(header / 256);
    t.charsPerFont = int16_t(header & 0xff);
    if (t.fontCount < 1 || t.charsPerFont < 1)
        return Corrupt("header word " + Hex16(uint16_t(header)) + " gives " + std::to_string(t.fontCount) +
                       " fonts of " + std::to_string(t.charsPerFont) + " codes");
    // At most 127 fonts of 255 codes: the product fits in 16 bits.
    int entries = t.fontCount * t.charsPerFont;
    if (!allocate16(t.lookup, entries))
        return LoadFailure{true, {}};
    if (!readValues(reinterpret_cast<uint16_t*>(t.lookup.get()), entries))
        return Corrupt("it ends in the lookup table");

    if (!read16(&t.glyphIndexLength))
        return Corrupt("it ends in the glyph count");
    if (t.glyphIndexLength < 0)
        return Corrupt("glyph count " + std::to_string(t.glyphIndexLength) + " is negative");
    if (!allocate16(t.index, t.glyphIndexLength))
        return LoadFailure{true, {}};
    if (!readValues(reinterpret_cast<uint16_t*>(t.index.get()), t.glyphIndexLength))
        return Corrupt("it ends in the glyph index");

    if (!read16(&t.strokePairs))
        return Corrupt("it ends in the stroke length");
    if (t.strokePairs < 0)
        return Corrupt("stroke length " + std::to_string(t.strokePairs) + " is negative");
    t.strokes.reset(new (std::nothrow) signed char[2 * size_t(t.strokePairs)]);
    if (!t.strokes)
        return LoadFailure{true, {}};
    if (!readBytes(t.strokes.get(), 2 * t.strokePairs))
        return Corrupt("it ends in the stroke buffer");

    if (std::optional<LoadFailure> failure = CheckLookup(t))
        return failure;
    return CheckIndex(t);
}

} // namespace

// ---- loading and releasing ----

// plfntld: load font set 0 (standard) or any other number (extended) unless it is loaded
// already. A file that does not open, does not fit in memory or fails the checks is reported
// through plexit and leaves no font loaded, so a later call tries again.
void BPLCore::plfntld(int set)
{
    if (fontLoaded != 0 && charset == set)
        return;
    plfontrel();
    fontLoaded = 1;
    charset = set;

    // Failure leaves the core without tables before the alert shows, so nothing drawn while
    // the alert is up can reach a half-loaded set.
    auto fail = [this](const std::string& message) {
        fontLoaded = 0;
        plexit(message.c_str());
    };

    const char* path = set == 0 ? Setting(STANDARD_FONT_VARIABLE, STANDARD_FONT_DEFAULT)
                                : Setting(EXTENDED_FONT_VARIABLE, EXTENDED_FONT_DEFAULT);
    std::FILE* file = plLibOpen(path);
    if (file == nullptr) {
        fail("Unable to open font file " + std::string(path) + ": " + OpenFailure(path));
        return;
    }
    PDFstrm* pdfs = pdf_finit(file);
    if (pdfs == nullptr) {
        std::fclose(file);
        fail("plfntld: Out of memory while allocating PDF stream data.");
        return;
    }

    // A read that gets fewer bytes than it asks for sets the file's end-of-file flag, also
    // when it gets one byte of a 16-bit value, which the reader's status does not tell.
    auto readValues = [this, pdfs](uint16_t* values, int n) {
        return pdf_rd_2nbytes(pdfs, values, n) == 0 && !std::feof(pdfs->file) && !std::ferror(pdfs->file);
    };
    auto readBytes = [pdfs](signed char* bytes, int n) {
        return std::fread(bytes, 1, size_t(n), pdfs->file) == size_t(n);
    };
    FontTables tables;
    std::optional<LoadFailure> failure = ReadFontSet(readValues, readBytes, tables);
    pdf_close(pdfs);

    if (failure) {
        fail(failure->outOfMemory
                 ? std::string("plfntld: Out of memory while allocating font buffer.")
                 : "plfntld: font file is truncated or corrupt: " + std::string(path) + " (" + failure->fault + ")");
        return;
    }
    fontCount = tables.fontCount;
    charsPerFont = tables.charsPerFont;
    glyphIndexLength = tables.glyphIndexLength;
    strokeBufferLength = 2 * int32_t(tables.strokePairs);
    fontLookup = tables.lookup.release();
    glyphIndex = tables.index.release();
    strokeBuffer = tables.strokes.release();
}

// FontSetFault: why the font file of set 0 (standard) or another (extended) would not load,
// naming the file; empty when it opens and passes the checks. Says nothing on the console.
std::string BPLCore::FontSetFault(int set)
{
    const char* path = set == 0 ? Setting(STANDARD_FONT_VARIABLE, STANDARD_FONT_DEFAULT)
                                : Setting(EXTENDED_FONT_VARIABLE, EXTENDED_FONT_DEFAULT);
    std::FILE* file = OpenRegularFile(path);
    if (file == nullptr) {
        char* libraryName = nullptr;
        plGetName(Setting(LIBRARY_DIR_VARIABLE, LIBRARY_DIR_DEFAULT), "", path, &libraryName);
        file = OpenRegularFile(libraryName);
        delete[] libraryName;
    }
    if (file == nullptr && IsDefaultFontPath(path))
        file = OpenFromFontFolders(std::filesystem::path(path).filename());
    if (file == nullptr)
        return "font file " + std::string(path) + ": " + OpenFailure(path);
    auto readValues = [file](uint16_t* values, int n) {
        for (int i = 0; i < n; ++i) {
            unsigned char bytes[2];
            if (std::fread(bytes, 1, 2, file) != 2)
                return false;
            values[i] = uint16_t(bytes[0] | bytes[1] << 8);
        }
        return true;
    };
    auto readBytes = [file](signed char* bytes, int n) { return std::fread(bytes, 1, size_t(n), file) == size_t(n); };
    FontTables tables;
    const std::optional<LoadFailure> failure = ReadFontSet(readValues, readBytes, tables);
    std::fclose(file);
    if (!failure)
        return {};
    return "font file " + std::string(path) + ": " +
           (failure->outOfMemory ? std::string("out of memory") : "truncated or corrupt (" + failure->fault + ")");
}

// plfontrel: free the glyph index, the stroke buffer and the lookup table, if loaded, and
// leave the core with no font: counts and lengths 0.
void BPLCore::plfontrel()
{
    if (fontLoaded == 0)
        return;
    delete[] glyphIndex;
    glyphIndex = nullptr;
    delete[] strokeBuffer;
    strokeBuffer = nullptr;
    delete[] fontLookup;
    fontLookup = nullptr;
    fontCount = 0;
    charsPerFont = 0;
    glyphIndexLength = 0;
    strokeBufferLength = 0;
    fontLoaded = 0;
}

// ---- finding files ----

// plLibOpen: open a regular file for reading by its name, else by the library folder, "/"
// and the name as given, else, for a default font path, by its file name in the font folders;
// when none opens, say so on standard error and return null.
std::FILE* BPLCore::plLibOpen(const char* fileName)
{
    if (std::FILE* file = OpenRegularFile(fileName))
        return file;
    char* libraryName = nullptr;
    plGetName(Setting(LIBRARY_DIR_VARIABLE, LIBRARY_DIR_DEFAULT), "", fileName, &libraryName);
    std::FILE* file = OpenRegularFile(libraryName);
    delete[] libraryName;
    if (file == nullptr && IsDefaultFontPath(fileName))
        file = OpenFromFontFolders(std::filesystem::path(fileName).filename());
    if (file == nullptr) {
        pltext();
        std::fprintf(stderr, "\nCannot open library file: %s\n", fileName);
        plgra();
    }
    return file;
}

// plGetName: store in *result a new path of dir, then subdir and fileName each after a "/"
// when not empty, freeing the previous *result first. The caller frees it with delete[].
void BPLCore::plGetName(const char* dir, const char* subdir, const char* fileName, char** result)
{
    delete[] * result;
    *result = nullptr;
    dir = dir != nullptr ? dir : "";
    subdir = subdir != nullptr ? subdir : "";
    fileName = fileName != nullptr ? fileName : "";

    size_t size = std::strlen(dir) + std::strlen(subdir) + std::strlen(fileName) + NAME_SLACK;
    char* name = new char[size];
    std::strcpy(name, dir);
    if (subdir[0] != '\0') {
        strcat_delim(name);
        std::strcat(name, subdir);
    }
    if (fileName[0] != '\0') {
        strcat_delim(name);
        std::strcat(name, fileName);
    }
    *result = name;
}

// strcat_delim: append "/" unless the string already ends in one; an empty string gets "/".
void BPLCore::strcat_delim(char* path)
{
    size_t length = std::strlen(path);
    if (length == 0 || path[length - 1] != '/') {
        path[length] = '/';
        path[length + 1] = '\0';
    }
}

// ---- the reader ----

// pdf_finit: a new reader at position 0 of an open file, or null when out of memory.
PDFstrm* BPLCore::pdf_finit(std::FILE* file)
{
    PDFstrm* pdfs = new (std::nothrow) PDFstrm;
    if (pdfs == nullptr)
        return nullptr;
    pdfs->file = file;
    pdfs->buffer = nullptr;
    pdfs->position = 0;
    return pdfs;
}

// pdf_close: close the reader's file (or free its byte buffer) and free the reader; a null
// reader is accepted. Returns 0.
int BPLCore::pdf_close(PDFstrm* pdfs)
{
    if (pdfs == nullptr)
        return 0;
    if (pdfs->file != nullptr)
        std::fclose(pdfs->file);
    else if (pdfs->buffer != nullptr)
        delete[] pdfs->buffer;
    delete pdfs;
    return 0;
}

// pdf_rd_2bytes: read a 16-bit value, low byte first. Returns 0, or 6 and leaves the value
// untouched when not a single byte could be read; one byte makes a value with high byte 0.
int BPLCore::pdf_rd_2bytes(PDFstrm* pdfs, uint16_t* value)
{
    if (pdfs == nullptr)
        return READ_FAILED;
    uint8_t bytes[2] = {0, 0};
    size_t got = 0;
    if (pdfs->file != nullptr) {
        got = std::fread(bytes, 1, 2, pdfs->file);
        pdfs->position += 2;
    } else if (pdfs->buffer != nullptr) {
        while (got < 2 && pdfs->position <= pdfs->bufferLast)
            bytes[got++] = pdfs->buffer[pdfs->position++];
    }
    if (got == 0)
        return READ_FAILED;
    *value = uint16_t(bytes[0] | bytes[1] << 8);
    return 0;
}

// pdf_rd_2nbytes: read n 16-bit values into consecutive entries. Returns 0, or 6 at the first
// value of which no byte could be read, the entries before it filled.
int BPLCore::pdf_rd_2nbytes(PDFstrm* pdfs, uint16_t* values, int n)
{
    for (int i = 0; i < n; ++i) {
        if (pdf_rd_2bytes(pdfs, &values[i]) != 0)
            return READ_FAILED;
    }
    return 0;
}

// pdf_rdx: read up to count bytes into buffer; returns how many were read.
int BPLCore::pdf_rdx(uint8_t* buffer, long count, PDFstrm* pdfs)
{
    if (pdfs == nullptr || count <= 0)
        return 0;
    long got = 0;
    if (pdfs->file != nullptr) {
        got = long(std::fread(buffer, 1, size_t(count), pdfs->file));
        pdfs->position += got;
    } else if (pdfs->buffer != nullptr) {
        while (got < count && pdfs->position <= pdfs->bufferLast)
            buffer[got++] = pdfs->buffer[pdfs->position++];
    }
    return int(got);
}

// ---- console output ----

// pltext: switch the device to text before a console message, once a device is set up.
void BPLCore::pltext()
{
    if (plsc && plsc->initLevel > 0)
        plP_esc(ESCAPE_TEXT, nullptr);
}

// plgra: switch the device back to graphics after a console message.
void BPLCore::plgra()
{
    if (plsc && plsc->initLevel > 0)
        plP_esc(ESCAPE_GRAPHICS, nullptr);
}
