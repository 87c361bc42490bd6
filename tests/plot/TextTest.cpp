// Stroke-font text and point markers: decoding every escape, fetching glyph records within
// the loaded tables, stroking strings with levels and lines, placing text at viewport sides
// and world points, the standard labels, markers, and text without a usable font.
//
// Most tests load a crafted font of known glyphs, so positions and widths are exact: on the
// round device (4 pixels per mm) with character and symbol height 5 mm, one glyph grid unit
// is 0.25 mm, exactly one pixel.
#include "FontImage.h"
#include "RecordingCore.h"
#include "ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace plottest;
namespace fs = std::filesystem;

namespace {

// The value that gives stroke pairs a special meaning: (64, 64) ends a record and (64, 0) lifts
// the pen. With any other second value, as in (64, 5), the pair is an ordinary point.
constexpr signed char MARK = 64;
constexpr double CRAFTED_HEIGHT = 5.0; // mm: 0.25 mm = 1 pixel per grid unit
constexpr int FONTS = 2;
constexpr int CODES = 176;
// Wider than the 176 codes, so the numbers 177..256 belong to no code and font 2 starts at 257. A
// glyph number mistaken for a code, or taken from the wrong font, then shows up in the results.
constexpr int FONT_STRIDE = 256; // glyph numbers of font f start at 256 (f - 1) + 1

// The glyph number the crafted font gives code c of font f.
short G(int font, int code) { return short(FONT_STRIDE * (font - 1) + code + 1); }

// ---- the crafted font ----

// Record positions (pairs from 1) in the crafted stroke buffer.
constexpr int BAR = 1;         // v 2, edges -5..5: a bar from (0, 0) to (0, 10)
// A position counts pairs, not bytes: the record at position p starts at byte 2 (p - 1). BAR takes
// 5 pairs, so WIDE starts at 6. Inserting or resizing a record shifts every position after it, and
// these constants must follow.
constexpr int WIDE = 6;        // v 2, edges -10..10: the same bar; the glyph of '#'
constexpr int PEN_UP = 11;     // edges -5..5: (-3, 0)-(3, 0), pen up, (0, -3)-(0, 3)
constexpr int MARK_POINT = 19; // edges -5..5: (0, 0)-(64, 5), a point whose x is 64
constexpr int SQUARE = 24;     // edges -7..3 (unused by markers): the square of side 4
constexpr int LONG_RUN = 32;   // no glyph names it: 130 pairs with no end pair among them

// Has to exceed the 125 pairs after which a fetch gives up looking for the end pair.
constexpr int LONG_RUN_PAIRS = 130;
// The highest glyph number in use, that of font 2's last code: 256 + 175 + 1 = 432.
constexpr int GLYPH_COUNT = FONT_STRIDE * (FONTS - 1) + CODES; // 432

std::vector<signed char> CraftedStrokes()
{
    std::vector<signed char> s = {
        2, 0, -5,  5,  0,  0,  0,    10, MARK, MARK,                             // BAR 1..5
        2, 0, -10, 10, 0,  0,  0,    10, MARK, MARK,                             // WIDE 6..10
        0, 0, -5,  5,  -3, 0,  3,    0,  MARK, 0,    0,  -3, 0,  3,  MARK, MARK, // PEN_UP 11..18
        0, 0, -5,  5,  0,  0,  MARK, 5,  MARK, MARK,                             // MARK_POINT 19..23
        0, 0, -7,  3,  -2, -2, 2,    -2, 2,    2,    -2, 2,  -2, -2, MARK, MARK, // SQUARE 24..31
    };
    // LONG_RUN: a header, then points alternating between (0, 0) and (1, 0).
    s.insert(s.end(), {0, 0, -5, 5});
    // k counts pairs from 0, and the header already holds pairs 0 and 1, so the loop adds 128
    // points to reach 130 pairs.
    for (int k = 2; k < LONG_RUN_PAIRS; ++k)
        s.insert(s.end(), {static_cast<signed char>(k % 2), 0});
    s.insert(s.end(), {MARK, MARK});
    return s;
}

// Two fonts of 176 codes. Code c of font f is glyph G(f, c); every glyph is BAR except
// font 1's '#' (WIDE), 'X' and code 1 (PEN_UP), 'Y' (MARK_POINT), code 0 (SQUARE) and 'M' and
// code 2, which have no record.
std::vector<uint8_t> CraftedFontBytes()
{
    // An index entry of 0 means that the glyph has no record. Starting from zeros leaves the
    // unused numbers between the two fonts without one.
    std::vector<int16_t> index(GLYPH_COUNT, 0);
    std::vector<int16_t> lookup;
    for (int font = 1; font <= FONTS; ++font) {
        for (int code = 0; code < CODES; ++code) {
            // The lookup is filled font by font in code order, so code c of font f sits at entry
            // (f - 1) x 176 + c. The index instead is addressed by glyph number, which starts at
            // 1, hence the - 1 below.
            lookup.push_back(G(font, code));
            index[G(font, code) - 1] = BAR;
        }
    }
    index[G(1, '#') - 1] = WIDE;
    index[G(1, 'X') - 1] = PEN_UP;
    index[G(1, 1) - 1] = PEN_UP;
    index[G(1, 'Y') - 1] = MARK_POINT;
    index[G(1, 0) - 1] = SQUARE;
    index[G(1, 'M') - 1] = 0;
    index[G(1, 2) - 1] = 0;
    // The first word packs the font count into the high byte and the code count into the low byte,
    // here 2 x 256 + 176 = 688. A font row can therefore hold at most 255 codes.
    return FontImage{uint16_t(FONTS << 8 | CODES), lookup, index, CraftedStrokes(), {}}.Bytes();
}

// One font of three codes: 0 and 2 are glyphs 1 and 2 (bars), code 1 has none.
std::vector<uint8_t> ThreeCodeFontBytes()
{
    // Written out byte by byte, low byte first in each 16-bit word: 0x03, 0x01 is 0x0103. The
    // lookup words are 1, 0 and 2, and 0xfb is -5 as a signed byte, the left edge.
    const uint8_t bytes[] = {
        0x03, 0x01,                         // 1 font of 3 codes
        0x01, 0x00, 0x00, 0x00, 0x02, 0x00, // lookup
        0x02, 0x00, 0x01, 0x00, 0x01, 0x00, // 2 glyphs, both the record at pair 1
        0x05, 0x00,                         // 5 pairs
        0,    0,    0xfb, 0x05, 0,    0,    0, 10, 64, 64,
    };
    return {std::begin(bytes), std::end(bytes)};
}

// A font file in the temporary folder, removed with the object.
class FontFile {
public:
    // The process number in the name keeps test processes that run at the same time from writing
    // or removing each other's file.
    FontFile(const std::string& name, const std::vector<uint8_t>& bytes)
        : path(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".fnt"))
    {
        // Binary mode keeps newline bytes in the font data untouched. The stream is local, so the
        // file is flushed and closed before the constructor returns and a core can load it at
        // once.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~FontFile() { fs::remove(path); }
    const fs::path path;
};

// The pen's physical position.
struct PenPosition {
    int x = 0;
    int y = 0;
    bool operator==(const PenPosition&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, so it has to stay in
// the same namespace as PenPosition.
void PrintTo(const PenPosition& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

// The 2 x 2 matrix applied to glyph coordinates, row by row; the identity leaves text upright and
// running to the right.
constexpr double HORIZONTAL[4] = {1, 0, 0, 1};

// A recording core with the text internals open to the tests.
class TextCore : public RecordingCore {
public:
    using BPLCore::charsPerFont;
    using BPLCore::fontCount;
    using BPLCore::fontLookup;
    using BPLCore::glyphIndex;
    using BPLCore::glyphIndexLength;
    using BPLCore::plcvec;
    using BPLCore::pldeco;
    using BPLCore::plhrsh;
    using BPLCore::plP_stindex;
    using BPLCore::plP_strpos;
    using BPLCore::plP_stsearch;
    using BPLCore::plstr;
    using BPLCore::strokeBuffer;
    using BPLCore::strokeBufferLength;
    using BPLCore::strokeVector;

    // Loads a font file as the standard set.
    void LoadFont(const fs::path& path)
    {
        // Holds the variable for as long as this object lives, so it must be a named local that
        // outlives the plfntld call.
        ScopedEnvironment standard("ORVANEL_STANDARD_FONT", path.string());
        plfntld(0);
    }

    std::vector<short> Decode(const char* text)
    {
        short* symbols = nullptr;
        int count = -1;
        pldeco(&symbols, &count, text);
        // Copied into a vector so that a result can be compared as a whole and does not depend on
        // what a later pldeco does to its array.
        return std::vector<short>(symbols, symbols + count);
    }

    PenPosition Pen() const { return {State().penX, State().penY}; }
};

// The crafted font, written once for all tests.
class CraftedFontTest : public ::testing::Test {
protected:
    // The file is written once per suite because the tests only read it; whatever they change in
    // the tables is changed in their own core's loaded copy.
    static void SetUpTestSuite() { font = new FontFile("orvanel-text-test", CraftedFontBytes()); }
    static void TearDownTestSuite()
    {
        delete font;
        font = nullptr;
    }

    // A core on the round device with the crafted font and glyph units of one pixel.
    void SetUp() override
    {
        // Set-up comes first because it derives the heights from the device, 1.75 mm here; heights
        // assigned before it would be overwritten.
        core.SetUpDevice(ROUND_DEVICE);
        core.LoadFont(font->path);
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences
        // tables that were not loaded.
        ASSERT_EQ(core.fontLoaded, 1) << "the crafted font did not load";
        core.MutableState().charHeight = CRAFTED_HEIGHT;
        core.MutableState().symbolHeight = CRAFTED_HEIGHT;
    }

    // Viewport x 80..320, y 60..240 pixels (20..80 mm, 15..60 mm).
    void SetViewport() { core.plvpor(0.2, 0.8, 0.2, 0.8); }

    // Viewport as above, window 0..60 by 0..45: world (30, 22.5) is physical (200, 150).
    void SetWindow(double xmax = 60, double ymax = 45)
    {
        // The default window spans 60 mm with 60 units, so a world unit is 1 mm or 4 pixels: x =
        // 30 lands on 80 + 30 x 4 = 200. An xmax of 120 halves the x scale and leaves y alone.
        SetViewport();
        core.plwind(0, xmax, 0, ymax);
    }

    static FontFile* font;
    TextCore core;
};

FontFile* CraftedFontTest::font = nullptr;

} // namespace

// ---- decoding ----

TEST_F(CraftedFontTest, DecodingGivesGlyphsOfTheCurrentFontAndControls)
{
    struct Row {
        const char* name;
        std::string text;
        // Positive symbols are glyph numbers and 0 is a character without a glyph. Controls are
        // negative: -1 up, -2 down, -3 backspace, -4 overline, -5 underline, and -16 minus the
        // accent number for an accent. That is why #(65535) must give 0: cut to 16 bits it would
        // be -1, a level change.
        std::vector<short> symbols;
    };
    const std::string longText(320, 'A');
    // Letters missing from the core's letter strings follow from the search result. #g1 finds
    // nothing, -1, and gives 128 - 1 = 127. #g at the end finds the terminator at position 48 and
    // gives 176, one past the row. #fi finds 2, meaning font 3, which this set lacks, so font 1 is
    // used.
    const Row rows[] = {
        {"plain bytes", "AB", {G(1, 'A'), G(1, 'B')}},
        {"empty", "", {}},
        {"# at the end is the glyph of #", "A#", {G(1, 'A'), G(1, '#')}},
        {"## is one #", "a##b", {G(1, 'a'), G(1, '#'), G(1, 'b')}},
        {"levels", "10#u5#d", {G(1, '1'), G(1, '0'), -1, G(1, '5'), -2}},
        {"controls in upper case", "#U#D#B", {-1, -2, -3}},
        {"overline and underline", "#+#-", {-4, -5}},
        {"#b before any glyph", "#bA", {-3, G(1, 'A')}},
        {"unknown escape letter makes nothing", "#xA#q", {G(1, 'A')}},
        {"glyph number", "#(123)A", {123, G(1, 'A')}},
        {"glyph number without )", "#(12A", {12, G(1, 'A')}},
        {"only one ) is skipped", "#(7))", {7, G(1, ')')}},
        {"#( with no digits", "#()A", {0, G(1, 'A')}},
        {"#( at the end", "#(", {0}},
        {"largest glyph number", "#(32767)", {32767}},
        {"beyond 16 bits: no glyph, not a control", "#(65535)", {0}},
        {"just beyond", "#(32768)", {0}},
        {"long digit run", "#(99999999999999999999)A", {0, G(1, 'A')}},
        {"#fr", "#frA", {G(2, 'A')}},
        {"#fR", "#fRA", {G(2, 'A')}},
        {"#fn back to font 1", "#frA#fnB", {G(2, 'A'), G(1, 'B')}},
        {"#fx: font 1", "#frA#fxB", {G(2, 'A'), G(1, 'B')}},
        {"#fi: font 3 of 2: font 1", "#frA#fiB", {G(2, 'A'), G(1, 'B')}},
        {"#f at the end", "A#f", {G(1, 'A')}},
        {"#ga", "#ga", {G(1, 128 + 24)}},
        {"#gA", "#gA", {G(1, 128)}},
        {"#GW, the last capital", "#GW", {G(1, 128 + 23)}},
        {"#gw, the last letter", "#gw", {G(1, 175)}},
        {"#g and a digit: code 127", "#g1", {G(1, 127)}},
        {"#g at the end: code 176, past the row", "A#g", {G(1, 'A'), 0}},
        {"Greek in font 2", "#fr#ga", {G(2, 152)}},
        {"bytes 128-255 are spaces", "\x80\xe9\xff", {G(1, 32), G(1, 32), G(1, 32)}},
        // UTF-8 letters the fonts lack: base letters, then an accent over the last (-16 - accent).
        {"\u00e9: e and an acute", "\xc3\xa9", {G(1, 'e'), -17}},
        {"\u00c4: A and a diaeresis", "\xc3\x84", {G(1, 'A'), -20}},
        {"\u00c5: A and a ring", "\xc3\x85", {G(1, 'A'), -21}},
        {"\u00e7: c and a cedilla", "\xc3\xa7", {G(1, 'c'), -23}},
        {"\u00df: ss", "\xc3\x9f", {G(1, 's'), G(1, 's')}},
        {"\u0153: oe", "\xc5\x93", {G(1, 'o'), G(1, 'e')}},
        {"\u00b3: a superscript 3", "\xc2\xb3", {-1, G(1, '3'), -2}},
        {"\u2019: an apostrophe", "\xe2\x80\x99", {G(1, '\'')}},
        {"\u03a9: the Greek capital omega", "\xce\xa9", {G(1, 128 + 23)}},
        {"\u03b1: the Greek alpha", "\xce\xb1", {G(1, 128 + 24)}},
        {"\u20ac, with no drawing: ?", "\xe2\x82\xac", {G(1, '?')}},
        {"a sequence cut short: a space each", "A\xc3", {G(1, 'A'), G(1, 32)}},
        {"an overlong form: a space each", "\xc0\xaf", {G(1, 32), G(1, 32)}},
        {"a surrogate: a space each", "\xed\xa0\x80", {G(1, 32), G(1, 32), G(1, 32)}},
        {"control bytes are codes", "\x01\x1f", {G(1, 1), G(1, 31)}},
        {"DEL", "\x7f", {G(1, 127)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(core.Decode(row.text.c_str()), row.symbols);
    }
}

TEST_F(CraftedFontTest, DecodingStopsAfterThreeHundredSymbols)
{
    // The limit counts symbols, not bytes: #u takes two bytes but one symbol, so it fills place
    // 300 and the B glyphs are dropped.
    const std::string longText = std::string(299, 'A') + "#u" + std::string(20, 'B');
    const std::vector<short> symbols = core.Decode(longText.c_str());
    ASSERT_EQ(symbols.size(), 300u);
    EXPECT_EQ(symbols[298], G(1, 'A'));
    EXPECT_EQ(symbols[299], -1);

    // 800 bytes would make 400 symbols. The input is longer than the limit in both bytes and
    // symbols, and the count must still stop at 300.
    const std::string controls(800, '#'); // 400 "##" pairs
    EXPECT_EQ(core.Decode(controls.c_str()).size(), 300u);
}

TEST_F(CraftedFontTest, FontChangeEndsWithTheString)
{
    // Two calls on one core: the first ends in font 2, and the second must start again in font 1.
    EXPECT_EQ(core.Decode("#frA"), std::vector<short>{G(2, 'A')});
    EXPECT_EQ(core.Decode("A"), std::vector<short>{G(1, 'A')});
}

TEST_F(CraftedFontTest, EscapeCharacterIsHashUnlessSet)
{
    char esc = 0;
    core.plgesc(&esc);
    EXPECT_EQ(esc, '#');
    EXPECT_EQ(core.State().escapeChar, '#');

    // Once another character introduces escapes, '#' loses its meaning and is drawn as a glyph, as
    // the last two characters of the decoded text show.
    core.MutableState().escapeChar = '!';
    core.plgesc(&esc);
    EXPECT_EQ(esc, '!');
    EXPECT_EQ(core.Decode("!uA#u"), (std::vector<short>{-1, G(1, 'A'), G(1, '#'), G(1, 'u')}));
}

// ---- glyph fetch ----

TEST_F(CraftedFontTest, GlyphFetchRefusesNumbersWithoutARecord)
{
    struct Row {
        const char* name;
        int glyph;
    };
    const Row rows[] = {
        {"0", 0},
        {"negative", -1},
        {"lowest int", INT_MIN},
        {"one past the index", GLYPH_COUNT + 1},
        {"highest int", INT_MAX},
        {"index entry 0", G(1, 'M')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        signed char* strokes = nullptr;
        // A refusal returns 0 and leaves the caller's pointer as it was, so callers have to test
        // the result before they read any strokes.
        EXPECT_EQ(core.plcvec(row.glyph, &strokes), 0);
        EXPECT_EQ(strokes, nullptr);
    }
    signed char* strokes = nullptr;
    // The counterpart of the "one past the index" row: 432 itself is font 2's code 175 and must be
    // accepted.
    ASSERT_EQ(core.plcvec(GLYPH_COUNT, &strokes), 1);
    // The strokes are handed out in the core's own strokeVector, so a pointer from one fetch is
    // valid only until the next fetch overwrites it.
    EXPECT_EQ(strokes, core.strokeVector);
}

TEST_F(CraftedFontTest, GlyphFetchTreatsRecordsOutsideTheBufferAsMissing)
{
    const int glyph = G(1, 'A');
    struct Row {
        const char* name;
        int16_t position;
    };
    // The buffer holds 162 pairs: 31 for the five short records and 131 for LONG_RUN with its end
    // pair. A record at position 162 has its first header pair in the last place, while the edges
    // would lie beyond the end.
    const Row rows[] = {
        {"negative position", -3},
        {"past the buffer", 30000},
        {"header runs past the buffer", int16_t(core.strokeBufferLength / 2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The loaded index is edited in place. Nothing is restored, because each test has its own
        // core and each row overwrites the same entry.
        core.glyphIndex[glyph - 1] = row.position;
        signed char* strokes = nullptr;
        EXPECT_EQ(core.plcvec(glyph, &strokes), 0);
    }
}

TEST_F(CraftedFontTest, GlyphFetchCopiesTheRecordUpToItsEndPair)
{
    signed char* strokes = nullptr;
    ASSERT_EQ(core.plcvec(G(1, 0), &strokes), 1);
    // Both header pairs and the end pair are part of the copy, so the code that strokes a glyph
    // can rely on finding an end.
    const std::vector<signed char> square = {0, 0, -7, 3, -2, -2, 2, -2, 2, 2, -2, 2, -2, -2, MARK, MARK};
    EXPECT_EQ(std::vector<signed char>(strokes, strokes + square.size()), square);
}

TEST_F(CraftedFontTest, EndPairInTheHeaderDoesNotEndTheRecord)
{
    // Edges (64, 64): the header is data; the bar still follows.
    core.strokeBuffer[2 * (BAR - 1) + 2] = MARK;
    // Bytes 2 and 3 of a record are the left and right edges. Set to 64, they look like an end
    // pair, so a search for the end must begin after the header.
    core.strokeBuffer[2 * (BAR - 1) + 3] = MARK;
    core.plstr(0, HORIZONTAL, 100, 100, "AB");
    // Width 0, so both bars fall on the same place, 64 units left of the origin.
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(36, 100, 36, 110), Line(36, 100, 36, 110)}));
}

TEST_F(CraftedFontTest, RecordCutByTheBufferEndEndsAfterItsLastPoint)
{
    // The square's record starts at byte 46; 56 bytes keep its header and three points.
    core.strokeBufferLength = 56;
    signed char* strokes = nullptr;
    ASSERT_EQ(core.plcvec(G(1, 0), &strokes), 1);
    // Ten bytes remain from byte 46, which is the header and three points. The end pair is not in
    // the buffer; the fetch has to add it, or stroking would run on into old contents of
    // strokeVector.
    const std::vector<signed char> cut = {0, 0, -7, 3, -2, -2, 2, -2, 2, 2, MARK, MARK};
    EXPECT_EQ(std::vector<signed char>(strokes, strokes + cut.size()), cut);

    SetWindow();
    const double x = 30, y = 22.5;
    core.plpoin(1, &x, &y, 0);
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(198, 148, 202, 148), Line(202, 148, 202, 152)}));
}

TEST_F(CraftedFontTest, RecordWithoutEndPairIsTakenForOneHundredTwentyFivePairs)
{
    // Points code 3 at the long record, which no code names in the font as written.
    core.glyphIndex[G(1, 3) - 1] = LONG_RUN;
    SetWindow();
    const double x = 30, y = 22.5;
    // The strokes alternate between x = 200 and x = 201. Reading on to the record's real end would
    // give 128 points and 127 strokes.
    core.plpoin(1, &x, &y, 3);
    // Pairs 2..124 are points: 123 points, 122 strokes; pair 125 on is never read.
    EXPECT_EQ(core.calls.size(), 122u);
    EXPECT_EQ(core.Pen(), (PenPosition{200, 150}));
}

// ---- stroking strings ----

TEST_F(CraftedFontTest, StringsStrokeEachGlyphAtItsOriginAndScale)
{
    struct Row {
        const char* name;
        // Some literals are split after a hex escape, as in "\xc3\x81" "B". Written in one piece,
        // the B would be read as a further hex digit of the escape.
        const char* text;
        // In 10#u5#d0 the raised 5 starts at 20 units: 20 + 0.75 x 5 = 23.75 gives x 124, and its
        // top 16 + 7.5 = 23.5 gives y 124. It advances by 7.5. In the subscript row the top is at
        // -12 + 7.5 = -4.5, which rounds to -5 and gives 95, so offsets are rounded before the
        // reference point is added.
        std::vector<DeviceCall> calls;
    };
    // Reference point (100, 100); a bar glyph at origin x strokes x + 5 units, 10 units up.
    const Row rows[] = {
        {"one glyph", "A", {Line(105, 100, 105, 110)}},
        {"superscript at 0.75, 16 units up, then back",
         "10#u5#d0",
         {Line(105, 100, 105, 110), Line(115, 100, 115, 110), Line(124, 116, 124, 124), Line(133, 100, 133, 110)}},
        {"two levels up: 0.75 x 0.75", "#u#uA", {Line(103, 128, 103, 134)}},
        {"subscript 16 units down at its own scale",
         "H#d2#uO",
         {Line(105, 100, 105, 110), Line(114, 88, 114, 95), Line(123, 100, 123, 110)}},
        {"#b before any glyph moves by 0", "#bA", {Line(105, 100, 105, 110)}},
        {"backspace by the last width",
         "AB#bC",
         {Line(105, 100, 105, 110), Line(115, 100, 115, 110), Line(115, 100, 115, 110)}},
        {"a missing glyph does not advance", "AMB", {Line(105, 100, 105, 110), Line(115, 100, 115, 110)}},
        {"#( with no digits does not advance", "#(A", {Line(105, 100, 105, 110)}},
        {"a glyph number draws that glyph: 66 is A", "#(66)", {Line(105, 100, 105, 110)}},
        {"## draws one #", "##", {Line(110, 100, 110, 110)}},
        {"#x draws nothing", "#x", {}},
        {"overline 30 units above the line offset",
         "#+A#+B",
         {Line(105, 100, 105, 110), Line(100, 132, 110, 132), Line(115, 100, 115, 110)}},
        {"underline 5 units below it", "#-A", {Line(105, 100, 105, 110), Line(100, 97, 110, 97)}},
        {"pen up starts a new stroke", "X", {Line(102, 100, 108, 100), Line(105, 97, 105, 103)}},
        {"control byte 1 draws code 1", "\x01", {Line(102, 100, 108, 100), Line(105, 97, 105, 103)}},
        {"(64, 5) is a point", "Y", {Line(105, 100, 169, 105)}},
        {"an acute 3 units over the glyph, which keeps its advance",
         "\xc3\x81"
         "B",
         {Line(105, 100, 105, 110), Line(103, 113, 108, 118), Line(115, 100, 115, 110)}},
        {"a cedilla under the baseline",
         "\xc3\x87",
         {Line(105, 100, 105, 110), Line(105, 100, 105, 98), Line(105, 98, 107, 97), Line(107, 97, 105, 95),
          Line(105, 95, 103, 95)}},
    };
    // The row order of calls matters too: a glyph's own strokes come first, then its overline or
    // accent. A line spans the glyph's advance, and the second #+ switches it off again, so B has
    // none.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core.calls.clear();
        core.plstr(0, HORIZONTAL, 100, 100, row.text);
        EXPECT_EQ(core.calls, row.calls);
    }
}

TEST_F(CraftedFontTest, StringsAreSolidWhateverTheLineStyle)
{
    SetWindow();
    // A dash count set beforehand must neither break up the strokes nor be lost: drawing has to
    // ignore it and leave it in place afterwards.
    core.MutableState().dashCount = 3;
    core.plptex(30, 22.5, 1, 0, 0, "A");
    EXPECT_EQ(core.calls, std::vector<DeviceCall>{Line(205, 150, 205, 160)});
    EXPECT_EQ(core.State().dashCount, 3);

    core.calls.clear();
    const double x = 30, y = 22.5;
    core.plpoin(1, &x, &y, 0);
    // The square has four sides, so four calls mean that none of them was broken into dashes.
    EXPECT_EQ(core.calls.size(), 4u);
    EXPECT_EQ(core.State().dashCount, 3);
}

TEST_F(CraftedFontTest, LengthIsTheFinalOriginInMillimetres)
{
    struct Row {
        const char* name;
        const char* text;
        // The advance in grid units times 0.25 mm. For 10#u5#d0 that is 10 + 10 + 7.5 + 10 = 37.5
        // units or 9.375 mm; for A#b#b it is 10 - 10 - 10 = -10 units or -2.5 mm. Level changes
        // affect the result only through the smaller scale of what is drawn there.
        double length;
    };
    const Row rows[] = {
        {"empty", "", 0.0},
        {"one glyph", "A", 2.5},
        {"backspace", "AB#bC", 5.0},
        {"superscript", "10#u5#d0", 9.375},
        {"two levels", "#u#uA", 1.40625},
        {"subscript", "H#d2#uO", 6.875},
        {"the wide #", "#", 5.0},
        {"##", "##", 5.0},
        {"missing glyph", "AMB", 5.0},
        {"lines change nothing", "#+A#-B", 5.0},
        {"glyph number without a glyph", "#(9999)A", 2.5},
        {"backspaces can make it negative", "A#b#b", -2.5},
        {"an accent changes nothing",
         "\xc3\x81"
         "B",
         5.0},
        {"\u00df is two glyphs", "\xc3\x9f", 5.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(core.plstrl(row.text), row.length);
    }
}

// ---- text at a viewport side ----

TEST_F(CraftedFontTest, SideTextPicksTheFirstMatchingRule)
{
    struct Row {
        const char* side;
        double pos;
        double just;
        // Justification moves the start back by that fraction of the text's 10 pixels: "b" with
        // 0.5 starts at 200 - 5 = 195, so the bar is at 200. For "l" the text runs upward, so the
        // shift is in y and the bar points left, from 40 to 30.
        std::vector<DeviceCall> calls;
    };
    // Viewport 80..320 x 60..240 pixels; disp 2 puts the baseline 10 mm = 40 pixels out.
    const Row rows[] = {
        {"b", 0.5, 0, {Line(205, 20, 205, 30)}},
        {"B", 0.5, 0, {Line(205, 20, 205, 30)}},
        {"t", 0.5, 0, {Line(205, 280, 205, 290)}},
        {"lv", 0.5, 0, {Line(45, 150, 45, 160)}},
        {"LV", 0.5, 0, {Line(45, 150, 45, 160)}},
        {"rv", 0.5, 0, {Line(365, 150, 365, 160)}},
        {"RV", 0.5, 0, {Line(365, 150, 365, 160)}},
        {"l", 0.5, 0, {Line(40, 155, 30, 155)}},
        {"Lv", 0.5, 0, {Line(40, 155, 30, 155)}},
        {"lV", 0.5, 0, {Line(40, 155, 30, 155)}},
        {"r", 0.5, 0, {Line(360, 155, 350, 155)}},
        {"R", 0.5, 0, {Line(360, 155, 350, 155)}},
        {"bt", 0.5, 0, {Line(205, 20, 205, 30)}},
        {"tl", 0.5, 0, {Line(205, 280, 205, 290)}},
        {"lvb", 0.5, 0, {Line(205, 20, 205, 30)}},
        {"x", 0.5, 0, {}},
        {"", 0.5, 0, {}},
        // Position along the side and justification.
        {"b", 0.0, 0, {Line(85, 20, 85, 30)}},
        {"l", 1.0, 0, {Line(40, 245, 30, 245)}},
        {"b", 0.5, 0.5, {Line(200, 20, 200, 30)}},
        {"b", 0.5, 1.0, {Line(195, 20, 195, 30)}},
        {"b", 0.5, 0.15, {Line(203, 20, 203, 30)}}, // 198.5 is truncated, not rounded
        {"l", 0.5, 1.0, {Line(40, 145, 30, 145)}},
        {"lv", 0.5, 1.0, {Line(35, 150, 35, 160)}},
        {"rv", 0.5, 1.0, {Line(355, 150, 355, 160)}},
    };
    // The combined sides show the order of the rules: bottom is tried before top, and both before
    // left, so "lvb" is drawn below. "lv" and "LV" must match as a pair in one case; "Lv" falls
    // through to the plain left rule and is turned upright.
    SetViewport();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("side \"") + row.side + "\" pos " + std::to_string(row.pos) + " just " +
                     std::to_string(row.just));
        core.calls.clear();
        core.plmtex(row.side, 2.0, row.pos, row.just, "A");
        EXPECT_EQ(core.calls, row.calls);
    }
}

TEST_F(CraftedFontTest, SideTextClipsToTheSubpageAndRestoresTheClip)
{
    SetViewport();
    // Below the viewport, whose clip rectangle would hide it.
    core.plmtex("b", 2.0, 0.5, 0, "A");
    EXPECT_EQ(core.calls, std::vector<DeviceCall>{Line(205, 20, 205, 30)});

    struct Row {
        const char* name;
        const char* side;
        const char* text;
    };
    const Row rows[] = {{"drawn", "b", "A"}, {"unknown side", "x", "A"}, {"empty text", "t", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Matches neither the viewport's clip nor the subpage's, so it can only be found again if
        // plmtex saved and restored it. That must also hold when an unknown side or an empty text
        // leaves nothing to draw.
        core.plP_sclp(10, 390, 20, 280);
        core.plmtex(row.side, 2.0, 0.5, 0.5, row.text);
        int xmin, xmax, ymin, ymax;
        core.plP_gclp(&xmin, &xmax, &ymin, &ymax);
        EXPECT_EQ(xmin, 10);
        EXPECT_EQ(xmax, 390);
        EXPECT_EQ(ymin, 20);
        EXPECT_EQ(ymax, 280);
    }
}

TEST_F(CraftedFontTest, SideTextAndLabelsNeedAViewport)
{
    // The fixture stops after device set-up, at level 1, so both calls are one level short.
    const PLState before = core.State();
    AlertRecorder alerts;
    core.plmtex("b", 2.0, 0.5, 0.5, "A");
    EXPECT_TRUE(ShowedOnly(alerts, PLABORT, "plmtex: Please set up viewport first"));

    // Cleared because ShowedOnly expects a single alert. The second message names pllab, so pllab
    // has to check the level itself before it hands anything to plmtex.
    alerts.alerts.clear();
    core.pllab("x", "y", "title");
    EXPECT_TRUE(ShowedOnly(alerts, PLABORT, "pllab: Please set up viewport first"));

    EXPECT_TRUE(core.calls.empty());
    EXPECT_TRUE(SameState(before, core.State()));
}

TEST_F(CraftedFontTest, LabelsAreTitleThenXLabelThenUpwardYLabel)
{
    // Viewport 160..320 x 120..240 pixels: room for the labels on the device.
    core.plvpor(0.4, 0.8, 0.4, 0.8);
    core.pllab("AB", "ABC", "A");

    // A second core draws the same labels with three plmtex calls. Comparing the whole lists fixes
    // the order, the displacements 2.0, 3.2 and 5.0 and the centring of pllab at once.
    TextCore byHand;
    byHand.SetUpDevice(ROUND_DEVICE);
    byHand.LoadFont(font->path);
    byHand.MutableState().charHeight = CRAFTED_HEIGHT;
    byHand.plvpor(0.4, 0.8, 0.4, 0.8);
    byHand.plmtex("t", 2.0, 0.5, 0.5, "A");
    byHand.plmtex("b", 3.2, 0.5, 0.5, "AB");
    byHand.plmtex("l", 5.0, 0.5, 0.5, "ABC");

    // One stroke per bar glyph: 1 for the title, 2 for the x label and 3 for the y label.
    ASSERT_EQ(core.calls.size(), 6u);
    EXPECT_EQ(core.calls, byHand.calls);
    // The title is centred above the viewport, its baseline 10 mm out; the x label's
    // baseline is 16 mm below, the y label's 25 mm left.
    EXPECT_EQ(core.calls[0], Line(240, 280, 240, 290));
    // The x label is 20 pixels wide and centred on 240, so its first bar is at 240 - 10 + 5 = 235;
    // its baseline is 3.2 x 5 mm or 64 pixels below 120. The y label starts at 180 - 15 = 165,
    // which puts its first bar at y 170.
    EXPECT_EQ(core.calls[1], Line(235, 56, 235, 66));
    EXPECT_EQ(core.calls[3], Line(60, 170, 50, 170));
}

// ---- text at a world point ----

TEST_F(CraftedFontTest, WorldTextRunsAlongTheDirectionInMillimetres)
{
    struct Row {
        const char* name;
        double xmax; // window 0..xmax by 0..45; the point is the window's centre
        // The direction is given in world units and converted to mm before it is normalised. For 2
        // : 1 it is (0.894, 0.447), so the bar's foot, 5 units along, is at (4.47, 2.24) or (204,
        // 152). Its top, 10 units across, is at (0, 11.18) or (200, 161).
        double dx, dy, just;
        DeviceCall call;
    };
    const Row rows[] = {
        {"no direction: horizontal", 60, 0, 0, 0, Line(205, 150, 205, 160)},
        {"along x", 60, 1, 0, 0, Line(205, 150, 205, 160)},
        {"along mm y: upward", 60, 0, 1, 0, Line(200, 155, 190, 155)},
        {"backwards: upside down", 60, -1, 0, 0, Line(195, 150, 195, 140)},
        {"downward", 60, 0, -1, 0, Line(200, 145, 210, 145)},
        {"45 degrees", 60, 1, 1, 0, Line(204, 154, 196, 161)},
        {"2 : 1", 60, 2, 1, 0, Line(204, 152, 200, 161)},
        {"world (1, 1) at 0.5 mm per x unit is steep", 120, 1, 1, 0, Line(202, 154, 193, 159)},
        {"justified at its end", 60, 1, 0, 1.0, Line(195, 150, 195, 160)},
        {"justified at its end, upward", 60, 0, 1, 1.0, Line(200, 145, 190, 145)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The viewport and window are set again for each row because xmax changes the mm per x
        // unit. The point stays at (200, 150) since it is always the window's centre.
        SetWindow(row.xmax, 45);
        core.calls.clear();
        core.plptex(row.xmax / 2, 22.5, row.dx, row.dy, row.just, "A");
        EXPECT_EQ(core.calls, std::vector<DeviceCall>{row.call});
    }
}

TEST_F(CraftedFontTest, WorldTextIsClippedLikeTheData)
{
    SetWindow();
    // x = -10 lands on pixel 80 - 40 = 40 and the bar on 45, on the device but left of the
    // viewport. Side text may be drawn there; text at a world point may not.
    core.plptex(-10, 22.5, 1, 0, 0, "A"); // left of the viewport
    EXPECT_TRUE(core.calls.empty());
}

TEST_F(CraftedFontTest, WorldTextNeedsAWindow)
{
    // A viewport alone is not enough: without a window, world coordinates have no scale.
    SetViewport();
    AlertRecorder alerts;
    core.plptex(30, 22.5, 1, 0, 0, "A");
    EXPECT_TRUE(ShowedOnly(alerts, PLABORT, "plptex: Please set up window first"));
    EXPECT_TRUE(core.calls.empty());
}

// ---- markers ----

TEST_F(CraftedFontTest, MarkersStrokeTheGlyphCentredOnThePoint)
{
    struct Row {
        const char* name;
        int code;
        // Glyph coordinates are added to the point directly, without the shift by the left edge
        // that text uses, so corners at -2 and 2 give 198 and 202.
        std::vector<DeviceCall> calls;
    };
    const Row rows[] = {
        // The square's edges in pair 1 (-7, 3) are not used.
        {"square",
         0,
         {Line(198, 148, 202, 148), Line(202, 148, 202, 152), Line(202, 152, 198, 152), Line(198, 152, 198, 148)}},
        {"pen up", 1, {Line(197, 150, 203, 150), Line(200, 147, 200, 153)}},
        {"no glyph", 2, {}},
        {"dot", -1, {Line(200, 150, 200, 150)}},
    };
    SetWindow();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        core.calls.clear();
        // Moves the pen away first, so the position checked at the end must come from plpoin. The
        // pen has to end on the point even for code 2, which draws nothing.
        core.plP_movphy(0, 0);
        const double x = 30, y = 22.5;
        core.plpoin(1, &x, &y, row.code);
        EXPECT_EQ(core.calls, row.calls);
        EXPECT_EQ(core.Pen(), (PenPosition{200, 150}));
    }
}

TEST_F(CraftedFontTest, MarkersOneAtEachPoint)
{
    SetWindow();
    const double x[] = {30, 15, -10};
    const double y[] = {22.5, 22.5, 22.5};
    // World x = 15 is pixel 80 + 60 = 140. A dot is a line of zero length, so it is clipped or
    // kept as a whole.
    core.plpoin(3, x, y, -1);
    // The third dot lies left of the viewport and is clipped.
    EXPECT_EQ(core.calls, (std::vector<DeviceCall>{Line(200, 150, 200, 150), Line(140, 150, 140, 150)}));

    core.calls.clear();
    // Two points with the two-stroke glyph of code 1 give four calls; a count of 0 below must not
    // read the arrays into any drawing.
    core.plpoin(2, x, y, 1);
    EXPECT_EQ(core.calls.size(), 4u);

    core.calls.clear();
    core.plpoin(0, x, y, 1);
    EXPECT_TRUE(core.calls.empty());
}

TEST_F(CraftedFontTest, MarkersCheckLevelThenCode)
{
    // Code 500 is invalid as well, so the message shows which check comes first. The block ends
    // this recorder's life before the loops create their own.
    const double x = 30, y = 22.5;
    {
        SetViewport();
        AlertRecorder alerts;
        core.plpoin(1, &x, &y, 500);
        EXPECT_TRUE(ShowedOnly(alerts, PLABORT, "plpoin: Please set up window first"));
    }
    SetWindow();
    // 128 is refused although the font has 176 codes: markers are limited to -1..127, and the
    // Greek letters are out of their reach. The int limits guard against overflow in the range
    // check.
    for (int code : {-2, 128, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(code);
        AlertRecorder alerts;
        core.plpoin(1, &x, &y, code);
        EXPECT_TRUE(ShowedOnly(alerts, PLABORT, "plpoin: Invalid code"));
    }
    for (int code : {-1, 0, 127}) {
        SCOPED_TRACE(code);
        AlertRecorder alerts;
        core.plpoin(1, &x, &y, code);
        EXPECT_TRUE(ShowedNone(alerts));
    }
    // The refused calls add nothing, so the count is made up of the three accepted codes alone.
    EXPECT_EQ(core.calls.size(), 1u + 4u + 1u); // dot, square, the bar of code 127
}

// ---- without a usable font ----

TEST(PlotTextWithoutFont, NothingIsDrawnAndNothingFails)
{
    struct Row {
        const char* name;
        bool halfLoaded; // flag up, tables absent
    };
    // The second row raises the flag while the tables are still missing, so the text code has to
    // look at the tables and not rely on fontLoaded alone.
    for (const Row& row : {Row{"no font", false}, Row{"flag without tables", true}}) {
        SCOPED_TRACE(row.name);
        TextCore core;
        core.SetUpDevice(ROUND_DEVICE);
        if (row.halfLoaded)
            core.fontLoaded = 1;
        core.plvpor(0.2, 0.8, 0.2, 0.8);
        core.plwind(0, 60, 0, 45);
        AlertRecorder alerts;

        // Decoding works without a font: characters and Greek letters become 0, while the level
        // change and the explicit number 5 do not depend on the lookup and stay.
        EXPECT_EQ(core.Decode("AB#u#ga#(5)"), (std::vector<short>{0, 0, -1, 0, 5}));
        EXPECT_EQ(core.plstrl("AB#ga"), 0.0);
        signed char* strokes = nullptr;
        EXPECT_EQ(core.plcvec(1, &strokes), 0);
        core.pllab("Atomic number Z", "Density", "Title");
        core.plmtex("b", 1.5, 0.5, 0.5, "10#u5");
        core.plptex(30, 22.5, 1, 1, 0.5, "Hg");
        const double x = 30, y = 22.5;
        core.plpoin(1, &x, &y, 0);
        core.plhrsh(1, 200, 150);

        EXPECT_TRUE(ShowedNone(alerts));
        EXPECT_TRUE(core.calls.empty());
        // Even with nothing to stroke, the marker calls leave the pen on the point.
        EXPECT_EQ(core.Pen(), (PenPosition{200, 150}));
    }
}

TEST(PlotTextWithoutFont, CodesBeyondTheFontsRowHaveNoGlyph)
{
    FontFile file("orvanel-three-codes", ThreeCodeFontBytes());
    TextCore core;
    core.SetUpDevice(ROUND_DEVICE);
    core.LoadFont(file.path);
    ASSERT_EQ(core.fontLoaded, 1);
    ASSERT_EQ(core.charsPerFont, 3);

    // The length 2 keeps just the bytes 2 and 1. Code 2 is glyph 2, and code 1 has the lookup
    // entry 0.
    EXPECT_EQ(core.Decode(std::string("\x02\x01\x00", 2).c_str()), (std::vector<short>{2, 0}));
    // 'A' is code 65, alpha 152 and #g1 127, all beyond the three codes of the row. Each must give
    // 0 instead of reading past the lookup table.
    EXPECT_EQ(core.Decode("A#ga#g1"), (std::vector<short>{0, 0, 0}));

    core.plvpor(0.2, 0.8, 0.2, 0.8);
    core.plwind(0, 60, 0, 45);
    const double x = 30, y = 22.5;
    core.plpoin(1, &x, &y, 2);
    EXPECT_EQ(core.calls.size(), 1u);
    core.calls.clear();
    // Code 5 lies within 0..127 and passes the range check, so it is the lookup that has to find
    // no glyph for it.
    core.plpoin(1, &x, &y, 5);
    EXPECT_TRUE(core.calls.empty());
}

// ---- the generated standard font ----

TEST(PlotTextStandardFont, LabelsOfTheGraphStayOnTheDevice)
{
    TextCore core;
    core.SetUpDevice(BITMAP_VIEW_DEVICE);
    core.plfntld(0);
    ASSERT_EQ(core.fontLoaded, 1) << "build target fonts";
    // The standard viewport is enough for labels; no window is needed.
    core.plvsta();
    AlertRecorder alerts;

    core.pllab("Atomic number Z", "Density (g cm#u-3#d)", "Discovery #ga#gb#gg");

    EXPECT_TRUE(ShowedNone(alerts));
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(core.calls.empty());
    for (const auto& [a, b] : Segments(core.calls)) {
        for (const DevicePoint& p : {a, b}) {
            // The limits are inclusive because the device's width and height are themselves valid
            // coordinates, as in the round trip through ndc.
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, BITMAP_VIEW_DEVICE.width);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, BITMAP_VIEW_DEVICE.height);
        }
    }
    // Every Greek letter and the marker codes have glyphs.
    signed char* strokes = nullptr;
    // The first 176 lookup entries are font 1's row; the 48 Greek letters take codes 128 to 175.
    for (int code = 0; code < 176; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(core.plcvec(core.fontLookup[code], &strokes), 1);
    }
    EXPECT_GT(core.plstrl("Atomic number Z"), 0.0);
}

// ---- string search ----

TEST(PlotTextSearch, CharacterAndSubstringPositions)
{
    struct PosRow {
        const char* str;
        int chr;
        int index;
    };
    const PosRow positions[] = {
        {"nris", 'n', 0},
        {"nris", 's', 3},
        {"nris", 'x', -1},
        {"nris", 'N', -1},
        {"", 'a', -1},
        // The terminator belongs to the string: a font or Greek escape at the end of a
        // string reads it as the letter.
        {"nris", '\0', 4},
    };
    for (const PosRow& row : positions) {
        SCOPED_TRACE(std::string(row.str) + " / " + char(row.chr));
        EXPECT_EQ(TextCore::plP_strpos(row.str, row.chr), row.index);
    }

    struct IndexRow {
        const char* str;
        const char* sub;
        int index;
    };
    // The comparison is exact in case, which is what makes "lV" and "Lv" miss both side rules. An
    // empty search string is found at 0 in a non-empty string but not in an empty one.
    const IndexRow indexes[] = {
        {"lv", "lv", 0}, {"xlv", "lv", 1}, {"lV", "lv", -1}, {"Lv", "LV", -1},
        {"abc", "", 0},  {"", "", -1},     {"", "a", -1},    {"ab", "abc", -1},
    };
    for (const IndexRow& row : indexes) {
        SCOPED_TRACE(std::string(row.str) + " / " + row.sub);
        EXPECT_EQ(TextCore::plP_stindex(row.str, row.sub), row.index);
    }

    struct SearchRow {
        const char* str;
        int chr;
        int found;
    };
    // Case is ignored on one side only: letters of the string are lowered before the comparison,
    // the searched character is not, so callers must pass it in lower case. The byte 0xe9 is
    // negative where char is signed and must be handled as an unsigned value.
    const SearchRow searches[] = {
        {"bcnst", 'b', 1}, {"BCNST", 'b', 1}, {"bcnst", 'x', 0}, {"bcnst", 'B', 0}, {"", 'b', 0}, {"\xe9", 'b', 0},
    };
    for (const SearchRow& row : searches) {
        SCOPED_TRACE(std::string(row.str) + " / " + char(row.chr));
        EXPECT_EQ(TextCore::plP_stsearch(row.str, row.chr), row.found);
    }
}
