// MapExport: the periodic map written as a file: a bitmap of a translator's format at the
// spec's scale, an SVG image, a PDF document, or a CSV table of what it shows.
#pragma once

#include "MapSpec.h"
#include "SupportDefs.h"
#include "TranslationDefs.h"

class BPositionIO;

status_t WriteMap(const MapSpec& spec, translator_id translator, uint32 format, BPositionIO* out);
