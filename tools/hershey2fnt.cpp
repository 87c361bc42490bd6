// hershey2fnt: builds a stroke-font set file for the plotting core from Hershey .jhf files.
//
// Usage: hershey2fnt OUTPUT.fnt LATIN.jhf GREEK.jhf [LATIN.jhf GREEK.jhf ...]
//
// Each pair of .jhf files makes one font, numbered from 1 in argument order. A font has
// 176 codes: 0-31 and 127 are point markers (defined below, centred on the glyph origin),
// 32-126 the printable ASCII glyphs of LATIN.jhf, 128-175 the 48 Greek letters of
// GREEK.jhf, capitals then small letters, in the order alpha, beta, gamma, ... omega.
//
// The output format, all 16-bit values little-endian:
//   header word (fonts << 8 | codes), lookup table (fonts x codes glyph numbers),
//   glyph count N, glyph index (N record positions counted in pairs from 1),
//   stroke length L in pairs, stroke buffer (2 x L signed bytes),
// followed by a text line naming this tool and its sources, which readers ignore.
// A glyph record is (v, 0) (left, right) then points (x, y) on a grid with y upwards and
// the baseline at y = 0, with (64, 0) lifting the pen and (64, 64) ending the glyph.
//
// The glyph data is public-domain Hershey data: A. V. Hershey, U.S. National Bureau of
// Standards; .jhf format by James Hurt.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---- format constants ----

constexpr int CODES_PER_FONT = 176;
constexpr int FIRST_ASCII_CODE = 32;
constexpr int LAST_ASCII_CODE = 126;
constexpr int FIRST_GREEK_CODE = 128;
constexpr int GREEK_LETTERS = 24;
constexpr int MARKER_CODES = 32;      // codes 0-31
constexpr int DEL_CODE = 127;         // what the text code gives a Greek escape with no letter
constexpr int MAX_FONTS = 127;        // the font count is the high byte of a signed header word
constexpr int MAX_RECORD_PAIRS = 125; // the text code takes at most this many pairs
constexpr int MAX_PAIRS = 32767;      // pair counts and positions are signed 16-bit values
constexpr int GRID_LIMIT = 63;        // 64 marks pen-up and end pairs
constexpr signed char PEN_UP_MARK = 64;

// Hershey y grows downwards and the roman-size fonts stand on y = 9; their capitals are
// 21 units tall, close enough to the 20 units the text code scales as the character height
// that the data is kept unscaled (scaling by 20/21 would bend strokes on the integer grid).
constexpr int HERSHEY_BASELINE = 9;
constexpr char HERSHEY_ORIGIN = 'R'; // a coordinate is its character minus 'R'

// ---- plain structs ----

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

using Stroke = std::vector<Point>;

// One glyph of a .jhf file, in Hershey units (y downwards).
struct HersheyGlyph {
    int left = 0;
    int right = 0;
    std::vector<Stroke> strokes;
    int line = 0; // first line of the glyph in its file
};

struct HersheyFile {
    std::string path;
    std::vector<HersheyGlyph> glyphs; // in file order: glyph i is ASCII 32 + i
};

// One glyph of the output, on the output grid (y upwards, baseline or centre at 0).
struct Glyph {
    int reference = 0; // v: raises overline and underline; 0 as the glyphs stand on y = 0
    int left = 0;
    int right = 0;
    std::vector<Stroke> strokes;
    std::string origin; // where it came from, for messages
};

struct Font {
    std::array<Glyph, CODES_PER_FONT> codes;
};

// Malformed input: which file, which line (0 if none), what was expected.
struct InputError {
    std::string file;
    int line = 0;
    std::string expected;
};

// ---- parsing .jhf ----

// Reads one glyph from its text: 5-character number, 3-character pair count, then that many
// pairs of coordinate characters, the first being the left and right edge and " R" lifting
// the pen. Long glyphs may continue on the following lines.
HersheyGlyph ParseGlyph(const std::string& text, const std::string& path, int line)
{
    auto fail = [&](const std::string& expected) { throw InputError{path, line, expected}; };
    if (text.size() < 8)
        fail("a glyph line of at least 8 characters (number, pair count)");
    int count = 0;
    bool digit = false;
    for (char c : text.substr(5, 3)) {
        if (c == ' ' && !digit)
            continue;
        if (c < '0' || c > '9')
            fail("a pair count in columns 6-8");
        digit = true;
        count = count * 10 + (c - '0');
    }
    if (!digit || count < 1)
        fail("a pair count of at least 1 in columns 6-8");
    std::string pairs = text.substr(8);
    if (pairs.size() != size_t(2 * count))
        fail(std::to_string(2 * count) + " coordinate characters for " + std::to_string(count) + " pairs, found " +
             std::to_string(pairs.size()));

    HersheyGlyph glyph;
    glyph.line = line;
    glyph.left = pairs[0] - HERSHEY_ORIGIN;
    glyph.right = pairs[1] - HERSHEY_ORIGIN;
    Stroke stroke;
    for (size_t i = 2; i < pairs.size(); i += 2) {
        if (pairs[i] == ' ' && pairs[i + 1] == HERSHEY_ORIGIN) {
            if (!stroke.empty())
                glyph.strokes.push_back(std::move(stroke));
            stroke.clear();
            continue;
        }
        for (char c : {pairs[i], pairs[i + 1]}) {
            if (c < ' ' || c > '~')
                fail("printable coordinate characters");
        }
        stroke.push_back({pairs[i] - HERSHEY_ORIGIN, pairs[i + 1] - HERSHEY_ORIGIN});
    }
    if (!stroke.empty())
        glyph.strokes.push_back(std::move(stroke));
    return glyph;
}

// Parses a whole .jhf file.
HersheyFile ParseJhf(const std::string& content, const std::string& path)
{
    HersheyFile file{path, {}};
    std::istringstream in(content);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(' ') == std::string::npos)
            continue;
        int first = lineNumber;
        std::string text = line;
        // A glyph's pair count says how long it is; shorter lines continue on the next.
        auto wanted = [&]() -> size_t {
            int count = std::atoi(text.substr(5, 3).c_str());
            return 8 + size_t(2 * count);
        };
        while (text.size() >= 8 && text.size() < wanted() && std::getline(in, line)) {
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            text += line;
        }
        file.glyphs.push_back(ParseGlyph(text, path, first));
    }
    int needed = LAST_ASCII_CODE - FIRST_ASCII_CODE + 1;
    if (int(file.glyphs.size()) < needed)
        throw InputError{path, lineNumber,
                         std::to_string(needed) + " glyphs for ASCII 32-126, found " +
                             std::to_string(file.glyphs.size())};
    return file;
}

// ---- building fonts ----

// A Hershey glyph on the output grid: y turned upwards, baseline at 0.
Glyph FromHershey(const HersheyGlyph& h, const HersheyFile& file, const std::string& what)
{
    Glyph glyph;
    glyph.left = h.left;
    glyph.right = h.right;
    glyph.origin = file.path + ":" + std::to_string(h.line) + " (" + what + ")";
    for (const Stroke& s : h.strokes) {
        Stroke out;
        for (Point p : s)
            out.push_back({p.x, HERSHEY_BASELINE - p.y});
        glyph.strokes.push_back(std::move(out));
    }
    return glyph;
}

const HersheyGlyph& AsciiGlyph(const HersheyFile& file, int code)
{
    return file.glyphs[size_t(code - FIRST_ASCII_CODE)];
}

// The Greek file must hold the 24 letters in alphabet order at A-X and a-x with Y, Z, y and z
// empty, as the Hershey Greek sets do (not the keyboard layout that puts psi on Y).
void CheckGreekLayout(const HersheyFile& greek)
{
    for (char c : {'Y', 'Z', 'y', 'z'}) {
        const HersheyGlyph& g = AsciiGlyph(greek, c);
        if (!g.strokes.empty())
            throw InputError{greek.path, g.line,
                             std::string("an empty glyph at '") + c + "' (Greek letters alpha..omega at A-X and a-x)"};
    }
}

// ---- markers ----

// Unit circle at 16 steps, as exact constants so the rounding is the same everywhere.
constexpr double COS_STEPS[5] = {1.0, 0.92387953251128674, 0.70710678118654757, 0.38268343236508984, 0.0};

Stroke Circle(int radius)
{
    Stroke s;
    for (int k = 0; k <= 16; ++k) {
        int quadrant = (k % 16) / 4;
        int step = (k % 16) % 4;
        double c = COS_STEPS[step];
        double d = COS_STEPS[4 - step];
        double x = 0, y = 0;
        switch (quadrant) {
        case 0:
            x = c;
            y = d;
            break;
        case 1:
            x = -d;
            y = c;
            break;
        case 2:
            x = -c;
            y = -d;
            break;
        default:
            x = d;
            y = -c;
            break;
        }
        s.push_back({int(std::lround(radius * x)), int(std::lround(radius * y))});
    }
    return s;
}

Stroke Closed(std::vector<Point> points)
{
    points.push_back(points.front());
    return points;
}

// Horizontal strokes filling a convex polygon, joined end to end so the pen stays down.
Stroke FilledConvex(const std::vector<Point>& polygon)
{
    int ymin = polygon[0].y, ymax = polygon[0].y;
    for (Point p : polygon) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    Stroke s;
    bool leftToRight = true;
    for (int y = ymin; y <= ymax; ++y) {
        double lo = 1e9, hi = -1e9;
        for (size_t i = 0; i < polygon.size(); ++i) {
            Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y))
                continue;
            double x = a.y == b.y ? a.x : a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y);
            lo = std::min(lo, a.y == b.y ? double(std::min(a.x, b.x)) : x);
            hi = std::max(hi, a.y == b.y ? double(std::max(a.x, b.x)) : x);
        }
        Point l{int(std::lround(lo)), y}, r{int(std::lround(hi)), y};
        s.push_back(leftToRight ? l : r);
        s.push_back(leftToRight ? r : l);
        leftToRight = !leftToRight;
    }
    return s;
}

Stroke FilledCircle(int radius)
{
    Stroke s;
    bool leftToRight = true;
    for (int y = -radius; y <= radius; ++y) {
        int half = int(std::lround(std::sqrt(double(radius * radius - y * y))));
        Point l{-half, y}, r{half, y};
        s.push_back(leftToRight ? l : r);
        s.push_back(leftToRight ? r : l);
        leftToRight = !leftToRight;
    }
    return s;
}

std::vector<Point> Square(int h) { return {{-h, -h}, {h, -h}, {h, h}, {-h, h}}; }
std::vector<Point> Diamond(int h) { return {{0, -h}, {h, 0}, {0, h}, {-h, 0}}; }
std::vector<Point> TriangleUp(int h) { return {{0, h}, {-h, -h}, {h, -h}}; }
std::vector<Point> TriangleDown(int h) { return {{0, -h}, {h, h}, {-h, h}}; }
std::vector<Point> TriangleLeft(int h) { return {{-h, 0}, {h, h}, {h, -h}}; }
std::vector<Point> TriangleRight(int h) { return {{h, 0}, {-h, -h}, {-h, h}}; }

std::vector<Stroke> Plus(int h) { return {{{-h, 0}, {h, 0}}, {{0, -h}, {0, h}}}; }
std::vector<Stroke> Cross(int h) { return {{{-h, -h}, {h, h}}, {{-h, h}, {h, -h}}}; }

std::vector<Stroke> operator+(std::vector<Stroke> a, const std::vector<Stroke>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Five-pointed star, outer radius 6, inner 3, one point upwards.
std::vector<Point> Star()
{
    return {{0, 6}, {2, 2}, {6, 2}, {3, -1}, {4, -5}, {0, -3}, {-4, -5}, {-3, -1}, {-6, 2}, {-2, 2}};
}

std::vector<Point> Hexagon() { return {{-3, -5}, {3, -5}, {6, 0}, {3, 5}, {-3, 5}, {-6, 0}}; }

// Outline of a plus sign with arms 2 wide.
std::vector<Point> GreekCross()
{
    return {{-2, -6}, {2, -6}, {2, -2}, {6, -2}, {6, 2}, {2, 2}, {2, 6}, {-2, 6}, {-2, 2}, {-6, 2}, {-6, -2}, {-2, -2}};
}

// The dot: a filled square of 3 x 3 units, so it shows as a point at any size.
Stroke Dot() { return FilledConvex(Square(1)); }

Glyph Marker(const std::string& name, std::vector<Stroke> strokes)
{
    Glyph glyph;
    glyph.strokes = std::move(strokes);
    glyph.origin = "marker " + name;
    int xmin = 0, xmax = 0;
    for (const Stroke& s : glyph.strokes) {
        for (Point p : s) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
        }
    }
    // One unit of space on each side when a marker code is written as text.
    glyph.left = xmin - 1;
    glyph.right = xmax + 1;
    return glyph;
}

// The point markers, codes 0-31. The graph draws every data point with code 0 and the
// element the user marks with code 9, so 0 is small and plain and 9 large and distinct.
std::array<Glyph, MARKER_CODES> Markers()
{
    return {
        Marker("small open square", {Closed(Square(3))}),                                            // 0
        Marker("dot", {Dot()}),                                                                      // 1
        Marker("plus", Plus(5)),                                                                     // 2
        Marker("asterisk", Plus(5) + Cross(4)),                                                      // 3
        Marker("open circle", {Circle(5)}),                                                          // 4
        Marker("cross", Cross(4)),                                                                   // 5
        Marker("open square", {Closed(Square(5))}),                                                  // 6
        Marker("open triangle up", {Closed(TriangleUp(5))}),                                         // 7
        Marker("open diamond", {Closed(Diamond(6))}),                                                // 8
        Marker("large circle with centre dot", {Circle(8), Dot()}),                                  // 9
        Marker("circle with plus", std::vector<Stroke>{Circle(6)} + Plus(6)),                        // 10
        Marker("circle with cross", std::vector<Stroke>{Circle(6)} + Cross(4)),                      // 11
        Marker("square with plus", std::vector<Stroke>{Closed(Square(5))} + Plus(5)),                // 12
        Marker("square with cross", std::vector<Stroke>{Closed(Square(5))} + Cross(5)),              // 13
        Marker("open triangle down", {Closed(TriangleDown(5))}),                                     // 14
        Marker("open star", {Closed(Star())}),                                                       // 15
        Marker("filled square", {Closed(Square(4)), FilledConvex(Square(4))}),                       // 16
        Marker("filled circle", {Circle(4), FilledCircle(4)}),                                       // 17
        Marker("filled triangle up", {Closed(TriangleUp(5)), FilledConvex(TriangleUp(5))}),          // 18
        Marker("filled diamond", {Closed(Diamond(5)), FilledConvex(Diamond(5))}),                    // 19
        Marker("filled triangle down", {Closed(TriangleDown(5)), FilledConvex(TriangleDown(5))}),    // 20
        Marker("open triangle left", {Closed(TriangleLeft(5))}),                                     // 21
        Marker("open triangle right", {Closed(TriangleRight(5))}),                                   // 22
        Marker("filled triangle left", {Closed(TriangleLeft(5)), FilledConvex(TriangleLeft(5))}),    // 23
        Marker("filled triangle right", {Closed(TriangleRight(5)), FilledConvex(TriangleRight(5))}), // 24
        Marker("open hexagon", {Closed(Hexagon())}),                                                 // 25
        Marker("open cross", {Closed(GreekCross())}),                                                // 26
        Marker("bullseye", {Circle(3), Circle(7)}),                                                  // 27
        Marker("vertical bar", {{{0, -6}, {0, 6}}}),                                                 // 28
        Marker("horizontal bar", {{{-6, 0}, {6, 0}}}),                                               // 29
        Marker("large open square", {Closed(Square(8))}),                                            // 30
        Marker("large open circle", {Circle(8)}),                                                    // 31
    };
}

// Code 127: a box with a dot, the shape for "no such letter".
Glyph DelMarker() { return Marker("box with dot", {Closed(Square(5)), Dot()}); }

Font BuildFont(const HersheyFile& latin, const HersheyFile& greek)
{
    CheckGreekLayout(greek);
    Font font;
    std::array<Glyph, MARKER_CODES> markers = Markers();
    for (int code = 0; code < MARKER_CODES; ++code)
        font.codes[code] = markers[size_t(code)];
    for (int code = FIRST_ASCII_CODE; code <= LAST_ASCII_CODE; ++code)
        font.codes[code] = FromHershey(AsciiGlyph(latin, code), latin, "ASCII " + std::to_string(code));
    font.codes[DEL_CODE] = DelMarker();
    for (int k = 0; k < GREEK_LETTERS; ++k) {
        font.codes[FIRST_GREEK_CODE + k] =
            FromHershey(AsciiGlyph(greek, 'A' + k), greek, "capital Greek letter " + std::to_string(k + 1));
        font.codes[FIRST_GREEK_CODE + GREEK_LETTERS + k] =
            FromHershey(AsciiGlyph(greek, 'a' + k), greek, "small Greek letter " + std::to_string(k + 1));
    }
    return font;
}

// ---- emitting the font-set file ----

// The bytes of one glyph record.
std::vector<signed char> Record(const Glyph& glyph)
{
    auto grid = [&](int v, const char* what) {
        if (v < -GRID_LIMIT || v > GRID_LIMIT)
            throw InputError{glyph.origin, 0, std::string(what) + " within -63..63, found " + std::to_string(v)};
        return static_cast<signed char>(v);
    };
    std::vector<signed char> bytes = {grid(glyph.reference, "a vertical reference"), 0, grid(glyph.left, "a left edge"),
                                      grid(glyph.right, "a right edge")};
    for (size_t i = 0; i < glyph.strokes.size(); ++i) {
        if (i > 0) {
            bytes.push_back(PEN_UP_MARK);
            bytes.push_back(0);
        }
        for (Point p : glyph.strokes[i]) {
            bytes.push_back(grid(p.x, "a coordinate"));
            bytes.push_back(grid(p.y, "a coordinate"));
        }
    }
    bytes.push_back(PEN_UP_MARK);
    bytes.push_back(PEN_UP_MARK);
    if (bytes.size() / 2 > size_t(MAX_RECORD_PAIRS))
        throw InputError{glyph.origin, 0,
                         "a glyph of at most " + std::to_string(MAX_RECORD_PAIRS) + " pairs, found " +
                             std::to_string(bytes.size() / 2)};
    return bytes;
}

void Put16(std::vector<unsigned char>& out, int value)
{
    out.push_back(static_cast<unsigned char>(value & 0xff));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

// The whole file. Identical records are stored once; glyphs are numbered in the order they
// first occur, font by font and code by code, so the output depends only on the input.
std::vector<unsigned char> EmitFontSet(const std::vector<Font>& fonts, const std::string& note)
{
    std::map<std::vector<signed char>, int> numbers;
    std::vector<std::vector<signed char>> records;
    std::vector<int> lookup;
    for (const Font& font : fonts) {
        for (const Glyph& glyph : font.codes) {
            std::vector<signed char> record = Record(glyph);
            auto [it, added] = numbers.emplace(record, int(records.size()) + 1);
            if (added)
                records.push_back(std::move(record));
            lookup.push_back(it->second);
        }
    }

    std::vector<int> index;
    std::vector<signed char> strokes;
    for (const std::vector<signed char>& record : records) {
        index.push_back(int(strokes.size() / 2) + 1);
        strokes.insert(strokes.end(), record.begin(), record.end());
    }
    if (strokes.size() / 2 > size_t(MAX_PAIRS) || records.size() > size_t(MAX_PAIRS))
        throw InputError{"font set", 0,
                         "at most 32767 glyphs and stroke pairs, found " + std::to_string(records.size()) +
                             " glyphs and " + std::to_string(strokes.size() / 2) + " pairs"};

    std::vector<unsigned char> out;
    Put16(out, int(fonts.size()) << 8 | CODES_PER_FONT);
    for (int number : lookup)
        Put16(out, number);
    Put16(out, int(index.size()));
    for (int position : index)
        Put16(out, position);
    Put16(out, int(strokes.size() / 2));
    for (signed char b : strokes)
        out.push_back(static_cast<unsigned char>(b));
    out.insert(out.end(), note.begin(), note.end());
    return out;
}

// ---- main: arguments and files ----

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw InputError{path, 0, "a readable file (" + std::string(std::strerror(errno)) + ")"};
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string BaseName(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    // Written beside the target and renamed, so a failed run leaves no half file behind.
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        throw InputError{temporary, 0, "a writable file (" + std::string(std::strerror(errno)) + ")"};
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw InputError{path, 0, "a complete write (" + std::string(std::strerror(errno)) + ")"};
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || (argc - 2) % 2 != 0 || (argc - 2) / 2 > MAX_FONTS) {
        std::fprintf(stderr,
                     "usage: %s OUTPUT.fnt LATIN.jhf GREEK.jhf [LATIN.jhf GREEK.jhf ...]\n"
                     "  one LATIN/GREEK pair per font, at most %d fonts\n",
                     argv[0], MAX_FONTS);
        return 2;
    }
    try {
        std::vector<Font> fonts;
        std::string note = "\nhershey2fnt from";
        for (int i = 2; i < argc; i += 2) {
            HersheyFile latin = ParseJhf(ReadFile(argv[i]), argv[i]);
            HersheyFile greek = ParseJhf(ReadFile(argv[i + 1]), argv[i + 1]);
            fonts.push_back(BuildFont(latin, greek));
            note += " " + BaseName(argv[i]) + "+" + BaseName(argv[i + 1]);
        }
        note += "; Hershey glyph data: A. V. Hershey, U.S. National Bureau of Standards;"
                " .jhf format by James Hurt\n";
        WriteFile(argv[1], EmitFontSet(fonts, note));
    } catch (const InputError& error) {
        if (error.line > 0)
            std::fprintf(stderr, "hershey2fnt: %s:%d: expected %s\n", error.file.c_str(), error.line,
                         error.expected.c_str());
        else
            std::fprintf(stderr, "hershey2fnt: %s: expected %s\n", error.file.c_str(), error.expected.c_str());
        return 1;
    }
    return 0;
}
