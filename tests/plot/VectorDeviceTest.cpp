// The vector device: strokes join into paths of one colour, and the SVG and PDF say exactly
// those paths, with a PDF cross-reference table that points at its objects.
#include "VectorDevice.h"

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
    EXPECT_NE(pdf.find("0 0 1 RG\n1 1 m 5 1 l 5 5 l S\n1 0 0 RG\n2 6 m 2 6 l S\n7 2 m 9 3 l S\n"), std::string::npos)
        << pdf;
    const size_t startxref = pdf.rfind("startxref\n");
    ASSERT_NE(startxref, std::string::npos);
    const size_t xref = std::stoul(pdf.substr(startxref + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
    for (int object = 1; object <= 4; ++object) {
        SCOPED_TRACE(object);
        // Entry n is the 20-byte line after the header lines "xref", "0 5" and entry 0.
        const size_t entry = xref + 5 + 4 + 20 * size_t(object);
        const size_t offset = std::stoul(pdf.substr(entry, 10));
        const std::string header = std::to_string(object) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(offset, header.size(), header), 0);
    }
}

} // namespace
