// Stroke-font text and point markers: decoding strings with their escapes, fetching and
// stroking glyphs, placing text at a viewport side or a world point, and drawing markers.
//
// Contents
//   plgesc         the escape character, '#' unless set otherwise
//   pldeco         decode a string into glyph numbers and level, backspace and line controls;
//                  a UTF-8 letter the fonts lack becomes its base letter and an accent
//   plcvec         fetch one glyph record into the stroke vector
//   plchar         stroke one glyph through a direction matrix and advance the origin
//   plstr          stroke a string with its superscripts, subscripts and lines
//   plstrl         the length of a string in mm, as plstr would draw it
//   plmtex         write relative to a side of the viewport, clipped to the subpage
//   plptex         write at a world point in a world direction
//   pllab          write the x label, the y label and the title
//   plpoin         draw a marker at each of n world points
//   plhrsh         stroke one marker glyph centred on a physical point
//   plP_strpos     index of a character in a string
//   plP_stindex    index of a substring in a string
//   plP_stsearch   whether a string holds a letter in either case
//
// Accents are drawn over the glyph before them from strokes of their own (AccentStrokes),
// placed by that glyph's extent, so "é" is "e" with an acute whatever the font.
//
// Everything here works on the core's fixed buffers (symbolBuffer, strokeVector) and
// allocates nothing. A font table is never indexed without a bounds check: with no font
// loaded, every string and marker decodes to glyphs that do not exist and draws nothing.

#include "BPLCore.h"
#include "Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <utility>

namespace {

// ---- symbols ----

// Controls of the decoded symbol list; positive symbols are glyph numbers, 0 is no glyph.
constexpr short SYMBOL_UP = -1;        // up one level (superscript)
constexpr short SYMBOL_DOWN = -2;      // down one level (subscript)
constexpr short SYMBOL_BACKSPACE = -3; // back by the width of the last glyph drawn
constexpr short SYMBOL_OVERLINE = -4;  // overline on / off
constexpr short SYMBOL_UNDERLINE = -5; // underline on / off
constexpr short SYMBOL_NONE = 0;
// An accent over the glyph before it: SYMBOL_ACCENT - accent (Accent below, from 1).
constexpr short SYMBOL_ACCENT = -16;

// A byte read as a signed char outside 0-175 (so every byte 128-255) is written as a space.
constexpr int HIGHEST_TEXT_CODE = 175;
constexpr int SPACE_CODE = 32;
// Greek letter k of greekLetters is code 128 + k; a letter not in the list gives 127.
constexpr int GREEK_BASE_CODE = 128;
// The largest glyph number an escape "#(...)" can name: glyph numbers are int16 values.
constexpr int LARGEST_GLYPH_NUMBER = std::numeric_limits<int16_t>::max();

// ---- glyph records ----

constexpr int MAX_RECORD_PAIRS = BPLCore::STROKE_VECTOR_SIZE / 2; // 125
constexpr int HEADER_PAIRS = 2;                                   // vertical reference, then left and right edge
constexpr signed char MARK = 64;                                  // (64, 0) lifts the pen, (64, 64) ends the glyph

// ---- letters the fonts lack ----

enum class Accent : short { None, Acute, Grave, Circumflex, Diaeresis, Ring, Tilde, Cedilla, Count };

// A letter drawn as base letters (one or two) with an accent over the last of them; a
// superscript base is drawn one level up.
struct Composition {
    const char* base = nullptr;
    Accent accent = Accent::None;
    bool superscript = false;
};

// U+00C0 to U+00FF in order.
constexpr Composition LATIN1_LETTERS[64] = {
    {"A", Accent::Grave},
    {"A", Accent::Acute},
    {"A", Accent::Circumflex},
    {"A", Accent::Tilde},
    {"A", Accent::Diaeresis},
    {"A", Accent::Ring},
    {"AE"},
    {"C", Accent::Cedilla},
    {"E", Accent::Grave},
    {"E", Accent::Acute},
    {"E", Accent::Circumflex},
    {"E", Accent::Diaeresis},
    {"I", Accent::Grave},
    {"I", Accent::Acute},
    {"I", Accent::Circumflex},
    {"I", Accent::Diaeresis},
    {"D"},
    {"N", Accent::Tilde},
    {"O", Accent::Grave},
    {"O", Accent::Acute},
    {"O", Accent::Circumflex},
    {"O", Accent::Tilde},
    {"O", Accent::Diaeresis},
    {"x"},
    {"O"},
    {"U", Accent::Grave},
    {"U", Accent::Acute},
    {"U", Accent::Circumflex},
    {"U", Accent::Diaeresis},
    {"Y", Accent::Acute},
    {"P"},
    {"ss"},
    {"a", Accent::Grave},
    {"a", Accent::Acute},
    {"a", Accent::Circumflex},
    {"a", Accent::Tilde},
    {"a", Accent::Diaeresis},
    {"a", Accent::Ring},
    {"ae"},
    {"c", Accent::Cedilla},
    {"e", Accent::Grave},
    {"e", Accent::Acute},
    {"e", Accent::Circumflex},
    {"e", Accent::Diaeresis},
    {"i", Accent::Grave},
    {"i", Accent::Acute},
    {"i", Accent::Circumflex},
    {"i", Accent::Diaeresis},
    {"d"},
    {"n", Accent::Tilde},
    {"o", Accent::Grave},
    {"o", Accent::Acute},
    {"o", Accent::Circumflex},
    {"o", Accent::Tilde},
    {"o", Accent::Diaeresis},
    {":"},
    {"o"},
    {"u", Accent::Grave},
    {"u", Accent::Acute},
    {"u", Accent::Circumflex},
    {"u", Accent::Diaeresis},
    {"y", Accent::Acute},
    {"p"},
    {"y", Accent::Diaeresis},
};

// The other characters the program's texts use, drawn with the fonts' own glyphs.
struct Replacement {
    uint32_t codePoint;
    Composition composition;
};
constexpr Replacement REPLACEMENTS[] = {
    {0x00A0, {" "}},
    {0x00AB, {"<<"}},
    {0x00B0, {"o", Accent::None, true}},
    {0x00B2, {"2", Accent::None, true}},
    {0x00B3, {"3", Accent::None, true}},
    {0x00B7, {"."}},
    {0x00B9, {"1", Accent::None, true}},
    {0x00BB, {">>"}},
    {0x0152, {"OE"}},
    {0x0153, {"oe"}},
    {0x0178, {"Y", Accent::Diaeresis}},
    {0x2013, {"-"}},
    {0x2014, {"-"}},
    {0x2018, {"'"}},
    {0x2019, {"'"}},
    {0x201C, {"\""}},
    {0x201D, {"\""}},
    {0x201E, {"\""}},
    {0x2026, {"..."}},
    {0x202F, {" "}},
    {0x2212, {"-"}},
};
constexpr Composition UNKNOWN_CHARACTER = {"?"};

// The Greek capitals U+0391 to U+03A9 as the letters of "#g" name them ('\0': none).
constexpr char GREEK_CAPITALS[] = "ABGDEZYHIKLMNCOPR\0STUFXQW";
constexpr uint32_t GREEK_CAPITAL_ALPHA = 0x0391;
constexpr uint32_t GREEK_SMALL_ALPHA = 0x03B1;
constexpr uint32_t GREEK_LETTER_COUNT = sizeof GREEK_CAPITALS - 1;

// How a code point above ASCII is drawn; a Greek letter gives its "#g" letter in greek.
Composition ComposeCharacter(uint32_t codePoint, char* greek)
{
    *greek = '\0';
    if (codePoint >= 0xC0 && codePoint <= 0xFF)
        return LATIN1_LETTERS[codePoint - 0xC0];
    for (const Replacement& replacement : REPLACEMENTS) {
        if (replacement.codePoint == codePoint)
            return replacement.composition;
    }
    for (const uint32_t alpha : {GREEK_CAPITAL_ALPHA, GREEK_SMALL_ALPHA}) {
        if (codePoint >= alpha && codePoint < alpha + GREEK_LETTER_COUNT && GREEK_CAPITALS[codePoint - alpha] != '\0') {
            const char capital = GREEK_CAPITALS[codePoint - alpha];
            *greek = alpha == GREEK_CAPITAL_ALPHA ? capital : char(std::tolower(static_cast<unsigned char>(capital)));
            return {};
        }
    }
    return UNKNOWN_CHARACTER;
}

// The horizontal extent and the top and bottom of a glyph record's points, grid units.
struct GlyphBox {
    int reference = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// An accent's strokes as a glyph record with the box's header, centred over (or, for the
// cedilla, under) the box: pairs written into record, which holds at least ACCENT_RECORD_BYTES.
constexpr int ACCENT_GAP = 3;           // grid units between a glyph's top and its accent
constexpr int ACCENT_RECORD_BYTES = 40; // header, at most 16 points and pen-ups, end
void AccentStrokes(Accent accent, const GlyphBox& box, signed char* record)
{
    struct Point {
        int x, y;
    };
    constexpr Point PEN_UP = {MARK, 0};
    const auto clamp = [](int v) { return static_cast<signed char>(std::clamp(v, -63, 63)); };
    int i = 0;
    const auto write = [&](std::initializer_list<Point> points) {
        for (const Point& point : points) {
            const bool penUp = point.x == PEN_UP.x && point.y == PEN_UP.y;
            record[i++] = penUp ? MARK : clamp(point.x);
            record[i++] = penUp ? 0 : clamp(point.y);
        }
    };
    record[i++] = clamp(box.reference);
    record[i++] = 0;
    record[i++] = clamp(box.left);
    record[i++] = clamp(box.right);

    const int cx = (box.left + box.right) / 2;
    const int y = box.top + ACCENT_GAP;
    const int low = std::min(box.bottom, 0);
    switch (accent) {
    case Accent::Acute:
        write({{cx - 2, y}, {cx + 3, y + 5}});
        break;
    case Accent::Grave:
        write({{cx - 3, y + 5}, {cx + 2, y}});
        break;
    case Accent::Circumflex:
        write({{cx - 4, y}, {cx, y + 4}, {cx + 4, y}});
        break;
    case Accent::Diaeresis:
        write({{cx - 4, y},
               {cx - 4, y + 2},
               {cx - 2, y + 2},
               {cx - 2, y},
               {cx - 4, y},
               PEN_UP,
               {cx + 2, y},
               {cx + 2, y + 2},
               {cx + 4, y + 2},
               {cx + 4, y},
               {cx + 2, y}});
        break;
    case Accent::Ring:
        write({{cx - 1, y},
               {cx - 2, y + 1},
               {cx - 2, y + 3},
               {cx - 1, y + 4},
               {cx + 1, y + 4},
               {cx + 2, y + 3},
               {cx + 2, y + 1},
               {cx + 1, y},
               {cx - 1, y}});
        break;
    case Accent::Tilde:
        write({{cx - 4, y + 1}, {cx - 2, y + 3}, {cx + 2, y + 1}, {cx + 4, y + 3}});
        break;
    case Accent::Cedilla:
        write({{cx, low}, {cx, low - 2}, {cx + 2, low - 3}, {cx, low - 5}, {cx - 2, low - 5}});
        break;
    case Accent::None:
    case Accent::Count:
        break;
    }
    record[i++] = MARK;
    record[i++] = MARK;
}

// ---- sizes ----

constexpr double GRID_UNIT = 0.05;       // one glyph grid unit per character height
constexpr double LEVEL_SCALE = 0.75;     // text scale per superscript or subscript level
constexpr double LEVEL_SHIFT = 16.0;     // baseline step between levels, grid units
constexpr double OVERLINE_HEIGHT = 30.0; // grid units above the glyph's line offset
constexpr double UNDERLINE_DEPTH = 5.0;  // grid units below it

// Direction matrices (m0, m1, m2, m3): horizontal text and text that reads upward.
constexpr double HORIZONTAL[4] = {1.0, 0.0, 0.0, 1.0};
constexpr double UPWARD[4] = {0.0, -1.0, 1.0, 0.0};

// Placement of the standard labels, in character heights out from the viewport's edges.
constexpr double TITLE_DISPLACEMENT = 2.0;
constexpr double XLABEL_DISPLACEMENT = 3.2;
constexpr double YLABEL_DISPLACEMENT = 5.0;

// The text scale at a superscript (positive) or subscript (negative) level.
double LevelScale(double base, int level) { return base * std::pow(LEVEL_SCALE, std::abs(level)); }

// a + b, held to the int32 range; physical points far off the device stay representable.
int32_t AddClamped(int32_t a, int32_t b)
{
    const int64_t sum = int64_t(a) + int64_t(b);
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(sum);
}

// v truncated toward zero, held to the int32 range; NaN gives 0.
int32_t TruncateClamped(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (v >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

// The glyph number of code in font (from 1) of a lookup table of fontCount rows of
// charsPerFont codes; 0 for a code or font outside the table or an entry that names no glyph.
short LookupGlyph(const int16_t* lookup, int fontCount, int charsPerFont, int font, int code)
{
    if (lookup == nullptr || font < 1 || font > fontCount || code < 0 || code >= charsPerFont)
        return SYMBOL_NONE;
    const int16_t glyph = lookup[(font - 1) * charsPerFont + code];
    return glyph > 0 ? glyph : SYMBOL_NONE;
}

// Whether pair i of a stroke vector ends the glyph or lifts the pen.
bool IsEndPair(const signed char* strokes, int i) { return strokes[2 * i] == MARK && strokes[2 * i + 1] == MARK; }

bool IsPenUpPair(const signed char* strokes, int i) { return strokes[2 * i] == MARK && strokes[2 * i + 1] == 0; }

// Walks a glyph record's points from pair 2 to its end pair or the last pair taken:
// place(cx, cy) gives a point's physical position; the first point after a pen-up is a
// move, every other a draw, both handed to stroke(x, y, move).
template <class Place, class Stroke>
void WalkStrokes(const signed char* strokes, Place place, Stroke stroke)
{
    bool penUp = true;
    for (int i = HEADER_PAIRS; i < MAX_RECORD_PAIRS; ++i) {
        if (IsEndPair(strokes, i))
            break;
        if (IsPenUpPair(strokes, i)) {
            penUp = true;
            continue;
        }
        const auto [px, py] = place(strokes[2 * i], strokes[2 * i + 1]);
        stroke(px, py, penUp);
        penUp = false;
    }
}

// Saves the plot state's line style and makes it solid while it lives: text and markers are
// always drawn with solid lines.
class SolidLineScope {
public:
    explicit SolidLineScope(int32_t& field) : dashCount(field), saved(field) { field = 0; }
    ~SolidLineScope() { dashCount = saved; }
    SolidLineScope(const SolidLineScope&) = delete;
    SolidLineScope& operator=(const SolidLineScope&) = delete;

private:
    int32_t& dashCount;
    int32_t saved;
};

} // namespace

// ---- decoding ----

// plgesc: the escape character of text strings, first set to '#' if it is still unset.
void BPLCore::plgesc(char* esc)
{
    if (plsc->escapeChar == '\0')
        plsc->escapeChar = '#';
    *esc = plsc->escapeChar;
}

// pldeco: decode text into at most 300 symbols in symbolBuffer: glyph numbers from the
// lookup table of the current font (changed by "#f" to the end of the string), "#(n)" glyph
// numbers, and the controls of "#u", "#d", "#b", "#+" and "#-".
//
// Every lookup is bounded by the loaded table: a code outside the font's row, a font outside
// the set or no font at all gives symbol 0, which draws nothing. So does a "#(" number
// outside 1..32767: it never wraps into a negative symbol that would act as a control.
void BPLCore::pldeco(short** symbols, int* count, const char* text)
{
    int font = currentFont;
    if (font < 1 || font > fontCount)
        font = 1;
    int n = 0;
    *symbols = symbolBuffer;
    *count = 0;
    char esc;
    plgesc(&esc);
    if (text == nullptr)
        return;

    // The glyph number of a code in the current font, or 0 when the table has none there.
    const int16_t* table = fontLoaded != 0 ? fontLookup : nullptr;
    auto lookup = [&](int code) { return LookupGlyph(table, fontCount, charsPerFont, font, code); };

    // A letter the fonts lack: its base letters, and its accent or level change, as far as
    // the buffer holds them.
    auto compose = [&](const Composition& letter, char greek) {
        auto put = [&](short symbol) {
            if (n < SYMBOL_BUFFER_SIZE)
                symbolBuffer[n++] = symbol;
        };
        if (greek != '\0') {
            put(lookup(GREEK_BASE_CODE + plP_strpos(greekLetters, greek)));
            return;
        }
        if (letter.superscript)
            put(SYMBOL_UP);
        for (const char* b = letter.base; *b != '\0'; ++b)
            put(lookup(static_cast<unsigned char>(*b)));
        if (letter.superscript)
            put(SYMBOL_DOWN);
        if (letter.accent != Accent::None)
            put(short(SYMBOL_ACCENT - short(letter.accent)));
    };

    const size_t length = std::strlen(text);
    for (size_t j = 0; j < length && n < SYMBOL_BUFFER_SIZE; ++j) {
        int c = static_cast<signed char>(text[j]);
        uint32_t codePoint = 0;
        if (c < 0) {
            if (const int bytes = DecodeUtf8(text + j, length - j, &codePoint)) {
                char greek = '\0';
                const Composition letter = ComposeCharacter(codePoint, &greek);
                compose(letter, greek);
                j += size_t(bytes - 1);
                continue;
            }
        }
        if (c < 0 || c > HIGHEST_TEXT_CODE)
            c = SPACE_CODE;
        if (c != esc || j + 1 >= length) {
            symbolBuffer[n++] = lookup(c);
            continue;
        }

        const char t = text[++j];
        if (t == esc) {
            symbolBuffer[n++] = lookup(c);
        } else if (t == 'u' || t == 'U') {
            symbolBuffer[n++] = SYMBOL_UP;
        } else if (t == 'd' || t == 'D') {
            symbolBuffer[n++] = SYMBOL_DOWN;
        } else if (t == 'b' || t == 'B') {
            symbolBuffer[n++] = SYMBOL_BACKSPACE;
        } else if (t == '+') {
            symbolBuffer[n++] = SYMBOL_OVERLINE;
        } else if (t == '-') {
            symbolBuffer[n++] = SYMBOL_UNDERLINE;
        } else if (t == '(') {
            // The number is held just above the largest glyph number, so that a long run
            // of digits cannot overflow.
            int number = 0;
            while (text[j + 1] >= '0' && text[j + 1] <= '9') {
                number = number * 10 + (text[++j] - '0');
                if (number > LARGEST_GLYPH_NUMBER)
                    number = LARGEST_GLYPH_NUMBER + 1;
            }
            symbolBuffer[n++] = number <= LARGEST_GLYPH_NUMBER ? short(number) : SYMBOL_NONE;
            if (text[j + 1] == ')')
                ++j;
        } else if (t == 'f' || t == 'F') {
            // At the end of the string the letter read is the terminator: font 1.
            const char letter = char(std::tolower(static_cast<unsigned char>(text[++j])));
            font = plP_strpos(fontLetters, letter) + 1;
            if (font < 1 || font > fontCount)
                font = 1;
        } else if (t == 'g' || t == 'G') {
            // At the end of the string the letter read is the terminator, found at the end of
            // greekLetters: code 176, which is past the codes of a standard font row.
            const int position = plP_strpos(greekLetters, text[++j]);
            symbolBuffer[n++] = lookup(GREEK_BASE_CODE + position);
        }
        // Any other letter after the escape: both bytes make nothing.
    }
    *count = n;
}

// ---- glyphs ----

// plcvec: copy the record of glyph number glyph into strokeVector and hand it out; 0 when the
// glyph does not exist. A record is taken up to its end pair, its 125th pair or the end of
// the stroke buffer; one cut short by the buffer gets an end pair after its last point. A
// record whose header does not lie inside the buffer counts as missing.
int BPLCore::plcvec(int glyph, signed char** strokes)
{
    if (fontLoaded == 0 || glyphIndex == nullptr || strokeBuffer == nullptr)
        return 0;
    if (glyph < 1 || glyph > glyphIndexLength)
        return 0;
    const int position = glyphIndex[glyph - 1];
    if (position <= 0)
        return 0;
    const int64_t first = 2 * (int64_t(position) - 1); // first byte of the record
    if (first + 2 * HEADER_PAIRS > strokeBufferLength)
        return 0;

    // The header pairs are copied as they are; the end pair is looked for among the points.
    int pairs = 0;
    bool ended = false;
    while (pairs < MAX_RECORD_PAIRS && first + 2 * pairs + 2 <= strokeBufferLength) {
        strokeVector[2 * pairs] = strokeBuffer[first + 2 * pairs];
        strokeVector[2 * pairs + 1] = strokeBuffer[first + 2 * pairs + 1];
        ++pairs;
        if (pairs > HEADER_PAIRS && IsEndPair(strokeVector, pairs - 1)) {
            ended = true;
            break;
        }
    }
    if (!ended && pairs < MAX_RECORD_PAIRS) {
        strokeVector[2 * pairs] = MARK;
        strokeVector[2 * pairs + 1] = MARK;
    }
    *strokes = strokeVector;
    return 1;
}

// plchar: stroke one glyph at reference point (refx, refy) with origin (xorg, yorg) mm
// along and across the baseline, scale mm per grid unit, through the direction matrix xform;
// add the overline and underline when on, advance the origin by the glyph's width and give
// that width in grid units. Pairs are read up to the end pair or the 125th pair.
void BPLCore::plchar(signed char* strokes, const double* xform, int base, int overline, int underline, int refx,
                     int refy, double scale, double xpmm, double ypmm, double* xorg, double* yorg, double* width)
{
    const int verticalRef = strokes[0];
    const int left = strokes[2];
    const int right = strokes[3];
    const double w = right - left;
    *width = w;
    const double yBase = base == 0 ? 0.0 : verticalRef;
    const double lineOffset = base == 0 ? verticalRef : 0.0;

    // The physical point of a glyph point at (x, y) mm along and across the baseline.
    auto placeX = [&](double x, double y) {
        return AddClamped(refx, plP_nearest(xpmm * (xform[0] * x + xform[1] * y)));
    };
    auto placeY = [&](double x, double y) {
        return AddClamped(refy, plP_nearest(ypmm * (xform[2] * x + xform[3] * y)));
    };

    auto pen = [this](int px, int py, bool move) { move ? plP_movphy(px, py) : plP_draphy(px, py); };
    WalkStrokes(
        strokes,
        [&](int cx, int cy) {
            const double x = *xorg + (cx - left) * scale;
            const double y = *yorg + (cy - yBase) * scale;
            return std::pair{placeX(x, y), placeY(x, y)};
        },
        pen);

    auto rule = [&](double y) {
        const double x1 = *xorg;
        const double x2 = *xorg + w * scale;
        plP_movphy(placeX(x1, y), placeY(x1, y));
        plP_draphy(placeX(x2, y), placeY(x2, y));
    };
    if (overline != 0)
        rule(*yorg + (OVERLINE_HEIGHT + lineOffset) * scale);
    if (underline != 0)
        rule(*yorg + (lineOffset - UNDERLINE_DEPTH) * scale);

    *xorg += w * scale;
}

// ---- strings ----

// plstr: stroke text at reference point (refx, refy) through the direction matrix xform, in
// solid lines, at the current character height.
void BPLCore::plstr(int base, const double* xform, int refx, int refy, const char* text)
{
    double defaultHeight, height;
    plgchr(&defaultHeight, &height);
    const double baseScale = GRID_UNIT * height;
    double scale = baseScale;
    if (text != nullptr && *text != '\0')
        device_text(refx, refy, xform[0], xform[2], height, text);

    SolidLineScope solid(plsc->dashCount);
    short* symbols;
    int count;
    pldeco(&symbols, &count, text);

    double xorg = 0.0, yorg = 0.0, width = 0.0;
    int level = 0;
    int overline = 0, underline = 0;
    // The glyph drawn last, where an accent goes.
    bool glyphDrawn = false;
    GlyphBox lastBox;
    double lastX = 0.0, lastY = 0.0, lastScale = scale;
    for (int i = 0; i < count; ++i) {
        const short symbol = symbols[i];
        if (symbol <= SYMBOL_ACCENT - 1 && symbol > SYMBOL_ACCENT - short(Accent::Count)) {
            if (!glyphDrawn)
                continue;
            signed char accent[ACCENT_RECORD_BYTES];
            AccentStrokes(Accent(SYMBOL_ACCENT - symbol), lastBox, accent);
            double x = lastX, y = lastY, ignored = 0.0;
            plchar(accent, xform, base, 0, 0, refx, refy, lastScale, plsc->pixelsPerMmX, plsc->pixelsPerMmY, &x, &y,
                   &ignored);
        } else if (symbol == SYMBOL_UP) {
            yorg += LEVEL_SHIFT * scale;
            ++level;
            scale = LevelScale(baseScale, level);
        } else if (symbol == SYMBOL_DOWN) {
            --level;
            scale = LevelScale(baseScale, level);
            yorg -= LEVEL_SHIFT * scale;
        } else if (symbol == SYMBOL_BACKSPACE) {
            xorg -= width * scale;
        } else if (symbol == SYMBOL_OVERLINE) {
            overline = !overline;
        } else if (symbol == SYMBOL_UNDERLINE) {
            underline = !underline;
        } else {
            signed char* strokes;
            if (plcvec(symbol, &strokes) != 0) {
                lastBox = {strokes[0], strokes[2], strokes[3], 0, 0};
                bool first = true;
                WalkStrokes(
                    strokes,
                    [](int cx, int cy) {
                        return std::pair{cx, cy};
                    },
                    [&](int, int cy, bool) {
                        lastBox.top = first ? cy : std::max(lastBox.top, cy);
                        lastBox.bottom = first ? cy : std::min(lastBox.bottom, cy);
                        first = false;
                    });
                glyphDrawn = true;
                lastX = xorg;
                lastY = yorg;
                lastScale = scale;
                plchar(strokes, xform, base, overline, underline, refx, refy, scale, plsc->pixelsPerMmX,
                       plsc->pixelsPerMmY, &xorg, &yorg, &width);
            }
        }
    }
}

// plstrl: the length of text in mm at the current character height: the x origin after the
// last symbol, so backspaces count against it. 0 with no font loaded.
double BPLCore::plstrl(const char* text)
{
    double defaultHeight, height;
    plgchr(&defaultHeight, &height);
    const double baseScale = GRID_UNIT * height;
    double scale = baseScale;

    short* symbols;
    int count;
    pldeco(&symbols, &count, text);

    double xorg = 0.0, width = 0.0;
    int level = 0;
    for (int i = 0; i < count; ++i) {
        const short symbol = symbols[i];
        if (symbol == SYMBOL_UP) {
            ++level;
            scale = LevelScale(baseScale, level);
        } else if (symbol == SYMBOL_DOWN) {
            --level;
            scale = LevelScale(baseScale, level);
        } else if (symbol == SYMBOL_BACKSPACE) {
            xorg -= width * scale;
        } else if (symbol == SYMBOL_OVERLINE || symbol == SYMBOL_UNDERLINE || symbol <= SYMBOL_ACCENT) {
            // Lines and accents change no length.
        } else {
            signed char* strokes;
            if (plcvec(symbol, &strokes) != 0) {
                width = strokes[3] - strokes[2];
                xorg += width * scale;
            }
        }
    }
    return xorg;
}

// ---- placing text ----

// plmtex: write text disp character heights out from a side of the viewport ("b", "t", "l",
// "r"; "lv" and "rv" horizontal beside the left and right edges), pos along that side and
// justified by just (0 start, 0.5 centre, 1 end). Clips to the subpage, not the viewport.
void BPLCore::plmtex(const char* side, double disp, double pos, double just, const char* text)
{
    if (plsc->initLevel <= 1) {
        plabort("plmtex: Please set up viewport first");
        return;
    }

    int clipXMin, clipXMax, clipYMin, clipYMax;
    plP_gclp(&clipXMin, &clipXMax, &clipYMin, &clipYMax);
    plP_sclp(plsc->subpagePhysXMin, plsc->subpagePhysXMax, plsc->subpagePhysYMin, plsc->subpagePhysYMax);

    double defaultHeight, height;
    plgchr(&defaultHeight, &height);
    const double shift = just == 0.0 ? 0.0 : just * plstrl(text);
    const double out = disp * height; // mm out from the edge

    const PLState& s = *plsc;
    const double alongX = s.viewportNdcXMin + (s.viewportNdcXMax - s.viewportNdcXMin) * pos;
    const double alongY = s.viewportNdcYMin + (s.viewportNdcYMax - s.viewportNdcYMin) * pos;
    if (side == nullptr)
        side = "";

    int refx = 0, refy = 0;
    const double* xform = HORIZONTAL;
    bool known = true;
    if (plP_stsearch(side, 'b') != 0) {
        refx = TruncateClamped(plP_dcpcx(alongX) - shift * s.pixelsPerMmX);
        refy = plP_mmpcy(plP_dcmmy(s.viewportNdcYMin) - out);
    } else if (plP_stsearch(side, 't') != 0) {
        refx = TruncateClamped(plP_dcpcx(alongX) - shift * s.pixelsPerMmX);
        refy = plP_mmpcy(plP_dcmmy(s.viewportNdcYMax) + out);
    } else if (plP_stindex(side, "LV") != -1 || plP_stindex(side, "lv") != -1) {
        refx = plP_mmpcx(plP_dcmmx(s.viewportNdcXMin) - out - shift);
        refy = plP_dcpcy(alongY);
    } else if (plP_stindex(side, "RV") != -1 || plP_stindex(side, "rv") != -1) {
        refx = plP_mmpcx(plP_dcmmx(s.viewportNdcXMax) + out - shift);
        refy = plP_dcpcy(alongY);
    } else if (plP_stsearch(side, 'l') != 0) {
        refx = plP_mmpcx(plP_dcmmx(s.viewportNdcXMin) - out);
        refy = TruncateClamped(plP_dcpcy(alongY) - shift * s.pixelsPerMmY);
        xform = UPWARD;
    } else if (plP_stsearch(side, 'r') != 0) {
        refx = plP_mmpcx(plP_dcmmx(s.viewportNdcXMax) + out);
        refy = TruncateClamped(plP_dcpcy(alongY) - shift * s.pixelsPerMmY);
        xform = UPWARD;
    } else {
        known = false;
    }
    if (known)
        plstr(0, xform, refx, refy, text);

    plP_sclp(clipXMin, clipXMax, clipYMin, clipYMax);
}

// plptex: write text at world point (x, y) along the world direction (dx, dy), justified by
// just; (0, 0) writes horizontally. Clipped like the data.
void BPLCore::plptex(double x, double y, double dx, double dy, double just, const char* text)
{
    if (plsc->initLevel <= 2) {
        plabort("plptex: Please set up window first");
        return;
    }
    if (dx == 0.0 && dy == 0.0) {
        dx = 1.0;
        dy = 0.0;
    }
    const double mmX = dx * plsc->worldToMmXScale;
    const double mmY = dy * plsc->worldToMmYScale;
    const double length = std::hypot(mmX, mmY);
    double cosine = 1.0, sine = 0.0;
    // A direction that vanishes or overflows in mm writes horizontally.
    if (length > 0.0 && std::isfinite(length)) {
        cosine = mmX / length;
        sine = mmY / length;
    }

    const double shift = just == 0.0 ? 0.0 : just * plstrl(text);
    const int refx = TruncateClamped(plP_wcpcx(x) - shift * cosine * plsc->pixelsPerMmX);
    const int refy = TruncateClamped(plP_wcpcy(y) - shift * sine * plsc->pixelsPerMmY);
    const double xform[4] = {cosine, -sine, sine, cosine};
    plstr(0, xform, refx, refy, text);
}

// pllab: write the title above the viewport, the x label below it and the y label to its
// left, reading upward, each centred on its side.
void BPLCore::pllab(const char* xlabel, const char* ylabel, const char* title)
{
    if (plsc->initLevel <= 1) {
        plabort("pllab: Please set up viewport first");
        return;
    }
    plmtex("t", TITLE_DISPLACEMENT, 0.5, 0.5, title);
    plmtex("b", XLABEL_DISPLACEMENT, 0.5, 0.5, xlabel);
    plmtex("l", YLABEL_DISPLACEMENT, 0.5, 0.5, ylabel);
}

// ---- markers ----

// plpoin: draw marker code (0 to 127 of the current font, or -1 for a dot) at each of the
// n world points.
void BPLCore::plpoin(int n, const double* x, const double* y, int code)
{
    constexpr int DOT_CODE = -1;
    constexpr int HIGHEST_MARKER_CODE = 127;

    if (plsc->initLevel <= 2) {
        plabort("plpoin: Please set up window first");
        return;
    }
    if (code < DOT_CODE || code > HIGHEST_MARKER_CODE) {
        plabort("plpoin: Invalid code");
        return;
    }
    if (n <= 0 || x == nullptr || y == nullptr)
        return;

    if (code == DOT_CODE) {
        for (int i = 0; i < n; ++i)
            pljoin(x[i], y[i], x[i], y[i]);
        return;
    }
    int font = currentFont;
    if (font < 1 || font > fontCount)
        font = 1;
    const int glyph = LookupGlyph(fontLoaded != 0 ? fontLookup : nullptr, fontCount, charsPerFont, font, code);
    for (int i = 0; i < n; ++i)
        plhrsh(glyph, plP_wcpcx(x[i]), plP_wcpcy(y[i]));
}

// plhrsh: stroke marker glyph number glyph with its grid origin on physical (x, y), at the
// symbol height, unrotated and solid; the pen ends on the point.
void BPLCore::plhrsh(int glyph, int x, int y)
{
    const double scale = GRID_UNIT * plsc->symbolHeight;
    const double sx = scale * plsc->pixelsPerMmX;
    const double sy = scale * plsc->pixelsPerMmY;

    signed char* strokes;
    if (plcvec(glyph, &strokes) == 0) {
        plP_movphy(x, y);
        return;
    }

    SolidLineScope solid(plsc->dashCount);
    WalkStrokes(
        strokes,
        [&](int cx, int cy) {
            return std::pair{plP_nearest(x + cx * sx), plP_nearest(y + cy * sy)};
        },
        [this](int px, int py, bool move) { move ? plP_movphy(px, py) : plP_draphy(px, py); });
    plP_movphy(x, y);
}

// ---- string search ----

// plP_strpos: the index of the first chr in str, -1 if absent. The terminator belongs to
// the string, so chr '\0' is found at its end.
int BPLCore::plP_strpos(const char* str, int chr)
{
    if (str == nullptr)
        return -1;
    const char* found = std::strchr(str, chr);
    return found != nullptr ? int(found - str) : -1;
}

// plP_stindex: the index of the first occurrence of str2 in str1; -1 if absent or if str1
// is empty.
int BPLCore::plP_stindex(const char* str1, const char* str2)
{
    if (str1 == nullptr || str2 == nullptr || str1[0] == '\0')
        return -1;
    const char* found = std::strstr(str1, str2);
    return found != nullptr ? int(found - str1) : -1;
}

// plP_stsearch: 1 if str holds chr or its upper-case form, else 0.
int BPLCore::plP_stsearch(const char* str, int chr)
{
    if (str == nullptr)
        return 0;
    if (std::strchr(str, chr) != nullptr)
        return 1;
    const int upper = std::toupper(static_cast<unsigned char>(chr));
    return std::strchr(str, upper) != nullptr ? 1 : 0;
}
