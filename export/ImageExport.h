// ImageExport: writing the plot into the file that a save panel's confirmation names, or any
// file, always beside the target first and then in its place.
#pragma once

#include "Entry.h"
#include "OutputFormats.h"
#include "SupportDefs.h"
#include "TranslationDefs.h"

#include <functional>
#include <string>

class BBitmap;
class BMessage;
class BPositionIO;

// The default roster's translator that writes that format, or PLOT_OWN_FORMAT when none does.
translator_id TranslatorWriting(uint32 format);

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

enum class SaveOutcome { Saved, CannotCreate, CannotWrite };
// Writes the file name in folder through write: into a new file beside it, which then replaces
// it in one rename, so a failure leaves an existing file as it was. A name that is a symbolic
// link replaces the file the link points to. A replaced file keeps its mode; a new one gets
// what the umask allows. CannotCreate when the name is not a plain file name, is too long, or
// no file can be made there; CannotWrite when write or the writing fails.
SaveOutcome SaveBeside(const std::string& folder, const std::string& name,
                       const std::function<status_t(BPositionIO*)>& write);
// As SaveBeside, telling a failure in an alert: "Could not create file." or "Could not save
// the image.".
void SaveWithAlerts(const SaveRequest& request, const std::function<status_t(BPositionIO*)>& write);

// Encodes bitmap into out with the translator in format; the bitmap stays the caller's.
status_t EncodeBitmap(BBitmap* bitmap, translator_id id, uint32 format, BPositionIO* out);
// Writes all of bytes into out.
status_t WriteBytes(BPositionIO* out, const std::string& bytes);
// Writes figure as the confirmation asks (its format, translator and scale) and saves it with
// SaveWithAlerts; returns silently when a field is missing.
void SaveFigure(const Figure& figure, const BMessage* message);
