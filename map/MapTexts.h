// MapTexts: every text of the periodic map that a user reads, in one place.
#pragma once

namespace MapTexts {

inline constexpr const char* WINDOW_TITLE = "Periodic Map";
inline constexpr const char* SAVE_ITEM = "Save map...";
inline constexpr const char* CLOSE_ITEM = "Close";
inline constexpr const char* SHOW_LABEL = "Show:";
inline constexpr const char* SHOW_PROPERTY = "Property";
inline constexpr const char* SHOW_FAMILY = "Family";
inline constexpr const char* SHOW_BLOCK = "Block";
inline constexpr const char* SHOW_STATE = "State at a temperature";
inline constexpr const char* PROPERTY_LABEL = "Property:";
inline constexpr const char* LOG_SCALE = "Log scale";
inline constexpr const char* TEMPERATURE_LABEL = "Temperature (K):";
inline constexpr const char* SLIDER_LABEL = "Temperature";
inline constexpr const char* BAD_TEMPERATURE = "The temperature must be a number from 0 to 6000 K.";

inline constexpr const char* FAMILY_NAMES[] = {
    "Hydrogen and alkali metals",
    "Alkaline earth metals",
    "Transition metals",
    "Non-metals and metalloids",
    "Other metals",
    "Halogens",
    "Noble gases",
    "Lanthanides and actinides",
};
inline constexpr const char* BLOCK_NAMES[] = {"s block", "p block", "d block", "f block"};
inline constexpr const char* STATE_NAMES[] = {"Solid", "Liquid", "Gas", "Unknown"};
inline constexpr const char* SUBLIMES = "sublimes";
inline constexpr const char* NO_VALUE = "n/a";
inline constexpr const char* NO_VALUE_LEGEND = "no value";
inline constexpr const char* NOT_ON_LOG_SCALE = "<= 0, not on a log scale";
inline constexpr const char* NOT_ON_LOG_SCALE_LEGEND = "<= 0";
inline constexpr const char* FAMILY_HEADING = "Family";
inline constexpr const char* BLOCK_HEADING = "Block";
inline constexpr const char* STATE_HEADING = "State at %g K";

// The table's column headers.
inline constexpr const char* CLASS_COLUMN = "Class";

} // namespace MapTexts
