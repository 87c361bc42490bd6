// VectorDevice: a plot surface that keeps the strokes as paths and writes them as an SVG
// image or a PDF document. Coordinates come in units of 1/unitsPerPixel of a pixel of the
// picture, so a figure drawn at that scale keeps the core's precision rather than the pixel
// grid; the labels the strokes letter are kept too, for an invisible text layer under them.
#pragma once

#include "PlotDevice.h"

#include <string>
#include <vector>

class VectorDevice : public PlotDevice {
public:
    // A surface of width x height pixels at pixelsPerMm (the files give its size in mm), taking
    // coordinates in units of 1/unitsPerPixel pixel.
    VectorDevice(int width, int height, double pixelsPerMm, int unitsPerPixel = 1);

    void Erase() override;
    void SetColor(rgb_color color) override;
    void StrokeLine(int x1, int y1, int x2, int y2) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void Label(double x, double y, double height, double degrees, double justification, const char* text) override;

    std::string Svg() const;
    std::string Pdf() const;
    // The PDF's page content before compression: the drawing operators.
    std::string PdfContent() const;

    // Connected runs of strokes of one colour, in device units.
    struct Path {
        rgb_color color = {};
        std::vector<int> points; // x, y, x, y, ...
        bool filled = false;     // a filled rectangle: left, top, right, bottom
    };
    const std::vector<Path>& Paths() const { return paths; }
    // A label: the left end of its baseline, its height (pixels of the picture), direction.
    struct TextLabel {
        double x = 0, y = 0, height = 0, degrees = 0;
        std::string text;
    };
    const std::vector<TextLabel>& Labels() const { return labels; }

private:
    int width;
    int height;
    double pixelsPerMm;
    int unitsPerPixel;
    rgb_color color = {0, 0, 0, 255};
    std::vector<Path> paths;
    std::vector<TextLabel> labels;
};
