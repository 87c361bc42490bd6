// VectorDevice: a plot surface that keeps the strokes as paths and writes them as an SVG
// image or a PDF document, line for line what a bitmap of the same size shows.
#pragma once

#include "PlotDevice.h"

#include <string>
#include <vector>

class VectorDevice : public PlotDevice {
public:
    // A surface of width x height pixels at pixelsPerMm; the files give its size in mm.
    VectorDevice(int width, int height, double pixelsPerMm);

    void Erase() override;
    void SetColor(rgb_color color) override;
    void StrokeLine(int x1, int y1, int x2, int y2) override;
    void FillRect(int left, int top, int right, int bottom) override;

    std::string Svg() const;
    std::string Pdf() const;

    // Connected runs of strokes of one colour, in surface pixels.
    struct Path {
        rgb_color color = {};
        std::vector<int> points; // x, y, x, y, ...
        bool filled = false;     // a filled rectangle: left, top, right, bottom
    };
    const std::vector<Path>& Paths() const { return paths; }

private:
    int width;
    int height;
    double pixelsPerMm;
    rgb_color color = {0, 0, 0, 255};
    std::vector<Path> paths;
};
