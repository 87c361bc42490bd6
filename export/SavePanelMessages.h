// The save panel's message codes and the fields its confirmation carries.
#pragma once

#include "SupportDefs.h"

// The confirmation's code as the graph window asks for it.
constexpr uint32 MSG_SAVE_FILE = FourCC("sfpl");
// The panel's own controls: a format chosen in its menu, its "Settings..." button.
constexpr uint32 MSG_FORMAT_SELECTED = FourCC("sfpf");
constexpr uint32 MSG_TRANSLATOR_SETTINGS = FourCC("sfps");
// A scale chosen in the panel's "Scale:" menu.
constexpr uint32 MSG_SCALE_SELECTED = FourCC("sfpx");

// The chosen translator (its id as raw bytes) and its output format (int32).
constexpr const char* TRANSLATOR_ID_FIELD = "translator_id";
constexpr const char* TRANSLATOR_FORMAT_FIELD = "translator_format";
// Pixels of a saved bitmap per pixel on screen, 1 to 4 (int32).
constexpr const char* SCALE_FIELD = "scale";
