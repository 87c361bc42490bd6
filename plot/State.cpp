// Plot state and coordinate systems: construction, rounding, transforms, device set-up,
// subpages, the small getters and setters, and the error reporter.
//
// Contents
//   BPLCore, ~BPLCore          create the zero-filled state; release state and fonts
//   device_draw_line/polyline  the core's own device: draws nothing
//   plP_nearest                round half away from zero, saturating to int32
//   plP_dcpc*, plP_pcdc*       ndc <-> physical
//   plP_mmpc*                  mm -> physical
//   plP_dcmm*, plP_mmdc*       ndc <-> mm
//   plP_dcsc*                  ndc -> subpage
//   plP_wcpc*                  world -> physical
//   plP_setupDevice            the whole device set-up of a bitmap view
//   plP_setphy, plP_setpxl     device pixel ranges and resolution
//   plP_subpInit, plP_setsub   subpage layout, default sizes, current subpage
//   pladv, plgspa, plssub      select a subpage, read it in mm, (no) subpage layout
//   plP_gphy ... plgyax        plain copies between arguments and state fields
//   plP_esc                    device escape: does nothing
//   plexit, plabort, plwarn    warning alert titled after the entry; returns to the caller

#include "BPLCore.h"

#include "AlertSeam.h"
#include "Translation.h"

#include <cmath>
#include <limits>
#include <new>

namespace {

constexpr const char* ALERT_BUTTON = TRANSLATE_MARK("BPLCore", "Oh?");

// Shows the core's warning alert and waits until it is dismissed. A message that the user
// can act on is in the catalogue; the others name the core's calls and stay as written.
void ShowCoreAlert(const char* title, const char* msg)
{
    RunAlert(
        {title, Translate("BPLCore", msg), {Translate("BPLCore", ALERT_BUTTON)}, B_WIDTH_AS_USUAL, B_WARNING_ALERT});
}

} // namespace

// ---- construction ----

// BPLCore: a zero-filled state record; the font members start as declared.
BPLCore::BPLCore()
{
    // The () value-initialises the record, so every field starts at zero.
    plsc.reset(new (std::nothrow) PLState());
    if (!plsc) {
        plexit("BPLCore::BPLCore, allocation of plsc failled.");
        // A core without its state can do nothing: construction fails.
        throw std::bad_alloc();
    }
}

// ~BPLCore: release the font tables; the state record goes with plsc.
BPLCore::~BPLCore() { plfontrel(); }

// device_draw_line: the core's own device draws nothing.
void BPLCore::device_draw_line(short, short, short, short) {}

// device_draw_polyline: the core's own device draws nothing.
void BPLCore::device_draw_polyline(short*, short*, int) {}

// ---- rounding and transforms ----

// plP_dcpcx: ndc to physical x.
int32_t BPLCore::plP_dcpcx(double x) const { return plP_nearest(plsc->physXLength * x + plsc->physXMin); }

// plP_dcpcy: ndc to physical y.
int32_t BPLCore::plP_dcpcy(double y) const { return plP_nearest(plsc->physYLength * y + plsc->physYMin); }

// plP_pcdcx: physical to ndc x.
double BPLCore::plP_pcdcx(int x) const { return double(x - plsc->physXMin) / plsc->physXLength; }

// plP_pcdcy: physical to ndc y.
double BPLCore::plP_pcdcy(int y) const { return double(y - plsc->physYMin) / plsc->physYLength; }

// plP_mmpcx: mm from the device's left edge to physical x.
int32_t BPLCore::plP_mmpcx(double x) const { return plP_nearest(plsc->pixelsPerMmX * x + plsc->physXMin); }

// plP_mmpcy: mm from the device's bottom edge to physical y.
int32_t BPLCore::plP_mmpcy(double y) const { return plP_nearest(plsc->pixelsPerMmY * y + plsc->physYMin); }

// plP_dcmmx: ndc to mm in x.
double BPLCore::plP_dcmmx(double x) const { return x * std::abs(plsc->physXMax - plsc->physXMin) / plsc->pixelsPerMmX; }

// plP_dcmmy: ndc to mm in y.
double BPLCore::plP_dcmmy(double y) const { return y * std::abs(plsc->physYMax - plsc->physYMin) / plsc->pixelsPerMmY; }

// plP_mmdcx: mm to ndc in x.
double BPLCore::plP_mmdcx(double x) const { return x * plsc->pixelsPerMmX / std::abs(plsc->physXMax - plsc->physXMin); }

// plP_mmdcy: mm to ndc in y.
double BPLCore::plP_mmdcy(double y) const { return y * plsc->pixelsPerMmY / std::abs(plsc->physYMax - plsc->physYMin); }

// plP_dcscx: ndc to the current subpage's 0..1 in x.
double BPLCore::plP_dcscx(double x) const
{
    return (x - plsc->subpageNdcXMin) / (plsc->subpageNdcXMax - plsc->subpageNdcXMin);
}

// plP_dcscy: ndc to the current subpage's 0..1 in y.
double BPLCore::plP_dcscy(double y) const
{
    return (y - plsc->subpageNdcYMin) / (plsc->subpageNdcYMax - plsc->subpageNdcYMin);
}

// plP_wcpcx: world to physical x, through the transform plwind built.
int32_t BPLCore::plP_wcpcx(double x) const
{
    return plP_nearest(plsc->worldToPhysXScale * x + plsc->worldToPhysXOffset);
}

// plP_wcpcy: world to physical y, through the transform plwind built.
int32_t BPLCore::plP_wcpcy(double y) const
{
    return plP_nearest(plsc->worldToPhysYScale * y + plsc->worldToPhysYOffset);
}

// ---- device set-up and subpages ----

// plP_setphy: store the device's pixel ranges and lengths; report a minimum above its maximum.
void BPLCore::plP_setphy(int xmin, int xmax, int ymin, int ymax)
{
    if (xmin > xmax || ymin > ymax)
        plexit("plP_setphy: device minima must not exceed maxima");
    plsc->physXMin = xmin;
    plsc->physXMax = xmax;
    plsc->physYMin = ymin;
    plsc->physYMax = ymax;
    plsc->physXLength = xmax - xmin;
    plsc->physYLength = ymax - ymin;
}

// plP_setpxl: store the device's resolution in pixels per mm.
void BPLCore::plP_setpxl(double xpmm, double ypmm)
{
    plsc->pixelsPerMmX = xpmm;
    plsc->pixelsPerMmY = ypmm;
}

// plP_setupDevice: resolution, pixel ranges and level 1; the standard fonts; subpage sizes;
// label digits where still unset; the clip rectangle on the whole device; subpage 1.
void BPLCore::plP_setupDevice(int width, int height, double pixelsPerMm, FontLoading fonts)
{
    constexpr int LABEL_DIGITS = 4;
    plP_setpxl(pixelsPerMm, pixelsPerMm);
    plP_setphy(0, width, 0, height);
    plsc->initLevel = 1;
    if (fonts == FontLoading::Load)
        plfntld(0);
    plP_subpInit();
    if (plsc->xDigitsMax == 0)
        plsc->xDigitsMax = LABEL_DIGITS;
    if (plsc->yDigitsMax == 0)
        plsc->yDigitsMax = LABEL_DIGITS;
    plP_sclp(plsc->physXMin, plsc->physXMax, plsc->physYMin, plsc->physYMax);
    pladv(0);
}

// plP_subpInit: at least one subpage each way, none selected, sizes from the device size.
void BPLCore::plP_subpInit()
{
    // Default sizes are in units of 1/200 of the device's mean side in mm.
    constexpr double SIZE_UNIT_DIVISOR = 200.0;
    constexpr double CHAR_HEIGHT_UNITS = 4.0;
    constexpr double SYMBOL_HEIGHT_UNITS = 4.0;
    constexpr double MAJOR_TICK_UNITS = 3.0;
    constexpr double MINOR_TICK_UNITS = 1.5;

    if (plsc->subpagesX <= 0)
        plsc->subpagesX = 1;
    if (plsc->subpagesY <= 0)
        plsc->subpagesY = 1;
    plsc->currentSubpage = 0;

    double s = ((plsc->physXMax - plsc->physXMin) / plsc->pixelsPerMmX +
                (plsc->physYMax - plsc->physYMin) / plsc->pixelsPerMmY) *
               0.5 / SIZE_UNIT_DIVISOR;
    if (plsc->subpagesY > 1)
        s /= std::sqrt(double(plsc->subpagesY));

    plsc->charHeightDefault = CHAR_HEIGHT_UNITS * s;
    plsc->charHeight = CHAR_HEIGHT_UNITS * s;
    plsc->symbolHeight = SYMBOL_HEIGHT_UNITS * s;
    plsc->majorTickLength = MAJOR_TICK_UNITS * s;
    plsc->minorTickLength = MINOR_TICK_UNITS * s;
}

// plP_setsub: place the current subpage (counted row by row from the top left) and clip to it.
void BPLCore::plP_setsub()
{
    const int k = plsc->currentSubpage - 1;
    const int column = k % plsc->subpagesX;
    const int row = k / plsc->subpagesX;
    const double across = plsc->subpagesX;
    const double down = plsc->subpagesY;

    plsc->subpageNdcXMin = column / across;
    plsc->subpageNdcXMax = (column + 1) / across;
    plsc->subpageNdcYMin = (plsc->subpagesY - row - 1) / down;
    plsc->subpageNdcYMax = (plsc->subpagesY - row) / down;

    plsc->subpagePhysXMin = plP_dcpcx(plsc->subpageNdcXMin);
    plsc->subpagePhysXMax = plP_dcpcx(plsc->subpageNdcXMax);
    plsc->subpagePhysYMin = plP_dcpcy(plsc->subpageNdcYMin);
    plsc->subpagePhysYMax = plP_dcpcy(plsc->subpageNdcYMax);

    plP_sclp(plsc->subpagePhysXMin, plsc->subpagePhysXMax, plsc->subpagePhysYMin, plsc->subpagePhysYMax);
}

// pladv: select subpage page, or the next one (wrapping) for 0; clears nothing.
void BPLCore::pladv(int page)
{
    if (plsc->initLevel <= 0) {
        plabort("pladv: Please call plinit first");
        return;
    }
    const int count = plsc->subpagesX * plsc->subpagesY;
    if (page > 0 && page <= count) {
        plsc->currentSubpage = page;
    } else if (page != 0) {
        plabort("pladv: Invalid subpage number");
        return;
    } else if (plsc->currentSubpage < count) {
        ++plsc->currentSubpage;
    } else {
        plsc->currentSubpage = 1;
    }
    plP_setsub();
}

// plgspa: the current subpage in mm from the device's lower-left corner.
void BPLCore::plgspa(double* xmin, double* xmax, double* ymin, double* ymax)
{
    if (plsc->initLevel <= 0) {
        plabort("plgspa: Please call plinit first");
        return;
    }
    *xmin = plP_dcmmx(plsc->subpageNdcXMin);
    *xmax = plP_dcmmx(plsc->subpageNdcXMax);
    *ymin = plP_dcmmy(plsc->subpageNdcYMin);
    *ymax = plP_dcmmy(plsc->subpageNdcYMax);
}

// plssub: a plot has exactly one subpage; this only says so.
void BPLCore::plssub(int, int) { plwarn("plssub: no subwindows in BeOS port."); }

// ---- getters and setters ----

// plP_gphy: the device's pixel ranges.
void BPLCore::plP_gphy(int* xmin, int* xmax, int* ymin, int* ymax)
{
    *xmin = plsc->physXMin;
    *xmax = plsc->physXMax;
    *ymin = plsc->physYMin;
    *ymax = plsc->physYMax;
}

// plP_gvpw: the window, as widened by plwind.
void BPLCore::plP_gvpw(double* xmin, double* xmax, double* ymin, double* ymax)
{
    *xmin = plsc->windowWorldXMin;
    *xmax = plsc->windowWorldXMax;
    *ymin = plsc->windowWorldYMin;
    *ymax = plsc->windowWorldYMax;
}

// plP_sclp: set the clip rectangle, physical, bounds inclusive.
void BPLCore::plP_sclp(int xmin, int xmax, int ymin, int ymax)
{
    plsc->clipXMin = xmin;
    plsc->clipXMax = xmax;
    plsc->clipYMin = ymin;
    plsc->clipYMax = ymax;
}

// plP_gclp: the clip rectangle.
void BPLCore::plP_gclp(int* xmin, int* xmax, int* ymin, int* ymax)
{
    *xmin = plsc->clipXMin;
    *xmax = plsc->clipXMax;
    *ymin = plsc->clipYMin;
    *ymax = plsc->clipYMax;
}

// plP_gprec: whether label decimals are fixed, and how many.
void BPLCore::plP_gprec(int* fixed, int* prec)
{
    *fixed = plsc->labelPrecisionFixed;
    *prec = plsc->labelPrecision;
}

// plgchr: default and current character height in mm.
void BPLCore::plgchr(double* defaultHeight, double* height)
{
    *defaultHeight = plsc->charHeightDefault;
    *height = plsc->charHeight;
}

// plsxax: digit limit and digits used for x-axis labels.
void BPLCore::plsxax(int digitsMax, int digits)
{
    plsc->xDigitsMax = digitsMax;
    plsc->xDigits = digits;
}

// plgxax: digit limit and digits used for x-axis labels.
void BPLCore::plgxax(int* digitsMax, int* digits)
{
    *digitsMax = plsc->xDigitsMax;
    *digits = plsc->xDigits;
}

// plsyax: digit limit and digits used for y-axis labels.
void BPLCore::plsyax(int digitsMax, int digits)
{
    plsc->yDigitsMax = digitsMax;
    plsc->yDigits = digits;
}

// plgyax: digit limit and digits used for y-axis labels.
void BPLCore::plgyax(int* digitsMax, int* digits)
{
    *digitsMax = plsc->yDigitsMax;
    *digits = plsc->yDigits;
}

// plP_esc: escape to the device; no device of this system has any.
void BPLCore::plP_esc(int, void*) {}

// ---- error reporting ----

// plexit: report a fault the caller carries on from.
void BPLCore::plexit(const char* msg) { ShowCoreAlert("BPLCore::plexit", msg); }

// plabort: report a refused call; the caller returns with the state unchanged.
void BPLCore::plabort(const char* msg) { ShowCoreAlert("BPLCore::plabort", msg); }

// plwarn: report a corrected or skipped input.
void BPLCore::plwarn(const char* msg) { ShowCoreAlert("BPLCore::plwarn", msg); }
