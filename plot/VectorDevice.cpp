// VectorDevice: strokes join into paths while each starts where the last one ended. A bitmap
// stroke covers whole pixels from the end points' pixels; a vector line of width 1 with square
// caps through the pixel centres covers the same.
#include "VectorDevice.h"

#include "Utf8.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr double POINTS_PER_MM = 72 / 25.4;
// The invisible text layer's font: one of the standard fonts every PDF reader has.
constexpr const char* TEXT_FONT = "Helvetica";

void Append(std::string& out, const char* format, auto... values)
{
    const int length = std::snprintf(nullptr, 0, format, values...);
    const size_t at = out.size();
    out.resize(at + size_t(length) + 1);
    std::snprintf(out.data() + at, size_t(length) + 1, format, values...);
    out.resize(at + size_t(length));
}

// A whole number, without the cost of a format string: files hold many thousands of them.
void AppendInteger(std::string& out, long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A coordinate of units/unitsPerPixel pixels as the shortest decimal: "12", "12.5", "-0.04".
class Coordinates {
public:
    explicit Coordinates(int unitsPerPixel) : units(unitsPerPixel)
    {
        // Enough decimals to write every multiple of 1/units exactly: 50 needs 2, 64 needs 6.
        int n = units;
        while (n % 2 == 0 && n > 1) {
            n /= 2;
            ++twos;
        }
        while (n % 5 == 0 && n > 1) {
            n /= 5;
            ++fives;
        }
        exact = n == 1;
        decimals = std::max(twos, fives);
        for (int i = 0; i < decimals; ++i)
            tenPower *= 10;
    }
    void Write(std::string& out, int value) const
    {
        if (units == 1) {
            AppendInteger(out, value);
            return;
        }
        if (!exact) {
            Append(out, "%.4g", double(value) / units);
            return;
        }
        if (value < 0) {
            out += '-';
            value = -value;
        }
        // value / units = whole + fraction / tenPower, the fraction written without its
        // trailing zeros.
        const long long scaled = (long long)value * (tenPower / units);
        const long long whole = scaled / tenPower;
        long long fraction = scaled % tenPower;
        AppendInteger(out, whole);
        if (fraction == 0)
            return;
        int digits = decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        // The fraction's digits, with the zeros that lead them.
        out += '.';
        const size_t at = out.size();
        AppendInteger(out, fraction);
        out.insert(at, size_t(digits) - (out.size() - at), '0');
    }

private:
    int units;
    int twos = 0, fives = 0, decimals = 0;
    long long tenPower = 1;
    bool exact = true;
};

// Coordinates of the path as "M x y" then relative "l dx dy" steps, as SVG's short form.
void AppendSvgPath(std::string& out, const std::vector<int>& points, const Coordinates& c)
{
    out += 'M';
    c.Write(out, points[0]);
    out += ' ';
    c.Write(out, points[1]);
    for (size_t i = 2; i + 1 < points.size(); i += 2) {
        out += 'l';
        c.Write(out, points[i] - points[i - 2]);
        out += ' ';
        c.Write(out, points[i + 1] - points[i - 1]);
    }
}

// A number with at most places decimals, trailing zeros dropped and never in exponent form,
// which PDF's syntax has not.
std::string Decimal(double value, int places)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    std::string out = text;
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

std::string XmlEscaped(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

// A PDF literal string of the text's printable ASCII; other bytes become '?'.
// The WinAnsiEncoding code of a code point above ASCII, or 0: Latin-1 from 0xA0 keeps its
// code; a few marks of 0x80-0x9F (the ones translations use) have theirs.
unsigned char WinAnsiCode(uint32_t codePoint)
{
    struct Mark {
        uint32_t codePoint;
        unsigned char code;
    };
    static constexpr Mark MARKS[] = {{0x20AC, 0x80}, {0x2026, 0x85}, {0x0152, 0x8C}, {0x2018, 0x91},
                                     {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2013, 0x96},
                                     {0x2014, 0x97}, {0x0153, 0x9C}, {0x0178, 0x9F}, {0x201E, 0x84}};
    if (codePoint >= 0xA0 && codePoint <= 0xFF)
        return static_cast<unsigned char>(codePoint);
    for (const Mark& mark : MARKS) {
        if (mark.codePoint == codePoint)
            return mark.code;
    }
    return 0;
}

// A UTF-8 text as a PDF string of the text font's WinAnsiEncoding: a character it lacks, or
// a byte that is no UTF-8, is a '?'.
std::string PdfString(const std::string& text)
{
    std::string out = "(";
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= 0x20 && ch < 0x7f) {
            if (ch == '(' || ch == ')' || ch == '\\')
                out += '\\';
            out += ch;
            continue;
        }
        uint32_t codePoint = 0;
        const int bytes = DecodeUtf8(text.data() + i, text.size() - i, &codePoint);
        const unsigned char code = bytes > 0 ? WinAnsiCode(codePoint) : 0;
        if (code == 0) {
            out += '?';
        } else {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", unsigned(code));
            out += octal;
        }
        if (bytes > 0)
            i += size_t(bytes - 1);
    }
    return out + ")";
}

std::string Deflated(const std::string& bytes)
{
    uLongf length = compressBound(uLong(bytes.size()));
    std::string out(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(length);
    return out;
}

} // namespace

VectorDevice::VectorDevice(int width, int height, double pixelsPerMm, int unitsPerPixel)
    : width(width), height(height), pixelsPerMm(pixelsPerMm), unitsPerPixel(std::max(1, unitsPerPixel))
{}

void VectorDevice::Erase()
{
    paths.clear();
    labels.clear();
}

void VectorDevice::SetColor(rgb_color newColor) { color = newColor; }

void VectorDevice::StrokeLine(int x1, int y1, int x2, int y2)
{
    if (!paths.empty() && !paths.back().filled) {
        Path& last = paths.back();
        const size_t n = last.points.size();
        if (last.color == color && last.points[n - 2] == x1 && last.points[n - 1] == y1) {
            // A step that goes nowhere adds nothing to a path that has a length already.
            if (x2 != x1 || y2 != y1)
                last.points.insert(last.points.end(), {x2, y2});
            return;
        }
    }
    paths.push_back({color, {x1, y1, x2, y2}});
}

void VectorDevice::FillRect(int left, int top, int right, int bottom)
{
    if (left <= right && top <= bottom)
        paths.push_back({color, {left, top, right, bottom}, true});
}

void VectorDevice::Label(double x, double y, double textHeight, double degrees, double justification, const char* text)
{
    if (text == nullptr || *text == '\0')
        return;
    // The layer is searched and selected, not seen: a left-justified start is near enough.
    (void)justification;
    labels.push_back({x / unitsPerPixel, y / unitsPerPixel, textHeight / unitsPerPixel, degrees, text});
}

std::string VectorDevice::Svg() const
{
    const Coordinates c(unitsPerPixel);
    std::string out;
    out.reserve(paths.size() * 40 + labels.size() * 120 + 512);
    Append(out,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.2fmm\" height=\"%.2fmm\" "
           "viewBox=\"0 0 %d %d\">\n",
           width / pixelsPerMm, height / pixelsPerMm, width, height);
    Append(out, "<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", width, height);
    // The labels as text that a viewer finds and selects, invisible under the strokes.
    if (!labels.empty()) {
        Append(out, "<g font-family=\"%s, sans-serif\" fill-opacity=\"0\">\n", TEXT_FONT);
        for (const TextLabel& label : labels) {
            const std::string x = Decimal(label.x, 2), y = Decimal(label.y, 2);
            Append(out, R"(<text x="%s" y="%s" font-size="%s")", x.c_str(), y.c_str(),
                   Decimal(label.height, 2).c_str());
            if (Decimal(label.degrees, 2) != "0")
                Append(out, R"svg( transform="rotate(%s %s %s)")svg", Decimal(-label.degrees, 2).c_str(), x.c_str(),
                       y.c_str());
            out += '>';
            out += XmlEscaped(label.text);
            out += "</text>\n";
        }
        out += "</g>\n";
    }
    out += "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\" transform=\"translate(0.5 0.5)\">\n";
    // Runs of one colour, in drawing order, share one path element.
    for (size_t i = 0; i < paths.size();) {
        const rgb_color k = paths[i].color;
        if (paths[i].filled) {
            // Whole pixels: from the left edge of the first to the right edge of the last.
            const std::vector<int>& r = paths[i].points;
            out += "<rect x=\"";
            c.Write(out, r[0]);
            out += "\" y=\"";
            c.Write(out, r[1]);
            out += "\" width=\"";
            c.Write(out, r[2] - r[0] + unitsPerPixel);
            out += "\" height=\"";
            c.Write(out, r[3] - r[1] + unitsPerPixel);
            Append(out, "\" transform=\"translate(-0.5 -0.5)\" fill=\"#%02x%02x%02x\" stroke=\"none\"/>\n", k.red,
                   k.green, k.blue);
            ++i;
            continue;
        }
        Append(out, R"(<path stroke="#%02x%02x%02x" d=")", k.red, k.green, k.blue);
        for (; i < paths.size() && paths[i].color == k && !paths[i].filled; ++i)
            AppendSvgPath(out, paths[i].points, c);
        out += "\"/>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

std::string VectorDevice::PdfContent() const
{
    // Page in points; the content is drawn in pixels of the picture, y downwards, through one
    // matrix.
    const Coordinates c(unitsPerPixel);
    const double scale = POINTS_PER_MM / pixelsPerMm;
    const double pageHeight = height * scale;
    std::string content;
    content.reserve(paths.size() * 40 + labels.size() * 80 + 256);
    Append(content, "%.5f 0 0 %.5f 0 %.4f cm\n1 1 1 rg 0 0 %d %d re f\n", scale, -scale, pageHeight, width, height);
    // Text render mode 3 draws nothing: the layer is only found and selected.
    if (!labels.empty()) {
        content += "BT 3 Tr\n";
        for (const TextLabel& label : labels) {
            const double radians = label.degrees * M_PI / 180;
            const double cosine = std::cos(radians), sine = std::sin(radians);
            // In y-down space the text runs along (cos, -sin) with its up along (-sin, -cos).
            content += "/F1 1 Tf " + Decimal(label.height * cosine, 3) + " " + Decimal(-label.height * sine, 3) + " " +
                       Decimal(-label.height * sine, 3) + " " + Decimal(-label.height * cosine, 3) + " " +
                       Decimal(label.x, 2) + " " + Decimal(label.y, 2) + " Tm " + PdfString(label.text) + " Tj\n";
        }
        content += "ET\n";
    }
    content += "1 0 0 1 0.5 0.5 cm 1 w 2 J 0 j\n";
    bool first = true;
    rgb_color current = {};
    for (const Path& path : paths) {
        if (path.filled) {
            const std::vector<int>& r = path.points;
            Append(content, "%.4g %.4g %.4g rg ", path.color.red / 255.0, path.color.green / 255.0,
                   path.color.blue / 255.0);
            c.Write(content, r[0] - unitsPerPixel / 2);
            content += ' ';
            c.Write(content, r[1] - unitsPerPixel / 2);
            content += ' ';
            c.Write(content, r[2] - r[0] + unitsPerPixel);
            content += ' ';
            c.Write(content, r[3] - r[1] + unitsPerPixel);
            content += " re f\n";
            continue;
        }
        if (first || !(path.color == current)) {
            Append(content, "%.4g %.4g %.4g RG\n", path.color.red / 255.0, path.color.green / 255.0,
                   path.color.blue / 255.0);
            current = path.color;
            first = false;
        }
        c.Write(content, path.points[0]);
        content += ' ';
        c.Write(content, path.points[1]);
        content += " m";
        for (size_t i = 2; i + 1 < path.points.size(); i += 2) {
            content += ' ';
            c.Write(content, path.points[i]);
            content += ' ';
            c.Write(content, path.points[i + 1]);
            content += " l";
        }
        content += " S\n";
    }
    return content;
}

std::string VectorDevice::Pdf() const
{
    const double scale = POINTS_PER_MM / pixelsPerMm;
    const std::string content = Deflated(PdfContent());

    std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(out.size());
        Append(out, "%zu 0 obj\n", offsets.size());
        out += body;
        out += "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    std::string page;
    Append(page,
           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.4f %.4f] /Contents 4 0 R "
           "/Resources << /Font << /F1 5 0 R >> >> >>",
           width * scale, height * scale);
    object(page);
    std::string stream;
    Append(stream, "<< /Length %zu /Filter /FlateDecode >>\nstream\n", content.size());
    object(stream + content + "\nendstream");
    std::string font;
    Append(font, "<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding >>", TEXT_FONT);
    object(font);

    const size_t xref = out.size();
    Append(out, "xref\n0 %zu\n0000000000 65535 f \n", offsets.size() + 1);
    for (size_t offset : offsets)
        Append(out, "%010zu 00000 n \n", offset);
    Append(out, "trailer\n<< /Size %zu /Root 1 0 R >>\nstartxref\n%zu\n%%%%EOF\n", offsets.size() + 1, xref);
    return out;
}
