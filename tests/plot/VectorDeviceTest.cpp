// The vector device: strokes join into paths of one colour, and the SVG and PDF say exactly
// those paths, with a PDF cross-reference table that points at its objects.
#include "VectorDevice.h"
#include "PlotCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr rgb_color BLUE = {0, 0, 255, 255};
constexpr rgb_color RED = {255, 0, 0, 255};

// A three-point polyline in blue, then a lone dot and a segment in red.
VectorDevice Sample()
{
    VectorDevice device(10, 8, 2.0);
    device.SetColor(BLUE);
    device.StrokeLine(1, 1, 5, 1);
    device.StrokeLine(5, 1, 5, 5);
    device.StrokeLine(5, 5, 5, 5); // goes nowhere: adds nothing to the path
    device.SetColor(RED);
    device.StrokeLine(2, 6, 2, 6); // a dot
    device.StrokeLine(7, 2, 9, 3);
    return device;
}

TEST(VectorDevice, StrokesJoinWhileTheyContinueInOneColour)
{
    const VectorDevice device = Sample();
    const struct {
        rgb_color color;
        std::vector<int> points;
    } expected[] = {{BLUE, {1, 1, 5, 1, 5, 5}}, {RED, {2, 6, 2, 6}}, {RED, {7, 2, 9, 3}}};
    ASSERT_EQ(device.Paths().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(device.Paths()[i].color == expected[i].color);
        EXPECT_EQ(device.Paths()[i].points, expected[i].points);
    }
    VectorDevice erased = Sample();
    erased.Erase();
    EXPECT_TRUE(erased.Paths().empty());
}

TEST(VectorDevice, SvgHoldsOnePathElementPerColourRunInMillimetres)
{
    const std::string svg = Sample().Svg();
    EXPECT_NE(svg.find("width=\"5.00mm\" height=\"4.00mm\" viewBox=\"0 0 10 8\""), std::string::npos);
    EXPECT_NE(svg.find("<path stroke=\"#0000ff\" d=\"M1 1l4 0l0 4\"/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path stroke=\"#ff0000\" d=\"M2 6l0 0M7 2l2 1\"/>"), std::string::npos) << svg;
}

TEST(VectorDevice, PdfCrossReferencesPointAtTheirObjects)
{
    const std::string pdf = Sample().Pdf();
    EXPECT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    EXPECT_NE(Sample().PdfContent().find("0 0 1 RG\n1 1 m 5 1 l 5 5 l S\n1 0 0 RG\n2 6 m 2 6 l S\n7 2 m 9 3 l S\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("/Filter /FlateDecode"), std::string::npos);
    const size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const size_t xref = std::stoul(pdf.substr(startxref + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    for (int object = 1; object <= 5; ++object) {
        SCOPED_TRACE(object);
        // Entry n is the 20-byte line after the header lines "xref", "0 6" and entry 0.
        const size_t entry = xref + 5 + 4 + 20 * size_t(object);
        const size_t offset = std::stoul(pdf.substr(entry, 10));
        const std::string header = std::to_string(object) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(offset, header.size(), header), 0);
    }
}

// Coordinates in fractions of a pixel are written as the shortest exact decimals.
TEST(VectorDevice, FinerUnitsAreWrittenAsShortDecimals)
{
    const struct {
        int units;
        int x1, y1, x2, y2;
        const char* path;
    } cases[] = {
        {50, 1, 50, 126, 25, "M0.02 1l2.5 -0.5"},
        {50, 5000, 0, 0, 0, "M100 0l-100 0"},
        {64, 1, 96, 65, 96, "M0.015625 1.5l1 0"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        VectorDevice device(10, 8, 2.0, row.units);
        device.SetColor(BLUE);
        device.StrokeLine(row.x1, row.y1, row.x2, row.y2);
        EXPECT_NE(device.Svg().find(std::string("d=\"") + row.path + "\""), std::string::npos) << device.Svg();
    }
}

// Labels are kept as plain text for the layer a reader searches, invisible in both files.
TEST(VectorDevice, LabelsBecomeAnInvisibleTextLayer)
{
    VectorDevice device(100, 80, 2.0, 10);
    device.Label(200, 300, 80, 90, 0, PlotCanvas::PlainText("Atomic volume (cm#u3#d/gmol)").c_str());
    ASSERT_EQ(device.Labels().size(), 1u);
    EXPECT_EQ(device.Labels()[0].text, "Atomic volume (cm3/gmol)");
    EXPECT_DOUBLE_EQ(device.Labels()[0].x, 20);
    EXPECT_NE(device.Svg().find("fill-opacity=\"0\""), std::string::npos);
    EXPECT_NE(device.Svg().find("rotate(-90 20 30)\">Atomic volume (cm3/gmol)</text>"), std::string::npos)
        << device.Svg();
    EXPECT_NE(device.PdfContent().find("BT 3 Tr\n"), std::string::npos);
    EXPECT_NE(device.PdfContent().find("(Atomic volume \\(cm3/gmol\\)) Tj"), std::string::npos) << device.PdfContent();
}

// The text font's encoding holds the letters of German and French: a translated label stays
// searchable in the PDF; the SVG holds UTF-8 as it is.
TEST(VectorDevice, TextLayerKeepsTheLettersOfTheTranslations)
{
    const struct {
        const char* text;
        const char* pdf;
    } cases[] = {
        {"Num\u00e9ro atomique", R"((Num\351ro atomique) Tj)"},
        {"W\u00e4rme \u00df \u00c5", R"((W\344rme \337 \305) Tj)"},
        {"d\u2019\u00e9bullition \u0153", R"((d\222\351bullition \234) Tj)"},
        {"\u03a9 and \u2192: no code", "(? and ?: no code) Tj"},
    };
    for (const auto& row : cases) {
        VectorDevice device(100, 80, 2.0, 10);
        device.Label(200, 300, 80, 0, 0, row.text);
        EXPECT_NE(device.PdfContent().find(row.pdf), std::string::npos) << row.text << "\n" << device.PdfContent();
        EXPECT_NE(device.Svg().find(row.text), std::string::npos) << row.text;
    }
    VectorDevice broken(100, 80, 2.0, 10);
    broken.Label(200, 300, 80, 0, 0, "a broken \xc3 byte");
    EXPECT_NE(broken.PdfContent().find("(a broken ? byte) Tj"), std::string::npos);
}

TEST(PlotCanvas, PlainTextDropsTheEscapesOfHowAndKeepsWhat)
{
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"cm#u3#d/gmol", "cm3/gmol"},
        {"10#u-12#dcm", "10-12cm"},
        {"a##b", "a#b"},
        {"#ga", "a"},
        {"#(229)x", "x"},
        {"end#", "end"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(PlotCanvas::PlainText(row.text), row.plain) << row.text;
}

} // namespace
