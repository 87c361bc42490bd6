// The complete plotting state of one plot: device, subpage, viewport, window, sizes.
#pragma once

#include <cstdint>

// Physical means device pixels with y upwards, ndc normalised device coordinates
// (0 to 1 across the whole device), mm millimetres from the device's lower-left corner.
// The record starts all-zero; the comments name who writes each field.
struct PLState {
    // Set-up level: 0 nothing, 1 device ready, 2 viewport set, 3 window set.
    int32_t initLevel;

    // Pen (pen operations).
    int32_t penX, penY;  // physical
    // Mark/space pairs of the line style; 0 is solid (text stroking saves and restores it).
    int32_t dashCount;
    // Escape character of text strings; '#' once plgesc ran.
    char escapeChar;

    // Sizes (plP_subpInit).
    double charHeightDefault;  // mm
    double charHeight;         // mm
    double symbolHeight;       // mm, point markers
    double majorTickLength;    // mm
    double minorTickLength;    // mm

    // Numeric label format (never changed: automatic).
    int32_t labelPrecisionFixed;
    int32_t labelPrecision;
    // Digit limits and digits used by the last labelling (plsxax, plsyax).
    int32_t xDigitsMax, xDigits;
    int32_t yDigitsMax, yDigits;

    // Viewport (plvpor, plsvpa).
    int32_t viewportPhysXMin, viewportPhysXMax, viewportPhysYMin, viewportPhysYMax;  // physical
    // Current subpage (plP_setsub).
    int32_t subpagePhysXMin, subpagePhysXMax, subpagePhysYMin, subpagePhysYMax;  // physical
    // Clip rectangle, bounds inclusive (plP_sclp, plvpor, plsvpa, device set-up).
    int32_t clipXMin, clipXMax, clipYMin, clipYMax;  // physical

    // Device (plP_setphy, plP_setpxl).
    int32_t physXMin, physXMax, physXLength;  // pixels; length = max - min
    int32_t physYMin, physYMax, physYLength;  // pixels
    double pixelsPerMmX, pixelsPerMmY;

    // Subpages (plP_subpInit, pladv, plP_setsub).
    int32_t subpagesX, subpagesY;
    int32_t currentSubpage;  // 1-based, row by row from the top left; 0 before pladv
    double subpageNdcXMin, subpageNdcXMax, subpageNdcYMin, subpageNdcYMax;  // ndc

    // Viewport in ndc (plvpor, plsvpa).
    double viewportNdcXMin, viewportNdcXMax, viewportNdcYMin, viewportNdcYMax;

    // Window, widened slightly (plwind).
    double windowWorldXMin, windowWorldXMax, windowWorldYMin, windowWorldYMax;  // world
    // physical = scale * world + offset, before rounding (plwind).
    double worldToPhysXScale, worldToPhysXOffset, worldToPhysYScale, worldToPhysYOffset;
    // mm = scale * world + offset (plwind).
    double worldToMmXScale, worldToMmXOffset, worldToMmYScale, worldToMmYOffset;
};
