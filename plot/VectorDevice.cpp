// VectorDevice: strokes join into paths while each starts where the last one ended. A bitmap
// stroke covers whole pixels from the end points' pixels; a vector line of width 1 with square
// caps through the pixel centres covers the same.
#include "VectorDevice.h"

#include <cstdio>
#include <string>

namespace {

constexpr double POINTS_PER_MM = 72 / 25.4;

void Append(std::string& out, const char* format, auto... values)
{
    const int length = std::snprintf(nullptr, 0, format, values...);
    const size_t at = out.size();
    out.resize(at + size_t(length) + 1);
    std::snprintf(out.data() + at, size_t(length) + 1, format, values...);
    out.resize(at + size_t(length));
}

// Coordinates of the path as "M x y" then relative "l dx dy" steps, as SVG's short form.
void AppendSvgPath(std::string& out, const std::vector<int>& points)
{
    Append(out, "M%d %d", points[0], points[1]);
    for (size_t i = 2; i + 1 < points.size(); i += 2)
        Append(out, "l%d %d", points[i] - points[i - 2], points[i + 1] - points[i - 1]);
}

} // namespace

VectorDevice::VectorDevice(int width, int height, double pixelsPerMm)
    : width(width), height(height), pixelsPerMm(pixelsPerMm)
{}

void VectorDevice::Erase() { paths.clear(); }

void VectorDevice::SetColor(rgb_color newColor) { color = newColor; }

void VectorDevice::StrokeLine(int x1, int y1, int x2, int y2)
{
    if (!paths.empty()) {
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

std::string VectorDevice::Svg() const
{
    std::string out;
    out.reserve(paths.size() * 24 + 512);
    Append(out,
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.2fmm\" height=\"%.2fmm\" "
           "viewBox=\"0 0 %d %d\">\n",
           width / pixelsPerMm, height / pixelsPerMm, width, height);
    Append(out, "<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", width, height);
    out += "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"square\" transform=\"translate(0.5 0.5)\">\n";
    // Runs of one colour, in drawing order, share one path element.
    for (size_t i = 0; i < paths.size();) {
        const rgb_color c = paths[i].color;
        Append(out, R"(<path stroke="#%02x%02x%02x" d=")", c.red, c.green, c.blue);
        for (; i < paths.size() && paths[i].color == c; ++i)
            AppendSvgPath(out, paths[i].points);
        out += "\"/>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

std::string VectorDevice::Pdf() const
{
    // Page in points; the content is drawn in surface pixels, y downwards, through one matrix.
    const double scale = POINTS_PER_MM / pixelsPerMm;
    const double pageWidth = width * scale;
    const double pageHeight = height * scale;
    std::string content;
    Append(content, "%.5f 0 0 %.5f 0 %.4f cm\n1 1 1 rg 0 0 %d %d re f\n", scale, -scale, pageHeight, width, height);
    content += "1 0 0 1 0.5 0.5 cm 1 w 2 J 0 j\n";
    bool first = true;
    rgb_color current = {};
    for (const Path& path : paths) {
        if (first || !(path.color == current)) {
            Append(content, "%.4g %.4g %.4g RG\n", path.color.red / 255.0, path.color.green / 255.0,
                   path.color.blue / 255.0);
            current = path.color;
            first = false;
        }
        Append(content, "%d %d m", path.points[0], path.points[1]);
        for (size_t i = 2; i + 1 < path.points.size(); i += 2)
            Append(content, " %d %d l", path.points[i], path.points[i + 1]);
        content += " S\n";
    }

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
    Append(page, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.4f %.4f] /Contents 4 0 R /Resources << >> >>",
           pageWidth, pageHeight);
    object(page);
    std::string stream;
    Append(stream, "<< /Length %zu >>\nstream\n", content.size());
    object(stream + content + "endstream");

    const size_t xref = out.size();
    Append(out, "xref\n0 %zu\n0000000000 65535 f \n", offsets.size() + 1);
    for (size_t offset : offsets)
        Append(out, "%010zu 00000 n \n", offset);
    Append(out, "trailer\n<< /Size %zu /Root 1 0 R >>\nstartxref\n%zu\n%%%%EOF\n", offsets.size() + 1, xref);
    return out;
}
