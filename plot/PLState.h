// The complete plotting state of one plot: device, subpage, viewport, window, sizes.
#pragma once

#include <cstdint>

// Physical means device pixels with y upwards, ndc normalised device coordinates
// (0 to 1 across the whole device), mm millimetres from the device's lower-left corner.
// The record starts all-zero; the comments name who writes each field.
//
// The one list of the fields, as FIELD(type, name): it declares the record and drives
// whatever walks every field (the tests' comparison names each field that differs).
#define PLSTATE_FIELDS(FIELD)                                                                                          \
    /* Set-up level: 0 nothing, 1 device ready, 2 viewport set, 3 window set. */                                       \
    FIELD(int32_t, initLevel)                                                                                          \
    /* Pen (pen operations), physical. */                                                                              \
    FIELD(int32_t, penX)                                                                                               \
    FIELD(int32_t, penY)                                                                                               \
    /* Mark/space pairs of the line style; 0 is solid (text stroking saves and restores it). */                        \
    FIELD(int32_t, dashCount)                                                                                          \
    /* Escape character of text strings; '#' once plgesc ran. */                                                       \
    FIELD(char, escapeChar)                                                                                            \
    /* Sizes in mm (plP_subpInit); the symbol height is that of point markers. */                                      \
    FIELD(double, charHeightDefault)                                                                                   \
    FIELD(double, charHeight)                                                                                          \
    FIELD(double, symbolHeight)                                                                                        \
    FIELD(double, majorTickLength)                                                                                     \
    FIELD(double, minorTickLength)                                                                                     \
    /* Numeric label format (never changed: automatic). */                                                             \
    FIELD(int32_t, labelPrecisionFixed)                                                                                \
    FIELD(int32_t, labelPrecision)                                                                                     \
    /* Digit limits and digits used by the last labelling (plsxax, plsyax). */                                         \
    FIELD(int32_t, xDigitsMax)                                                                                         \
    FIELD(int32_t, xDigits)                                                                                            \
    FIELD(int32_t, yDigitsMax)                                                                                         \
    FIELD(int32_t, yDigits)                                                                                            \
    /* Viewport, physical (plvpor, plsvpa). */                                                                         \
    FIELD(int32_t, viewportPhysXMin)                                                                                   \
    FIELD(int32_t, viewportPhysXMax)                                                                                   \
    FIELD(int32_t, viewportPhysYMin)                                                                                   \
    FIELD(int32_t, viewportPhysYMax)                                                                                   \
    /* Current subpage, physical (plP_setsub). */                                                                      \
    FIELD(int32_t, subpagePhysXMin)                                                                                    \
    FIELD(int32_t, subpagePhysXMax)                                                                                    \
    FIELD(int32_t, subpagePhysYMin)                                                                                    \
    FIELD(int32_t, subpagePhysYMax)                                                                                    \
    /* Clip rectangle, physical, bounds inclusive (plP_sclp, plvpor, plsvpa, device set-up). */                        \
    FIELD(int32_t, clipXMin)                                                                                           \
    FIELD(int32_t, clipXMax)                                                                                           \
    FIELD(int32_t, clipYMin)                                                                                           \
    FIELD(int32_t, clipYMax)                                                                                           \
    /* Device in pixels (plP_setphy, plP_setpxl); length = max - min. */                                               \
    FIELD(int32_t, physXMin)                                                                                           \
    FIELD(int32_t, physXMax)                                                                                           \
    FIELD(int32_t, physXLength)                                                                                        \
    FIELD(int32_t, physYMin)                                                                                           \
    FIELD(int32_t, physYMax)                                                                                           \
    FIELD(int32_t, physYLength)                                                                                        \
    FIELD(double, pixelsPerMmX)                                                                                        \
    FIELD(double, pixelsPerMmY)                                                                                        \
    /* Subpages (plP_subpInit, pladv, plP_setsub); the current one is 1-based, row by row */                           \
    /* from the top left, 0 before pladv; its bounds are in ndc. */                                                    \
    FIELD(int32_t, subpagesX)                                                                                          \
    FIELD(int32_t, subpagesY)                                                                                          \
    FIELD(int32_t, currentSubpage)                                                                                     \
    FIELD(double, subpageNdcXMin)                                                                                      \
    FIELD(double, subpageNdcXMax)                                                                                      \
    FIELD(double, subpageNdcYMin)                                                                                      \
    FIELD(double, subpageNdcYMax)                                                                                      \
    /* Viewport in ndc (plvpor, plsvpa). */                                                                            \
    FIELD(double, viewportNdcXMin)                                                                                     \
    FIELD(double, viewportNdcXMax)                                                                                     \
    FIELD(double, viewportNdcYMin)                                                                                     \
    FIELD(double, viewportNdcYMax)                                                                                     \
    /* Window in world units, widened slightly (plwind). */                                                            \
    FIELD(double, windowWorldXMin)                                                                                     \
    FIELD(double, windowWorldXMax)                                                                                     \
    FIELD(double, windowWorldYMin)                                                                                     \
    FIELD(double, windowWorldYMax)                                                                                     \
    /* physical = scale * world + offset, before rounding (plwind). */                                                 \
    FIELD(double, worldToPhysXScale)                                                                                   \
    FIELD(double, worldToPhysXOffset)                                                                                  \
    FIELD(double, worldToPhysYScale)                                                                                   \
    FIELD(double, worldToPhysYOffset)                                                                                  \
    /* mm = scale * world + offset (plwind). */                                                                        \
    FIELD(double, worldToMmXScale)                                                                                     \
    FIELD(double, worldToMmXOffset)                                                                                    \
    FIELD(double, worldToMmYScale)                                                                                     \
    FIELD(double, worldToMmYOffset)

struct PLState {
#define PLSTATE_MEMBER(type, name) type name = 0;
    PLSTATE_FIELDS(PLSTATE_MEMBER)
#undef PLSTATE_MEMBER
};
