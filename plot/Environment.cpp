// Plot environment: viewport, window and box of a complete plot in one call.
//
// Contents
//   plenv   check the ranges, set the standard or an equal-scale viewport, set the window
//           and draw the box chosen by the axis code

#include "BPLCore.h"

#include <algorithm>
#include <cmath>

namespace {

// Margins around an equal-scale box, in character heights (those of the standard viewport).
constexpr double LEFT_MARGIN = 8.0;
constexpr double RIGHT_MARGIN = 5.0;
constexpr double BOTTOM_MARGIN = 5.0;
constexpr double TOP_MARGIN = 5.0;

// The plbox options of one axis code.
struct BoxOptions {
    int axis;
    const char* x;
    const char* y;
};

constexpr BoxOptions BOX_OPTIONS[] = {
    {-1, "bc", "bc"},           {0, "bcnst", "bcnstv"},    {1, "abcnst", "abcnstv"},
    {2, "abcgnst", "abcgnstv"}, {10, "bclnst", "bcnstv"},  {11, "bclnst", "abcnstv"},
    {20, "bcnst", "bclnstv"},   {21, "bcnst", "abclnstv"}, {30, "bclnst", "bclnstv"},
};

// Axis code that sets viewport and window but draws no box.
constexpr int AXIS_NO_BOX = -2;

} // namespace

// plenv: set up a whole plot: viewport (just 0 standard, 1 equal scales), window from the
// world ranges, and the box, axes and labels that the axis code selects.
void BPLCore::plenv(double xmin, double xmax, double ymin, double ymax, int just, int axis)
{
    if (plsc->initLevel <= 0) {
        plabort("plenv: Please call plinit first");
        return;
    }
    if (xmin == xmax) {
        plabort("plenv: Invalid xmin and xmax arguments");
        return;
    }
    if (ymin == ymax) {
        plabort("plenv: Invalid ymin and ymax arguments");
        return;
    }
    if (just != 0 && just != 1) {
        plabort("plenv: Invalid just option");
        return;
    }

    if (just == 0) {
        plvsta();
    } else {
        // The larger of the two scales (world units per mm) fits both ranges in the margins.
        const double h = plsc->charHeight;
        const double xsize = std::abs(xmax - xmin);
        const double ysize = std::abs(ymax - ymin);
        double sxmin, sxmax, symin, symax;
        plgspa(&sxmin, &sxmax, &symin, &symax);
        const double subWidth = sxmax - sxmin;
        const double subHeight = symax - symin;
        const double xscale = xsize / (subWidth - LEFT_MARGIN * h - RIGHT_MARGIN * h);
        const double yscale = ysize / (subHeight - BOTTOM_MARGIN * h - TOP_MARGIN * h);
        const double scale = std::max(xscale, yscale);
        const double width = xsize / scale;
        const double height = ysize / scale;
        const double left = std::max(LEFT_MARGIN * h, (subWidth - width) / 2);
        const double bottom = std::max(BOTTOM_MARGIN * h, (subHeight - height) / 2);
        plsvpa(left, left + width, bottom, bottom + height);
    }

    plwind(xmin, xmax, ymin, ymax);

    if (axis == AXIS_NO_BOX)
        return;
    const auto options = std::find_if(std::begin(BOX_OPTIONS), std::end(BOX_OPTIONS),
                                      [axis](const BoxOptions& o) { return o.axis == axis; });
    if (options == std::end(BOX_OPTIONS)) {
        plwarn("plenv: Invalid axis argument");
        return;
    }
    plbox(options->x, 0.0, 0, options->y, 0.0, 0);
}
