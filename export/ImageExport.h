// ImageExport: the save panel's confirmation carried out with alerts, and the toolkit's
// translators that write the export table's bitmap formats.
#pragma once

#include "Entry.h"
#include "OutputFormats.h"
#include "SaveFiles.h"
#include "SupportDefs.h"
#include "TranslationDefs.h"

#include <functional>
#include <string>
#include <vector>

class BBitmap;
class BMessage;
class BPositionIO;

// The default roster's translator that writes that format, or PLOT_OWN_FORMAT when none does.
translator_id TranslatorWriting(uint32 format);
// The toolkit's translators for the export table; installed whenever this file is linked.
const TranslatorWriters* ToolkitTranslators();

// What a save panel's confirmation asks for.
struct SaveRequest {
    translator_id translator = 0;
    uint32 format = 0;
    int32 scale = 1; // bitmap pixels per view pixel, 1 to LARGEST_SCALE
    entry_ref directory;
    std::string name;
};
// The request of a confirmation, or false when one of its fields is missing.
bool ReadSaveRequest(const BMessage* message, SaveRequest* request);

// As SaveBeside, telling a failure in an alert (SaveAlertText).
void SaveWithAlerts(const SaveRequest& request, const WriteFunction& write);
// Tells in an alert that a save request lacked a field and so nothing was saved.
void ShowRefusedRequestAlert();

// Encodes bitmap into out with the translator in format; the bitmap stays the caller's.
status_t EncodeBitmap(BBitmap* bitmap, translator_id id, uint32 format, BPositionIO* out);
// Writes figure as the confirmation asks (its format, translator and scale) and saves it with
// SaveWithAlerts. A request missing a field gets ShowRefusedRequestAlert; a figure that cannot
// be drawn (its font did not load) gets "Could not save the image." and why, unless the format
// is a table.
void SaveFigure(const Figure& figure, const BMessage* message);
