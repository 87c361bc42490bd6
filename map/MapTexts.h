// MapTexts: every text of the periodic map that a user reads, in one place, as written; Tr
// gives one in the user's language.
#pragma once

#include "Translation.h"

namespace MapTexts {

// A text of the map in the user's language.
inline const char* Tr(const char* text) { return Translate("MapTexts", text); }

inline constexpr const char* WINDOW_TITLE = TRANSLATE_MARK("MapTexts", "Periodic Map");
inline constexpr const char* FILE_MENU = TRANSLATE_MARK("MapTexts", "File");
inline constexpr const char* SAVE_ITEM = TRANSLATE_MARK("MapTexts", "Save map...");
inline constexpr const char* CLOSE_ITEM = TRANSLATE_MARK("MapTexts", "Close");
inline constexpr const char* SHOW_LABEL = TRANSLATE_MARK("MapTexts", "Show:");
inline constexpr const char* SHOW_PROPERTY = TRANSLATE_MARK("MapTexts", "Property");
inline constexpr const char* SHOW_FAMILY = TRANSLATE_MARK("MapTexts", "Family");
inline constexpr const char* SHOW_BLOCK = TRANSLATE_MARK("MapTexts", "Block");
inline constexpr const char* SHOW_STATE = TRANSLATE_MARK("MapTexts", "State at a temperature");
inline constexpr const char* PROPERTY_LABEL = TRANSLATE_MARK("MapTexts", "Property:");
inline constexpr const char* LOG_SCALE = TRANSLATE_MARK("MapTexts", "Log scale");
inline constexpr const char* TEMPERATURE_LABEL = TRANSLATE_MARK("MapTexts", "Temperature (K):");
inline constexpr const char* SLIDER_LABEL = TRANSLATE_MARK("MapTexts", "Temperature");
inline constexpr const char* BAD_TEMPERATURE =
    TRANSLATE_MARK("MapTexts", "The temperature must be a number from 0 to 6000 K.");

inline constexpr const char* FAMILY_NAMES[] = {
    TRANSLATE_MARK("MapTexts", "Hydrogen and alkali metals"),
    TRANSLATE_MARK("MapTexts", "Alkaline earth metals"),
    TRANSLATE_MARK("MapTexts", "Transition metals"),
    TRANSLATE_MARK("MapTexts", "Non-metals and metalloids"),
    TRANSLATE_MARK("MapTexts", "Other metals"),
    TRANSLATE_MARK("MapTexts", "Halogens"),
    TRANSLATE_MARK("MapTexts", "Noble gases"),
    TRANSLATE_MARK("MapTexts", "Lanthanides and actinides"),
};
inline constexpr const char* BLOCK_NAMES[] = {
    TRANSLATE_MARK("MapTexts", "s block"), TRANSLATE_MARK("MapTexts", "p block"), TRANSLATE_MARK("MapTexts", "d block"),
    TRANSLATE_MARK("MapTexts", "f block")};
inline constexpr const char* STATE_NAMES[] = {TRANSLATE_MARK("MapTexts", "Solid"), TRANSLATE_MARK("MapTexts", "Liquid"),
                                              TRANSLATE_MARK("MapTexts", "Gas"), TRANSLATE_MARK("MapTexts", "Unknown")};
inline constexpr const char* SUBLIMES = TRANSLATE_MARK("MapTexts", "sublimes");
inline constexpr const char* NO_VALUE = TRANSLATE_MARK("MapTexts", "n/a");
inline constexpr const char* NO_VALUE_LEGEND = TRANSLATE_MARK("MapTexts", "no value");
inline constexpr const char* NOT_ON_LOG_SCALE = TRANSLATE_MARK("MapTexts", "<= 0, not on a log scale");
inline constexpr const char* NOT_ON_LOG_SCALE_LEGEND = TRANSLATE_MARK("MapTexts", "<= 0");
inline constexpr const char* FAMILY_HEADING = TRANSLATE_MARK("MapTexts", "Family");
inline constexpr const char* BLOCK_HEADING = TRANSLATE_MARK("MapTexts", "Block");
inline constexpr const char* STATE_HEADING = TRANSLATE_MARK("MapTexts", "State at %1 K");

inline constexpr const char* AT_TEMPERATURE = TRANSLATE_MARK("MapTexts", " at %1 K");
inline constexpr const char* SUBLIMES_AT = TRANSLATE_MARK("MapTexts", ", sublimes at %1 K");

// The table's column headers.
inline constexpr const char* SYMBOL_COLUMN = TRANSLATE_MARK("MapTexts", "Symbol");
inline constexpr const char* NAME_COLUMN = TRANSLATE_MARK("MapTexts", "Name");
inline constexpr const char* VALUE_COLUMN = TRANSLATE_MARK("MapTexts", "Value");
inline constexpr const char* UNIT_COLUMN = TRANSLATE_MARK("MapTexts", "Unit");
inline constexpr const char* CLASS_COLUMN = TRANSLATE_MARK("MapTexts", "Class");

} // namespace MapTexts
