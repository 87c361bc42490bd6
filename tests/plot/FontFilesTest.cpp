// Font files: the reader, path building, the two-step lookup, loading and switching sets,
// the checks that keep a damaged file from loading, and the font sets the build generates.
#include "CapturedStderr.h"
#include "FontImage.h"
#include "RecordingCore.h"
#include "ScopedEnvironment.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace plottest;
namespace fs = std::filesystem;

namespace {

// The reader's status when a value has no byte at all; a value with just its low byte still counts
// as read.
constexpr int READ_FAILED = 6;
// Put into a target before a read; no row expects it as file data, so finding it afterwards shows
// that a failed read stored nothing.
constexpr uint16_t UNTOUCHED = 0xBEEF;
// In a stroke record the pair (MARK, MARK) ends the glyph and (MARK, 0) lifts the pen between two
// strokes.
constexpr signed char MARK = 64;

// A core with the font internals open to the tests.
class FontCore : public RecordingCore {
public:
    using BPLCore::charset;
    using BPLCore::charsPerFont;
    using BPLCore::fontCount;
    using BPLCore::fontLoaded;
    using BPLCore::fontLookup;
    using BPLCore::glyphIndex;
    using BPLCore::glyphIndexLength;
    using BPLCore::pdf_close;
    using BPLCore::pdf_finit;
    using BPLCore::pdf_rd_2bytes;
    using BPLCore::pdf_rd_2nbytes;
    using BPLCore::pdf_rdx;
    using BPLCore::plcvec;
    using BPLCore::plGetName;
    using BPLCore::plLibOpen;
    using BPLCore::strcat_delim;
    using BPLCore::strokeBuffer;
    using BPLCore::strokeBufferLength;

    // The glyph number of a code in a font (from 1), as the text code looks it up.
    int GlyphOf(int font, int code) const { return fontLookup[(font - 1) * charsPerFont + code]; }
};

// Passes when the core holds no font: flag down, no tables, all counts 0.
::testing::AssertionResult HoldsNoFont(const FontCore& core)
{
    // The set number in charset is left out on purpose: a failed load keeps the number that was
    // asked for, and the tests check it separately.
    if (core.fontLoaded == 0 && core.fontLookup == nullptr && core.glyphIndex == nullptr &&
        core.strokeBuffer == nullptr && core.fontCount == 0 && core.charsPerFont == 0 && core.glyphIndexLength == 0 &&
        core.strokeBufferLength == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fontLoaded " << core.fontLoaded << ", tables "
                                         << (core.fontLookup != nullptr) << (core.glyphIndex != nullptr)
                                         << (core.strokeBuffer != nullptr) << ", fontCount " << core.fontCount
                                         << ", charsPerFont " << core.charsPerFont << ", glyphIndexLength "
                                         << core.glyphIndexLength << ", strokeBufferLength " << core.strokeBufferLength;
}

// ---- font-set images ----

FontImage MakeImage(uint16_t header, std::vector<int16_t> lookup, std::vector<int16_t> index,
                    std::vector<signed char> strokes)
{
    // Nothing is checked here, so a test can build an image whose tables contradict each other.
    FontImage image;
    image.header = header;
    image.lookup = std::move(lookup);
    image.index = std::move(index);
    image.strokes = std::move(strokes);
    return image;
}

// One font of three codes: code 0 is glyph 1 (a dash), code 1 has no glyph, code 2 is glyph 2
// (a bar), whose record starts at pair 6.
FontImage SmallFont()
{
    // The header's high byte is the number of fonts and its low byte the codes per font: 0x0103 is
    // 1 font of 3 codes. Index entries count pairs from 1, so entry 6 starts at byte 2 * (6 - 1) =
    // 10. Each record has two header pairs, the second holding the left and right limits, then its
    // points and the end pair.
    return MakeImage(0x0103, {1, 0, 2}, {1, 6},
                     {0, 0, -2, 2, -1, 0, 1, 0, MARK, MARK, 0, 0, -3, 3, 0, -1, 0, 1, MARK, MARK});
}

// The same glyphs with codes 0 and 2 swapped, to tell two loaded files apart.
FontImage OtherSmallFont()
{
    FontImage image = SmallFont();
    // Code 0 now gives glyph 2 where SmallFont gives glyph 1, so a single lookup tells which file
    // was loaded.
    image.lookup = {2, 0, 1};
    return image;
}

// A record of the given number of pairs (header and end pair included): a run of points.
std::vector<signed char> RecordOfPairs(int pairs)
{
    std::vector<signed char> record = {0, 0, -1, 1};
    // Two header pairs and one end pair leave pairs - 3 points: 125 pairs hold 122 points in 250
    // bytes. Their x alternates between 0 and 1, so no point can be taken for a mark.
    for (int i = 2; i < pairs - 1; ++i) {
        record.push_back(static_cast<signed char>(i % 2));
        record.push_back(0);
    }
    record.push_back(MARK);
    record.push_back(MARK);
    return record;
}

// The count must not exceed the size, or the unsigned subtraction wraps round. Cut(good,
// good.size() - n) therefore keeps the first n bytes.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t dropped)
{
    bytes.resize(bytes.size() - dropped);
    return bytes;
}

// ---- files and settings ----

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    // Parent folders are made as needed and an existing file is replaced. A failed ASSERT in here
    // leaves this helper but not the test that called it.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A temporary file holding the bytes, rewound, for the reader.
std::FILE* FileWith(const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::tmpfile();
    if (file != nullptr && !bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file);
    // The stream has just been written, and C requires a repositioning before it may be read; this
    // also puts the reader at the first byte.
    std::rewind(file);
    return file;
}

// Opens a FIFO for writing after a while unless destroyed first. An open for reading waits
// for a writer, so this turns a loader that waits into a failed test rather than a hung one.
class FifoUnblocker {
public:
    explicit FifoUnblocker(fs::path fifo) : fifo(std::move(fifo)), writer([this] { Run(); }) {}
    ~FifoUnblocker()
    {
        // The flag goes up before the join, so the thread leaves at its next check, after at most
        // one sleep of 100 ms, instead of running its full wait.
        done = true;
        writer.join();
    }
    // The running thread holds the address of this object, so the object must stay where it was
    // built.
    FifoUnblocker(const FifoUnblocker&) = delete;
    FifoUnblocker& operator=(const FifoUnblocker&) = delete;

private:
    void Run()
    {
        // The wait is 50 * 100 ms = 5 s, cut into short sleeps so that the destructor is not held
        // up. It is longer than the 2 s that the test of irregular paths allows a loader, so a
        // loader that waits is caught by the clock.
        for (int i = 0; i < 50 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (done)
            return;
        // With O_NONBLOCK an open for writing fails at once if nobody is reading, so this thread
        // cannot hang itself. If a reader is waiting, the open releases it and the close gives it
        // an end of file.
        int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }

    fs::path fifo;
    // Atomic because the test's thread sets it while the writer thread reads it.
    std::atomic<bool> done = false;
    // Declared last so that the path and the flag exist before the thread starts to use them;
    // members are initialised in order of declaration.
    std::thread writer;
};

// Points the three font settings into a fresh temporary folder with nothing in it yet.
class FontLoading : public ::testing::Test {
protected:
    // The order of these members matters: the paths are built from the folder and the settings
    // from the paths. Destruction runs the other way, so the settings go before the folder does.
    TemporaryDirectory dir{"fonts"};
    fs::path standardPath = dir.Path() / "standard.fnt";
    fs::path extendedPath = dir.Path() / "extended.fnt";
    fs::path libraryDir = dir.Path() / "lib";
    ScopedEnvironment standardSetting{"ORVANEL_STANDARD_FONT", standardPath.string()};
    ScopedEnvironment extendedSetting{"ORVANEL_EXTENDED_FONT", extendedPath.string()};
    ScopedEnvironment librarySetting{"ORVANEL_FONT_LIBDIR", libraryDir.string()};

    // Where plLibOpen's second attempt looks for a file: library folder, "/", path as given.
    fs::path BelowLibrary(const fs::path& path) const { return fs::path(libraryDir.string() + "/" + path.string()); }
};

} // namespace

// ---- the reader ----

TEST(FontReader, ReadsLittleEndianValues)
{
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        int status;
        uint16_t value;
        long filePosition;   // a file reader advances by 2 whatever it read
        long bufferPosition; // a buffer reader advances by the bytes it read
    };
    // A missing high byte counts as 0, so the single byte 0x7f reads as 0x007f with status 0. Only
    // a value without its low byte fails.
    const Row rows[] = {
        {"low byte first", {0x34, 0x12}, 0, 0x1234, 2, 2},
        {"high bit set", {0xff, 0x80}, 0, 0x80ff, 2, 2},
        {"only the low byte", {0x7f}, 0, 0x007f, 2, 1},
        {"no byte", {}, READ_FAILED, UNTOUCHED, 2, 0},
    };
    FontCore core;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PDFstrm* fromFile = core.pdf_finit(FileWith(row.bytes));
        ASSERT_NE(fromFile, nullptr);
        uint16_t value = UNTOUCHED;
        EXPECT_EQ(core.pdf_rd_2bytes(fromFile, &value), row.status);
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(fromFile->position, row.filePosition);
        EXPECT_EQ(core.pdf_close(fromFile), 0);

        // The reader takes a pointer to writable bytes, and the row is const, hence the copy.
        std::vector<uint8_t> bytes = row.bytes;
        // This reader is a local variable over borrowed bytes, so it must not go to pdf_close,
        // which deletes both the reader and its buffer.
        PDFstrm fromBuffer;
        fromBuffer.buffer = bytes.data();
        // The field holds the index of the last byte, not a length; for an empty row it is -1,
        // which leaves nothing to read.
        fromBuffer.bufferLast = long(bytes.size()) - 1;
        value = UNTOUCHED;
        EXPECT_EQ(core.pdf_rd_2bytes(&fromBuffer, &value), row.status);
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(fromBuffer.position, row.bufferPosition);
    }
}

TEST(FontReader, ReadsValuesInOrderUntilTheFirstWithNoByte)
{
    FontCore core;
    // Five bytes make two whole values and a lone low byte, which still completes the third value
    // as 3.
    PDFstrm* complete = core.pdf_finit(FileWith({1, 0, 2, 0, 3}));
    uint16_t values[3] = {UNTOUCHED, UNTOUCHED, UNTOUCHED};
    EXPECT_EQ(core.pdf_rd_2nbytes(complete, values, 3), 0);
    EXPECT_EQ(std::vector<uint16_t>(values, values + 3), (std::vector<uint16_t>{1, 2, 3}));
    core.pdf_close(complete);

    PDFstrm* shortFile = core.pdf_finit(FileWith({1, 0, 2, 0}));
    // With four bytes the third value has none. The call fails, but the two values read before it
    // stay stored, so a caller must not use the array on the strength of its contents.
    uint16_t partial[3] = {UNTOUCHED, UNTOUCHED, UNTOUCHED};
    EXPECT_EQ(core.pdf_rd_2nbytes(shortFile, partial, 3), READ_FAILED);
    EXPECT_EQ(std::vector<uint16_t>(partial, partial + 3), (std::vector<uint16_t>{1, 2, UNTOUCHED}));
    core.pdf_close(shortFile);
}

TEST(FontReader, RdxReadsARunOfBytesAsFarAsThereAreAny)
{
    FontCore core;
    PDFstrm* fromFile = core.pdf_finit(FileWith({1, 2, 3}));
    uint8_t run[5] = {};
    // The return value is the number of bytes delivered, not a status: 3 of the 5 asked for.
    EXPECT_EQ(core.pdf_rdx(run, 5, fromFile), 3);
    EXPECT_EQ(fromFile->position, 3);
    EXPECT_EQ(std::vector<uint8_t>(run, run + 3), (std::vector<uint8_t>{1, 2, 3}));
    core.pdf_close(fromFile);

    uint8_t bytes[] = {7, 8, 9};
    PDFstrm fromBuffer;
    fromBuffer.buffer = bytes;
    fromBuffer.bufferLast = 2;
    // Reading starts at index 1 and the last index is 2, so 2 - 1 + 1 = 2 bytes remain of the 4
    // asked for.
    fromBuffer.position = 1;
    uint8_t tail[4] = {};
    EXPECT_EQ(core.pdf_rdx(tail, 4, &fromBuffer), 2);
    EXPECT_EQ(fromBuffer.position, 3);
    EXPECT_EQ(std::vector<uint8_t>(tail, tail + 2), (std::vector<uint8_t>{8, 9}));
}

TEST(FontReader, CloseAcceptsNullAndFreesTheBufferOfABufferReader)
{
    FontCore core;
    EXPECT_EQ(core.pdf_close(nullptr), 0);
    // Both blocks come from new in the forms that pdf_close releases, and the test must not touch
    // them after the call.
    PDFstrm* reader = new PDFstrm;
    reader->buffer = new uint8_t[4];
    EXPECT_EQ(core.pdf_close(reader), 0); // frees both: the sanitizer build checks it
}

// ---- path names ----

TEST(FontPaths, GetNameJoinsTheNonEmptyPartsWithSingleDelimiters)
{
    struct Row {
        const char* dir;
        const char* subdir;
        const char* file;
        const char* expected;
    };
    // Empty parts add no delimiter of their own, so a missing file name leaves no trailing slash.
    // A file name gets one in front even when both folders are empty, which is how "font.fnt"
    // becomes "/font.fnt".
    const Row rows[] = {
        {"/lib", "", "font.fnt", "/lib/font.fnt"},
        {"/lib/", "", "font.fnt", "/lib/font.fnt"},
        {"/lib", "sub", "font.fnt", "/lib/sub/font.fnt"},
        {"/lib", "sub/", "font.fnt", "/lib/sub/font.fnt"},
        {"/lib", "sub", "", "/lib/sub"},
        {"/lib", "", "", "/lib"},
        {"", "", "font.fnt", "/font.fnt"},
        // An absolute name is appended whole: the second lookup of an absolute font path.
        {"/lib", "", "/usr/share/font.fnt", "/lib//usr/share/font.fnt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.dir) + " | " + row.subdir + " | " + row.file);
        // The pointer must start as null, because plGetName frees whatever it finds there before
        // storing the new name. The result belongs to the caller, who releases it with delete[].
        char* name = nullptr;
        FontCore::plGetName(row.dir, row.subdir, row.file, &name);
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name, row.expected);
        delete[] name;
    }
}

TEST(FontPaths, GetNameReplacesThePreviousResult)
{
    char* name = nullptr;
    FontCore::plGetName("/first", "", "a", &name);
    FontCore::plGetName("/second", "", "b", &name); // frees "/first/a"
    EXPECT_STREQ(name, "/second/b");
    delete[] name;
}

TEST(FontPaths, StrcatDelimAppendsASlashUnlessThereIsOne)
{
    struct Row {
        const char* text;
        const char* expected;
    };
    const Row rows[] = {{"", "/"}, {"a", "a/"}, {"a/", "a/"}, {"/", "/"}, {"a/b", "a/b/"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The slash is added in place, so the buffer needs a spare character: the longest row
        // grows from "a/b" to "a/b/", 5 bytes with the terminator.
        char text[16];
        std::strcpy(text, row.text);
        FontCore::strcat_delim(text);
        EXPECT_STREQ(text, row.expected);
    }
}

// ---- finding the file ----

TEST_F(FontLoading, FixedPathIsUsedEvenWhenTheLibraryFolderHoldsOneToo)
{
    WriteFile(standardPath, SmallFont().Bytes());
    // BelowLibrary joins strings because the path operator / would drop the library folder in
    // front of an absolute path. The copy lands in a tree below lib that repeats the whole fixed
    // path.
    WriteFile(BelowLibrary(standardPath), OtherSmallFont().Bytes());
    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    EXPECT_TRUE(ShowedNone(alerts));
    ASSERT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.GlyphOf(1, 0), 1); // SmallFont, not OtherSmallFont
}

TEST_F(FontLoading, LibraryFolderIsTriedWhenTheFixedPathDoesNotOpen)
{
    // The fixed path is left without a file, so glyph 2 for code 0 can come only from the copy in
    // the library folder.
    WriteFile(BelowLibrary(standardPath), OtherSmallFont().Bytes());
    AlertRecorder alerts;
    FontCore core;
    CapturedStderr captured;
    core.plfntld(0);
    EXPECT_EQ(captured.Text(), "");
    EXPECT_TRUE(ShowedNone(alerts));
    ASSERT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.GlyphOf(1, 0), 2);
    EXPECT_EQ(BPLCore::FontSetFault(0), "");
}

TEST_F(FontLoading, NeitherPathOpensSaysSoOnStderrAndInTheAlert)
{
    for (int set : {0, 1}) {
        SCOPED_TRACE(set);
        AlertRecorder alerts;
        FontCore core;
        CapturedStderr captured;
        core.plfntld(set);
        // Both messages name the path as it was set, not the longer one tried in the library
        // folder.
        std::string requested = (set == 0 ? standardPath : extendedPath).string();
        EXPECT_EQ(captured.Text(), "\nCannot open library file: " + requested + "\n");
        EXPECT_TRUE(
            ShowedOnly(alerts, PLEXIT, "Unable to open font file " + requested + ": No such file or directory"));
        EXPECT_TRUE(HoldsNoFont(core));
        // The number asked for is recorded even though the load failed, so charset alone does not
        // say that a set is usable; fontLoaded does.
        EXPECT_EQ(core.charset, set);
        EXPECT_EQ(BPLCore::FontSetFault(set), "font file " + requested + ": No such file or directory");
    }
}

TEST_F(FontLoading, LibOpenReturnsNullForAMissingFile)
{
    FontCore core;
    CapturedStderr captured;
    // The stderr line comes from plLibOpen itself, while the alert in the test above is added by
    // plfntld.
    EXPECT_EQ(core.plLibOpen("no-such-font.fnt"), nullptr);
    EXPECT_EQ(captured.Text(), "\nCannot open library file: no-such-font.fnt\n");
}

TEST_F(FontLoading, PathsThatAreNotRegularFilesAreRefusedAtOnce)
{
    const fs::path fifo = dir.Path() / "fifo.fnt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir.Path() / "folder.fnt";
    fs::create_directories(folder);
    struct Row {
        const char* name;
        fs::path path;
    };
    // Each of these exists, so a test for existence is not enough: opening the FIFO can wait for a
    // writer, a folder holds no bytes to read as a file, and /dev/zero never ends.
    const Row rows[] = {{"FIFO", fifo}, {"folder", folder}, {"character device", "/dev/zero"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Replaces the fixture's setting for the length of one row.
        ScopedEnvironment standard("ORVANEL_STANDARD_FONT", row.path.string());
        FifoUnblocker unblocker(fifo);
        AlertRecorder alerts;
        FontCore core;
        const auto start = std::chrono::steady_clock::now();
        CapturedStderr captured;
        core.plfntld(0);
        const std::string err = captured.Text();
        // A loader that waited on the FIFO would be let go after about 5 s and so exceed this
        // limit.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_EQ(err, "\nCannot open library file: " + row.path.string() + "\n");
        EXPECT_TRUE(
            ShowedOnly(alerts, PLEXIT, "Unable to open font file " + row.path.string() + ": not a regular file"));
        EXPECT_TRUE(HoldsNoFont(core));
        EXPECT_EQ(BPLCore::FontSetFault(0), "font file " + row.path.string() + ": not a regular file");
    }
}

TEST_F(FontLoading, LibraryFolderSkipsWhatIsNotARegularFile)
{
    fs::create_directories(BelowLibrary(standardPath).parent_path());
    // The fixed path exists here but is not a regular file, and the search has to go on to the
    // library folder as if it were missing. If the FIFO were read instead, it would end without a
    // byte once the unblocker closed it, and the load would raise an alert.
    ASSERT_EQ(mkfifo(standardPath.c_str(), 0600), 0);
    WriteFile(BelowLibrary(standardPath), OtherSmallFont().Bytes());
    FifoUnblocker unblocker(standardPath);
    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    EXPECT_TRUE(ShowedNone(alerts));
    ASSERT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.GlyphOf(1, 0), 2);
}

// The default font paths, with the library folder pointed at an empty place, so that a font
// is found only in the folders searched after the two lookups.
class DefaultFontLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The macro has to be a string literal, since it is joined to the file name at compile
        // time. Skipping in SetUp keeps the test body from running.
        if (fs::exists(ORVANEL_FONT_INSTALL_DIR "/plstnd5.fnt"))
            GTEST_SKIP() << "fonts installed at the configured prefix are found first";
    }

    TemporaryDirectory dir{"fonts"};
    ScopedEnvironment standardSetting{"ORVANEL_STANDARD_FONT", std::nullopt};
    ScopedEnvironment librarySetting{"ORVANEL_FONT_LIBDIR", (dir.Path() / "empty").string()};

    // A data folder holding the standard set in its orvanel/ subfolder.
    fs::path DataFolder(const std::string& name, const FontImage& font)
    {
        fs::path folder = dir.Path() / name;
        // The subfolder and file name must match what the loader looks for in a data folder, or
        // the tests below would find nothing.
        WriteFile(folder / "orvanel" / "plstnd5.fnt", font.Bytes());
        return folder;
    }
};

TEST_F(DefaultFontLookup, DataFoldersAreSearchedInOrderAndRelativeEntriesSkipped)
{
    const fs::path first = DataFolder("first", SmallFont());
    const fs::path second = DataFolder("second", OtherSmallFont());
    // The relative entry leads to a real font from the current folder, so its row shows that the
    // entry is skipped and not merely missing. It holds OtherSmallFont: if it were used, code 0
    // would give 2 where the row expects 1.
    const fs::path relative = fs::relative(DataFolder("relative", OtherSmallFont()), fs::current_path());
    ASSERT_TRUE(relative.is_relative());
    const fs::path missing = dir.Path() / "missing";

    struct Row {
        const char* name;
        std::string dataDirs;
        int glyphOfCode0; // 1: SmallFont, 2: OtherSmallFont
    };
    const Row rows[] = {
        {"first that has it", first.string() + ":" + second.string(), 1},
        {"in order", second.string() + ":" + first.string(), 2},
        {"missing and empty entries passed over", missing.string() + "::" + first.string(), 1},
        {"relative entry ignored", relative.string() + ":" + first.string(), 1},
        {"trailing slash", first.string() + "/", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScopedEnvironment dataDirs("XDG_DATA_DIRS", row.dataDirs);
        AlertRecorder alerts;
        FontCore core;
        CapturedStderr captured;
        core.plfntld(0);
        EXPECT_EQ(captured.Text(), "");
        EXPECT_TRUE(ShowedNone(alerts));
        ASSERT_EQ(core.fontLoaded, 1);
        EXPECT_EQ(core.GlyphOf(1, 0), row.glyphOfCode0);
    }
}

TEST_F(DefaultFontLookup, AFontSetByItsVariableIsNotLookedForElsewhere)
{
    ScopedEnvironment dataDirs("XDG_DATA_DIRS", DataFolder("data", SmallFont()).string());
    // The name equals that of the file in the data folder, but nothing exists at this path. A
    // loader that fell back to searching by name would find the other file and show no alert.
    const std::string requested = (dir.Path() / "plstnd5.fnt").string();
    ScopedEnvironment standard("ORVANEL_STANDARD_FONT", requested);
    AlertRecorder alerts;
    FontCore core;
    CapturedStderr captured;
    core.plfntld(0);
    EXPECT_EQ(captured.Text(), "\nCannot open library file: " + requested + "\n");
    EXPECT_TRUE(ShowedOnly(alerts, PLEXIT, "Unable to open font file " + requested + ": No such file or directory"));
}

// ---- loading and switching sets ----

TEST_F(FontLoading, HeaderWord04B0GivesFourFontsOf176CodesAnd1408LookupBytes)
{
    // 0x04 is 4 fonts and 0xB0 is 176 codes, so the lookup table has 704 entries of 2 bytes, 1408
    // in all.
    FontImage image = MakeImage(0x04B0, {}, {1}, {0, 0, -1, 1, MARK, MARK});
    // Odd positions hold glyph 1 and even ones 0. Code 175 of font 4 is entry 3 * 176 + 175 = 703,
    // the last and odd, so a wrong stride or a short table would show.
    for (int i = 0; i < 4 * 176; ++i)
        image.lookup.push_back(int16_t(i % 2));
    std::vector<uint8_t> bytes = image.Bytes();
    // In file order: header word, lookup table, glyph count, one index entry, stroke length and 6
    // stroke bytes.
    ASSERT_EQ(bytes.size(), 2u + 1408u + 2u + 2u + 2u + 6u);
    WriteFile(standardPath, bytes);

    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    EXPECT_TRUE(ShowedNone(alerts));
    ASSERT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.fontCount, 4);
    EXPECT_EQ(core.charsPerFont, 176);
    EXPECT_EQ(core.GlyphOf(4, 174), 0);
    EXPECT_EQ(core.GlyphOf(4, 175), 1);
    // The fields after the lookup table were read from the right place.
    EXPECT_EQ(core.glyphIndexLength, 1);
    EXPECT_EQ(core.glyphIndex[0], 1);
    EXPECT_EQ(core.strokeBufferLength, 6);
}

TEST_F(FontLoading, IndexEntryOneIsTheFirstByteAndZeroIsNoGlyph)
{
    WriteFile(standardPath, SmallFont().Bytes());
    FontCore core;
    core.plfntld(0);
    ASSERT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.GlyphOf(1, 1), 0);

    signed char* strokes = nullptr;
    // Glyph numbers start at 1, and plcvec returns 1 with the pointer at the record's header, or 0
    // if there is no such glyph. Each record here is 5 pairs, hence the 10 bytes compared.
    ASSERT_EQ(core.plcvec(1, &strokes), 1);
    EXPECT_EQ(std::vector<signed char>(strokes, strokes + 10),
              (std::vector<signed char>{0, 0, -2, 2, -1, 0, 1, 0, MARK, MARK}));
    ASSERT_EQ(core.plcvec(2, &strokes), 1);
    EXPECT_EQ(std::vector<signed char>(strokes, strokes + 10),
              (std::vector<signed char>{0, 0, -3, 3, 0, -1, 0, 1, MARK, MARK}));
    // The font has two glyphs, so 0 and 3 lie just outside on either side.
    EXPECT_EQ(core.plcvec(0, &strokes), 0);
    EXPECT_EQ(core.plcvec(3, &strokes), 0);
}

TEST_F(FontLoading, ZeroIndexEntryIsAMissingGlyph)
{
    FontImage image = SmallFont();
    image.index = {1, 0};
    // No code names glyph 2 any more, so the test asks for it by number. A zero in the index is a
    // legal gap, not damage.
    image.lookup = {1, 0, 0};
    WriteFile(standardPath, image.Bytes());
    FontCore core;
    core.plfntld(0);
    ASSERT_EQ(core.fontLoaded, 1);
    signed char* strokes = nullptr;
    EXPECT_EQ(core.plcvec(2, &strokes), 0);
}

TEST_F(FontLoading, ASecondRequestForTheLoadedSetReadsNoFile)
{
    WriteFile(standardPath, SmallFont().Bytes());
    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    ASSERT_EQ(core.fontLoaded, 1);
    // Kept to show that the second request leaves the tables in place.
    const int16_t* tables = core.fontLookup;

    // Were the file read again, this would show an alert and leave no font.
    WriteFile(standardPath, {0x01});
    core.plfntld(0);
    EXPECT_TRUE(ShowedNone(alerts));
    EXPECT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.fontLookup, tables);
    EXPECT_EQ(core.GlyphOf(1, 0), 1);
}

TEST_F(FontLoading, AnotherSetReplacesTheTablesAndAFurtherRequestDoesNothing)
{
    WriteFile(standardPath, SmallFont().Bytes());
    WriteFile(extendedPath, OtherSmallFont().Bytes());
    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    core.plfntld(1);
    ASSERT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.charset, 1);
    EXPECT_EQ(core.GlyphOf(1, 0), 2); // the extended file's

    // With the file gone, a further request can succeed only if it leaves the loaded tables alone.
    fs::remove(extendedPath);
    core.plfntld(1);
    EXPECT_TRUE(ShowedNone(alerts));
    EXPECT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.GlyphOf(1, 0), 2);
}

TEST_F(FontLoading, AnySetNumberButZeroIsTheExtendedSet)
{
    WriteFile(standardPath, SmallFont().Bytes());
    WriteFile(extendedPath, OtherSmallFont().Bytes());
    for (int set : {1, 2, -1}) {
        SCOPED_TRACE(set);
        FontCore core;
        core.plfntld(set);
        ASSERT_EQ(core.fontLoaded, 1);
        // The number is kept as given, not reduced to 1, although 1, 2 and -1 all read the same
        // file.
        EXPECT_EQ(core.charset, set);
        EXPECT_EQ(core.GlyphOf(1, 0), 2);
    }
}

TEST_F(FontLoading, ReleaseLeavesNoFontAndALaterLoadReadsAgain)
{
    WriteFile(standardPath, SmallFont().Bytes());
    FontCore core;
    core.plfntld(0);
    core.plfontrel();
    EXPECT_TRUE(HoldsNoFont(core));
    core.plfontrel(); // nothing loaded: does nothing
    EXPECT_TRUE(HoldsNoFont(core));

    // The content changes between the loads, so glyph 2 shows that the tables came from the file
    // and not from before the release.
    WriteFile(standardPath, OtherSmallFont().Bytes());
    core.plfntld(0);
    ASSERT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.GlyphOf(1, 0), 2);
}

// ---- damaged files ----

TEST_F(FontLoading, DamagedFilesLoadNothingAndSayWhy)
{
    // Each of these helpers spoils one thing in an otherwise sound image, so a row can fail for
    // one reason alone.
    auto withHeader = [](uint16_t header) {
        FontImage image = SmallFont();
        image.header = header;
        return image.Bytes();
    };
    auto withLookup = [](std::vector<int16_t> lookup) {
        FontImage image = SmallFont();
        image.lookup = std::move(lookup);
        return image.Bytes();
    };
    auto withIndex = [](std::vector<int16_t> index) {
        FontImage image = SmallFont();
        image.index = std::move(index);
        return image.Bytes();
    };
    auto withStrokes = [](std::vector<signed char> strokes) {
        FontImage image = MakeImage(0x0101, {1}, {1}, std::move(strokes));
        return image.Bytes();
    };
    auto withCount = [](size_t offset, uint16_t count) {
        // The count is overwritten in the finished bytes, low byte first, so that it disagrees
        // with the table that follows it.
        std::vector<uint8_t> bytes = SmallFont().Bytes();
        bytes[offset] = uint8_t(count & 0xff);
        bytes[offset + 1] = uint8_t(count >> 8);
        return bytes;
    };
    const std::vector<uint8_t> good = SmallFont().Bytes();
    // Offsets in SmallFont's 36 bytes: the glyph count follows the header word and three lookup
    // values at 2 + 6 = 8, and the stroke length follows the count and two index entries at 8 + 2
    // + 4 = 14.
    const size_t glyphCountAt = 2 + 2 * 3;
    const size_t strokeLengthAt = glyphCountAt + 2 + 2 * 2;

    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* fault;
    };
    // Keeping 7 bytes leaves two lookup values and a lone low byte, which pdf_rd_2nbytes would
    // pass as complete, yet the load must refuse it. Header 0x8003 is -32765 when signed, and
    // dividing by 256 toward zero gives -127. An end pair inside the header is refused even if
    // another one follows.
    const Row rows[] = {
        {"empty file", {}, "it ends in the header word"},
        {"half a header word", {0x03}, "it ends in the header word"},
        {"header only", {0x03, 0x01}, "it ends in the lookup table"},
        {"lookup cut inside a value", Cut(good, good.size() - 7), "it ends in the lookup table"},
        {"no glyph count", Cut(good, good.size() - glyphCountAt), "it ends in the glyph count"},
        {"index cut", Cut(good, good.size() - glyphCountAt - 4), "it ends in the glyph index"},
        {"no stroke length", Cut(good, good.size() - strokeLengthAt), "it ends in the stroke length"},
        {"stroke buffer one byte short", Cut(good, 1), "it ends in the stroke buffer"},
        {"no fonts", withHeader(0x0003), "header word 0x0003 gives 0 fonts of 3 codes"},
        {"no codes", withHeader(0x0100), "header word 0x0100 gives 1 fonts of 0 codes"},
        {"negative header word", withHeader(0x8003), "header word 0x8003 gives -127 fonts of 3 codes"},
        {"negative glyph count", withCount(glyphCountAt, 0x8000), "glyph count -32768 is negative"},
        {"negative stroke length", withCount(strokeLengthAt, 0xFFFF), "stroke length -1 is negative"},
        {"lookup entry beyond the index", withLookup({1, 0, 3}), "font 1 code 2 names glyph 3 of 2"},
        {"negative lookup entry", withLookup({-1, 0, 2}), "font 1 code 0 names glyph -1 of 2"},
        {"index entry beyond the stroke buffer", withIndex({1, 11}),
         "glyph 2 starts at pair 11 of a stroke buffer of 10"},
        {"index entry with room for the header only", withIndex({1, 9}),
         "glyph 2 starts at pair 9 of a stroke buffer of 10"},
        {"negative index entry", withIndex({-3, 6}), "glyph 1 starts at pair -3 of a stroke buffer of 10"},
        {"record without an end pair", withStrokes({0, 0, -1, 1, 1, 1, 2, 2}),
         "glyph 1 has no end pair after its header within 125 pairs"},
        {"end pair in the header", withStrokes({0, 0, MARK, MARK, 1, 1, MARK, MARK}),
         "glyph 1 has no end pair after its header within 125 pairs"},
        {"record of 126 pairs", withStrokes(RecordOfPairs(126)),
         "glyph 1 has no end pair after its header within 125 pairs"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFile(standardPath, row.bytes);
        AlertRecorder alerts;
        FontCore core;
        core.plfntld(0);
        EXPECT_TRUE(ShowedOnly(alerts, PLEXIT,
                               "plfntld: font file is truncated or corrupt: " + standardPath.string() + " (" +
                                   row.fault + ")"));
        EXPECT_TRUE(HoldsNoFont(core));
        // As after a missing file, the number asked for stays while the tables are gone.
        EXPECT_EQ(core.charset, 0);
        // The silent check that the command line makes before drawing finds the same fault.
        CapturedStderr captured;
        EXPECT_EQ(BPLCore::FontSetFault(0),
                  "font file " + standardPath.string() + ": truncated or corrupt (" + row.fault + ")");
        EXPECT_EQ(captured.Text(), "");
    }
}

TEST_F(FontLoading, FilesOnTheEdgeOfTheChecksLoad)
{
    // The limit of 125 pairs includes the header and the end pair; the same record with one more
    // pair is refused in the test above.
    FontImage longest = MakeImage(0x0101, {1}, {1}, RecordOfPairs(125));
    FontImage lastEntry = SmallFont();
    lastEntry.lookup = {2, 2, 2};
    // Two codes without a glyph, and both the glyph count and the stroke length are 0: empty
    // tables are valid.
    FontImage noGlyphs = MakeImage(0x0102, {0, 0}, {}, {});
    // Glyph 2 starts at pair 2 of 4 and has two header pairs and the end pair, the shortest record
    // there is, with nothing left over. Code 0 names glyph 1, whose index entry is 0, and that is
    // accepted too.
    FontImage recordAtTheEnd = MakeImage(0x0101, {1}, {0, 2}, {0, 0, 0, 0, -1, 1, MARK, MARK});
    FontImage trailing = SmallFont();
    trailing.trailer = {'n', 'o', 't', 'e'};

    struct Row {
        const char* name;
        FontImage image;
    };
    const Row rows[] = {
        {"record of exactly 125 pairs", longest},
        {"lookup entry naming the last glyph", lastEntry},
        {"no glyphs at all", noGlyphs},
        {"record ending on the last pair", recordAtTheEnd},
        {"bytes after the stroke buffer", trailing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteFile(standardPath, row.image.Bytes());
        AlertRecorder alerts;
        FontCore core;
        core.plfntld(0);
        EXPECT_TRUE(ShowedNone(alerts));
        EXPECT_EQ(core.fontLoaded, 1);
        // The length is in bytes, not pairs, and leaves out whatever trails the stroke buffer.
        EXPECT_EQ(core.strokeBufferLength, int32_t(row.image.strokes.size()));
    }
}

TEST_F(FontLoading, AFailedLoadIsTriedAgainByTheNextRequest)
{
    WriteFile(standardPath, Cut(SmallFont().Bytes(), 1));
    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    ASSERT_TRUE(HoldsNoFont(core));

    WriteFile(standardPath, SmallFont().Bytes());
    core.plfntld(0);
    // The one alert is from the first load; the second request must add none.
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(core.fontLoaded, 1);
}

TEST_F(FontLoading, AFailedSwitchLeavesNoFontRatherThanTheOldOne)
{
    WriteFile(standardPath, SmallFont().Bytes());
    // The file is complete, but its only code names glyph 2 of a single glyph, so the fault is
    // found in the contents and not by running out of bytes.
    WriteFile(extendedPath, MakeImage(0x0101, {2}, {1}, {0, 0, 0, 0, MARK, MARK}).Bytes());
    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    core.plfntld(1);
    EXPECT_TRUE(ShowedOnly(alerts, PLEXIT,
                           "plfntld: font file is truncated or corrupt: " + extendedPath.string() +
                               " (font 1 code 0 names glyph 2 of 1)"));
    EXPECT_TRUE(HoldsNoFont(core));
    EXPECT_EQ(core.charset, 1);

    core.plfntld(0); // the standard set is not loaded any more: read again
    EXPECT_EQ(core.fontLoaded, 1);
    EXPECT_EQ(core.charset, 0);
}

// ---- the generated font sets ----

namespace {

struct Point {
    int x;
    int y;
};

// A glyph record of a loaded set, decoded.
struct GlyphShape {
    // The horizontal limits from the second header pair; they are stored apart from the points and
    // need not touch them.
    int left = 0;
    int right = 0;
    // Points between pen lifts. A stroke may be empty or a single point.
    std::vector<std::vector<Point>> strokes;
    // The raw bytes from the header up to the end pair, which is left out; used to compare two
    // glyphs exactly.
    std::vector<signed char> record;

    bool Draws() const
    {
        // A line needs two points, so a glyph made of single points does not count as drawing.
        return std::any_of(strokes.begin(), strokes.end(), [](const auto& s) { return s.size() >= 2; });
    }
    int MinY() const
    {
        return Extreme([](Point p) { return p.y; }, true);
    }
    int MaxY() const
    {
        return Extreme([](Point p) { return p.y; }, false);
    }
    int MinX() const
    {
        return Extreme([](Point p) { return p.x; }, true);
    }
    int MaxX() const
    {
        return Extreme([](Point p) { return p.x; }, false);
    }

private:
    // Starts from a value outside the range of a signed char, so the first point replaces it. A
    // glyph without points returns that start value, 1000 for a lowest and -1000 for a highest
    // coordinate.
    template <typename F>
    int Extreme(F coordinate, bool lowest) const
    {
        int value = lowest ? 1000 : -1000;
        for (const auto& s : strokes)
            for (Point p : s)
                value = lowest ? std::min(value, coordinate(p)) : std::max(value, coordinate(p));
        return value;
    }
};

GlyphShape Decode(const FontCore& core, int glyph)
{
    GlyphShape shape;
    // The glyph must be at least 1 and have an index entry other than 0: an entry of 0 would point
    // 2 bytes before the buffer. Entry 6 gives byte 10.
    const signed char* pair = core.strokeBuffer + 2 * (core.glyphIndex[glyph - 1] - 1);
    shape.left = pair[2];
    shape.right = pair[3];
    shape.record.assign(pair, pair + 4);
    std::vector<Point> stroke;
    // The loop has no other bound than the end pair. It can rely on one, because a file that loads
    // has passed the check for an end pair after each header.
    for (pair += 4; !(pair[0] == MARK && pair[1] == MARK); pair += 2) {
        shape.record.insert(shape.record.end(), pair, pair + 2);
        // Only a y of 0 makes this a pen lift; MARK with another y is kept as a point.
        if (pair[0] == MARK && pair[1] == 0) {
            shape.strokes.push_back(std::move(stroke));
            // A moved-from vector is valid but its contents are unspecified, so it is emptied
            // before the next stroke.
            stroke.clear();
        } else {
            stroke.push_back({pair[0], pair[1]});
        }
    }
    // The last stroke is closed by the end pair and not by a pen lift, so it is still to be
    // stored.
    shape.strokes.push_back(std::move(stroke));
    return shape;
}

// The build's copy of a generated set: below the font folder, in the install layout.
std::optional<fs::path> BuiltFontFile(const std::string& name)
{
    // With an error code the iterator does not throw: a folder that is missing or cannot be read
    // ends the loop, and the caller gets no path.
    std::error_code error;
    for (fs::recursive_directory_iterator it(ORVANEL_FONT_BUILD_DIR, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename() == name)
            return it->path();
    }
    return std::nullopt;
}

constexpr int FONTS = 4;
constexpr int CODES = 176;

// These codes are drawn as plot markers, which is why they have to be centred on their origin,
// while the others are set as text.
bool IsMarkerCode(int code) { return code < 32 || code == 127; }

} // namespace

TEST(GeneratedFonts, DefaultSettingsFindTheStandardSetWithNoSetUp)
{
    ScopedEnvironment standard("ORVANEL_STANDARD_FONT", std::nullopt);
    ScopedEnvironment library("ORVANEL_FONT_LIBDIR", std::nullopt);
    AlertRecorder alerts;
    FontCore core;
    CapturedStderr captured;
    core.plfntld(0);
    EXPECT_EQ(captured.Text(), "");
    EXPECT_TRUE(ShowedNone(alerts));
    EXPECT_EQ(core.fontLoaded, 1);
}

class GeneratedFontSet : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedFontSet, HasEveryCodeOfFourFontsWithCentredMarkersAndLettersOnTheBaseline)
{
    std::optional<fs::path> path = BuiltFontFile(GetParam());
    ASSERT_TRUE(path) << GetParam() << " not below " << ORVANEL_FONT_BUILD_DIR << ": build target fonts";
    // Either file is loaded through the standard setting and set 0, because the setting alone
    // decides which file is read.
    ScopedEnvironment standard("ORVANEL_STANDARD_FONT", path->string());
    AlertRecorder alerts;
    FontCore core;
    core.plfntld(0);
    ASSERT_TRUE(ShowedNone(alerts));
    // The loops below index the tables by these two constants, so a different size has to stop the
    // test here.
    ASSERT_EQ(core.fontCount, FONTS);
    ASSERT_EQ(core.charsPerFont, CODES);

    for (int font = 1; font <= FONTS; ++font) {
        for (int code = 0; code < CODES; ++code) {
            SCOPED_TRACE("font " + std::to_string(font) + " code " + std::to_string(code));
            int glyph = core.GlyphOf(font, code);
            ASSERT_GT(glyph, 0);
            // This and the check before it keep Decode inside the tables; that is why they are
            // assertions that end the test.
            ASSERT_NE(core.glyphIndex[glyph - 1], 0);
            GlyphShape shape = Decode(core, glyph);
            // The space is included: it draws nothing but still needs a width.
            EXPECT_GT(shape.right, shape.left);
            if (code == ' ')
                continue;
            EXPECT_TRUE(shape.Draws());
            // The sum of the two extremes is twice the distance of the centre from the origin, so
            // a limit of 2 allows one unit: -6 and 8 add up to 2 and have their centre at 1.
            if (IsMarkerCode(code)) {
                // The text code puts a marker's grid origin on the data point.
                EXPECT_LE(std::abs(shape.MinX() + shape.MaxX()), 2);
                EXPECT_LE(std::abs(shape.MinY() + shape.MaxY()), 2);
            }
        }
        SCOPED_TRACE("font " + std::to_string(font));
        // Capitals stand on the baseline, about 20 units tall; descenders go below it.
        GlyphShape capital = Decode(core, core.GlyphOf(font, 'H'));
        EXPECT_EQ(capital.MinY(), 0);
        EXPECT_GE(capital.MaxY(), 19);
        EXPECT_LE(capital.MaxY(), 22);
        EXPECT_LT(Decode(core, core.GlyphOf(font, 'g')).MinY(), 0);
        // Greek capitals start at code 128 and the 24 small letters follow them. Counting from 0,
        // theta is letter 7, code 135, and beta is letter 1, code 153.
        EXPECT_EQ(Decode(core, core.GlyphOf(font, 128 + 7)).MinY(), 0);      // capital theta
        EXPECT_LT(Decode(core, core.GlyphOf(font, 128 + 24 + 1)).MinY(), 0); // small beta
    }

    // Every data point is drawn with code 0, the marked element with code 9.
    GlyphShape point = Decode(core, core.GlyphOf(1, 0));
    GlyphShape marked = Decode(core, core.GlyphOf(1, 9));
    EXPECT_NE(point.record, marked.record);
    // The marked element has to stand out by its width as well as its shape.
    EXPECT_GT(marked.MaxX() - marked.MinX(), point.MaxX() - point.MinX());
}

// The first seven characters leave out ".fnt", since a test name may not contain a dot.
INSTANTIATE_TEST_SUITE_P(Files, GeneratedFontSet, ::testing::Values("plstnd5.fnt", "plxtnd5.fnt"),
                         [](const auto& info) { return std::string(info.param).substr(0, 7); });
