// Viewport and window: where on the subpage the plot box lies, which world range it shows,
// and the world-to-physical and world-to-mm transforms built from the two.
//
// Contents
//   plvpor   viewport as fractions of the current subpage, clipped to the device
//   plsvpa   viewport in mm from the current subpage's lower-left corner
//   plvsta   the standard viewport: the subpage less the character-height margins
//   plwind   the window, and with it both world transforms
//   plvpas   largest viewport of a given aspect ratio centred within given fractions
//   plvasp   largest viewport of a given aspect ratio within the standard margins, centred

#include "BPLCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Margins of the standard viewport, in character heights.
constexpr double LEFT_MARGIN = 8.0;
constexpr double RIGHT_MARGIN = 5.0;
constexpr double BOTTOM_MARGIN = 5.0;
constexpr double TOP_MARGIN = 5.0;

// The window is widened by this fraction of its range on each side.
constexpr double WINDOW_WIDENING = 1.0e-5;

// A rectangle in mm from the current subpage's lower-left corner.
struct MmBox {
    double left, right, bottom, top;
};

// The largest box of aspect ratio (height / width) centred within the given one.
MmBox LargestCentred(const MmBox& within, double aspect)
{
    const double width = within.right - within.left;
    const double height = within.top - within.bottom;
    double boxWidth = width;
    double boxHeight = width * aspect;
    if (boxHeight > height) {
        boxHeight = height;
        boxWidth = height / aspect;
    }
    const double left = within.left + (width - boxWidth) / 2;
    const double bottom = within.bottom + (height - boxHeight) / 2;
    return {left, left + boxWidth, bottom, bottom + boxHeight};
}

} // namespace

// plvpor: set the viewport as fractions of the current subpage; clip to it within the device.
void BPLCore::plvpor(double xmin, double xmax, double ymin, double ymax)
{
    if (plsc->initLevel <= 0) {
        plabort("plvpor: Please call plinit first");
        return;
    }
    if (xmin >= xmax || ymin >= ymax) {
        char msg[160];
        std::snprintf(msg, sizeof msg, "plvpor: Invalid limits: xmin=%e xmax=%e ymin=%e ymax=%e !", xmin, xmax, ymin,
                      ymax);
        plabort(msg);
        return;
    }
    if (plsc->currentSubpage < 1 || plsc->currentSubpage > plsc->subpagesX * plsc->subpagesY) {
        plabort("plvpor: Please call pladv or plenv to go to a subpage");
        return;
    }

    const double subWidth = plsc->subpageNdcXMax - plsc->subpageNdcXMin;
    const double subHeight = plsc->subpageNdcYMax - plsc->subpageNdcYMin;
    plsc->viewportNdcXMin = plsc->subpageNdcXMin + xmin * subWidth;
    plsc->viewportNdcXMax = plsc->subpageNdcXMin + xmax * subWidth;
    plsc->viewportNdcYMin = plsc->subpageNdcYMin + ymin * subHeight;
    plsc->viewportNdcYMax = plsc->subpageNdcYMin + ymax * subHeight;

    plsc->viewportPhysXMin = plP_dcpcx(plsc->viewportNdcXMin);
    plsc->viewportPhysXMax = plP_dcpcx(plsc->viewportNdcXMax);
    plsc->viewportPhysYMin = plP_dcpcy(plsc->viewportNdcYMin);
    plsc->viewportPhysYMax = plP_dcpcy(plsc->viewportNdcYMax);

    plP_sclp(std::max(plsc->physXMin, plsc->viewportPhysXMin), std::min(plsc->physXMax, plsc->viewportPhysXMax),
             std::max(plsc->physYMin, plsc->viewportPhysYMin), std::min(plsc->physYMax, plsc->viewportPhysYMax));
    plsc->initLevel = 2;
}

// plsvpa: set the viewport in mm from the current subpage's lower-left corner; clip to it
// as it is, even where it leaves the device.
void BPLCore::plsvpa(double xmin, double xmax, double ymin, double ymax)
{
    if (plsc->initLevel <= 0) {
        plabort("plsvpa: Please call plinit first");
        return;
    }
    if (xmin >= xmax || ymin >= ymax) {
        plabort("plsvpa: Invalid limits");
        return;
    }
    if (plsc->currentSubpage < 1 || plsc->currentSubpage > plsc->subpagesX * plsc->subpagesY) {
        plabort("plsvpa: Please call pladv or plenv to go to a subpage");
        return;
    }

    const double sx = plP_dcmmx(plsc->subpageNdcXMin);
    const double sy = plP_dcmmy(plsc->subpageNdcYMin);
    plsc->viewportNdcXMin = plP_mmdcx(xmin + sx);
    plsc->viewportNdcXMax = plP_mmdcx(xmax + sx);
    plsc->viewportNdcYMin = plP_mmdcy(ymin + sy);
    plsc->viewportNdcYMax = plP_mmdcy(ymax + sy);

    plsc->viewportPhysXMin = plP_dcpcx(plsc->viewportNdcXMin);
    plsc->viewportPhysXMax = plP_dcpcx(plsc->viewportNdcXMax);
    plsc->viewportPhysYMin = plP_dcpcy(plsc->viewportNdcYMin);
    plsc->viewportPhysYMax = plP_dcpcy(plsc->viewportNdcYMax);

    plP_sclp(plsc->viewportPhysXMin, plsc->viewportPhysXMax, plsc->viewportPhysYMin, plsc->viewportPhysYMax);
    plsc->initLevel = 2;
}

// plvsta: set the standard viewport, the subpage less 8 character heights on the left and 5
// on the other sides.
void BPLCore::plvsta()
{
    if (plsc->initLevel <= 0) {
        plabort("plvsta: Please call plinit first");
        return;
    }
    const double h = plsc->charHeight;
    const double left = plP_dcmmx(plsc->subpageNdcXMin) + LEFT_MARGIN * h;
    const double right = plP_dcmmx(plsc->subpageNdcXMax) - RIGHT_MARGIN * h;
    const double bottom = plP_dcmmy(plsc->subpageNdcYMin) + BOTTOM_MARGIN * h;
    const double top = plP_dcmmy(plsc->subpageNdcYMax) - TOP_MARGIN * h;
    plvpor(plP_dcscx(plP_mmdcx(left)), plP_dcscx(plP_mmdcx(right)), plP_dcscy(plP_mmdcy(bottom)),
           plP_dcscy(plP_mmdcy(top)));
}

// plwind: set the world range shown by the viewport and build the world transforms; a
// degenerate range is widened by 1 each way.
void BPLCore::plwind(double xmin, double xmax, double ymin, double ymax)
{
    if (plsc->initLevel <= 1) {
        plabort("plwind: Please set up viewport first");
        return;
    }
    if (xmin == xmax) {
        plwarn("plwind: Invalid window limits in x.");
        xmin -= 1;
        xmax += 1;
    }
    if (ymin == ymax) {
        plwarn("plwind: Invalid window limits in y.");
        ymin -= 1;
        ymax += 1;
    }

    const double dx = (xmax - xmin) * WINDOW_WIDENING;
    const double dy = (ymax - ymin) * WINDOW_WIDENING;
    plsc->windowWorldXMin = xmin - dx;
    plsc->windowWorldXMax = xmax + dx;
    plsc->windowWorldYMin = ymin - dy;
    plsc->windowWorldYMax = ymax + dy;
    const double w = plsc->windowWorldXMax - plsc->windowWorldXMin;
    const double h = plsc->windowWorldYMax - plsc->windowWorldYMin;

    // The scale spans the widened range, the offset the given one.
    const double px1 = plsc->viewportPhysXMin, px2 = plsc->viewportPhysXMax;
    const double py1 = plsc->viewportPhysYMin, py2 = plsc->viewportPhysYMax;
    plsc->worldToPhysXScale = (px2 - px1) / w;
    plsc->worldToPhysXOffset = (xmax * px1 - xmin * px2) / w;
    plsc->worldToPhysYScale = (py2 - py1) / h;
    plsc->worldToPhysYOffset = (ymax * py1 - ymin * py2) / h;

    const double mx1 = plP_dcmmx(plsc->viewportNdcXMin), mx2 = plP_dcmmx(plsc->viewportNdcXMax);
    const double my1 = plP_dcmmy(plsc->viewportNdcYMin), my2 = plP_dcmmy(plsc->viewportNdcYMax);
    plsc->worldToMmXScale = (mx2 - mx1) / w;
    plsc->worldToMmXOffset = (xmax * mx1 - xmin * mx2) / w;
    plsc->worldToMmYScale = (my2 - my1) / h;
    plsc->worldToMmYOffset = (ymax * my1 - ymin * my2) / h;

    plsc->initLevel = 3;
}

// plvpas: set the largest viewport of aspect ratio (height / width, in mm) that fits centred
// within the viewport the fractions give of the current subpage.
void BPLCore::plvpas(double xmin, double xmax, double ymin, double ymax, double aspect)
{
    if (plsc->initLevel <= 0) {
        plabort("plvpas: Please call plinit first");
        return;
    }
    if (xmin >= xmax || ymin >= ymax) {
        plabort("plvpas: Invalid limits");
        return;
    }
    if (plsc->currentSubpage < 1 || plsc->currentSubpage > plsc->subpagesX * plsc->subpagesY) {
        plabort("plvpas: Please call pladv or plenv to go to a subpage");
        return;
    }
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        plabort("plvpas: Invalid aspect ratio");
        return;
    }

    double sxmin, sxmax, symin, symax;
    plgspa(&sxmin, &sxmax, &symin, &symax);
    const double width = sxmax - sxmin;
    const double height = symax - symin;
    const MmBox box = LargestCentred({xmin * width, xmax * width, ymin * height, ymax * height}, aspect);
    plsvpa(box.left, box.right, box.bottom, box.top);
}

// plvasp: set the largest viewport of aspect ratio (height / width, in mm) that fits centred
// within the standard viewport's margins.
void BPLCore::plvasp(double aspect)
{
    if (plsc->initLevel <= 0) {
        plabort("plvasp: Please call plinit first");
        return;
    }
    if (plsc->currentSubpage < 1 || plsc->currentSubpage > plsc->subpagesX * plsc->subpagesY) {
        plabort("plvasp: Please call pladv or plenv to go to a subpage");
        return;
    }
    if (!(aspect > 0) || !std::isfinite(aspect)) {
        plabort("plvasp: Invalid aspect ratio");
        return;
    }

    double sxmin, sxmax, symin, symax;
    plgspa(&sxmin, &sxmax, &symin, &symax);
    const double h = plsc->charHeight;
    const MmBox within{LEFT_MARGIN * h, (sxmax - sxmin) - RIGHT_MARGIN * h, BOTTOM_MARGIN * h,
                       (symax - symin) - TOP_MARGIN * h};
    const MmBox box = LargestCentred(within, aspect);
    plsvpa(box.left, box.right, box.bottom, box.top);
}
