// The complete plotting state of one plot: device, subpage, viewport, window, sizes.
#pragma once

#include <cstdint>

// Physical means device pixels with y upwards, ndc normalised device coordinates
// (0 to 1 across the whole device), mm millimetres from the device's lower-left corner.
// The record starts all-zero; the comments name who writes each field.
struct PLState {
    // Set-up level: 0 nothing, 1 device ready, 2 viewport set, 3 window set.
    int32_t initLevel = 0;

    // Pen (pen operations).
    int32_t penX = 0, penY = 0; // physical
    // Mark/space pairs of the line style; 0 is solid (text stroking saves and restores it).
    int32_t dashCount = 0;
    // Escape character of text strings; '#' once plgesc ran.
    char escapeChar = 0;

    // Sizes (plP_subpInit).
    double charHeightDefault = 0; // mm
    double charHeight = 0;        // mm
    double symbolHeight = 0;      // mm, point markers
    double majorTickLength = 0;   // mm
    double minorTickLength = 0;   // mm

    // Numeric label format (never changed: automatic).
    int32_t labelPrecisionFixed = 0;
    int32_t labelPrecision = 0;
    // Digit limits and digits used by the last labelling (plsxax, plsyax).
    int32_t xDigitsMax = 0, xDigits = 0;
    int32_t yDigitsMax = 0, yDigits = 0;

    // Viewport (plvpor, plsvpa).
    int32_t viewportPhysXMin = 0, viewportPhysXMax = 0, viewportPhysYMin = 0, viewportPhysYMax = 0; // physical
    // Current subpage (plP_setsub).
    int32_t subpagePhysXMin = 0, subpagePhysXMax = 0, subpagePhysYMin = 0, subpagePhysYMax = 0; // physical
    // Clip rectangle, bounds inclusive (plP_sclp, plvpor, plsvpa, device set-up).
    int32_t clipXMin = 0, clipXMax = 0, clipYMin = 0, clipYMax = 0; // physical

    // Device (plP_setphy, plP_setpxl).
    int32_t physXMin = 0, physXMax = 0, physXLength = 0; // pixels; length = max - min
    int32_t physYMin = 0, physYMax = 0, physYLength = 0; // pixels
    double pixelsPerMmX = 0, pixelsPerMmY = 0;

    // Subpages (plP_subpInit, pladv, plP_setsub).
    int32_t subpagesX = 0, subpagesY = 0;
    int32_t currentSubpage = 0; // 1-based, row by row from the top left; 0 before pladv
    double subpageNdcXMin = 0, subpageNdcXMax = 0, subpageNdcYMin = 0, subpageNdcYMax = 0; // ndc

    // Viewport in ndc (plvpor, plsvpa).
    double viewportNdcXMin = 0, viewportNdcXMax = 0, viewportNdcYMin = 0, viewportNdcYMax = 0;

    // Window, widened slightly (plwind).
    double windowWorldXMin = 0, windowWorldXMax = 0, windowWorldYMin = 0, windowWorldYMax = 0; // world
    // physical = scale * world + offset, before rounding (plwind).
    double worldToPhysXScale = 0, worldToPhysXOffset = 0, worldToPhysYScale = 0, worldToPhysYOffset = 0;
    // mm = scale * world + offset (plwind).
    double worldToMmXScale = 0, worldToMmXOffset = 0, worldToMmYScale = 0, worldToMmYOffset = 0;
};
