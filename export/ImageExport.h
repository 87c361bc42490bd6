// ImageExport: writing the plot into the file that a save panel's confirmation names, or any
// file, always beside the target first and then in its place.
#pragma once

#include "Entry.h"
#include "SupportDefs.h"
#include "TranslationDefs.h"

#include <functional>
#include <string>
#include <vector>

class BBitmap;
class BMessage;
class BPositionIO;

// Type codes of the formats the plot is drawn again for, besides the translators' bitmaps.
constexpr uint32 B_SVG_FORMAT = FourCC("SVG ");
constexpr uint32 B_PDF_FORMAT = FourCC("PDF ");
constexpr uint32 B_CSV_FORMAT = FourCC("CSV ");
// The translator id the save panel gives those formats: they need none.
constexpr translator_id PLOT_OWN_FORMAT = 0;
// The default roster's translator that writes that format, or PLOT_OWN_FORMAT when none does.
translator_id TranslatorWriting(uint32 format);
// Bitmaps are saved at 1 to this many pixels per pixel on screen.
constexpr int32 LARGEST_SCALE = 4;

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

// What stands where a file is to be saved, and so how it is written. Only a regular file is
// ever replaced: a character device or a FIFO is written as it stands, as "cat > target"
// would, and anything else is refused.
enum class TargetKind {
    File,    // a regular file, or nothing yet: written beside, then renamed into place
    InPlace, // a character device or a FIFO: opened and written, never replaced
    Refused, // a folder, a block device, a socket, a link that leads nowhere, a bad name
};
struct SaveTarget {
    TargetKind kind = TargetKind::Refused;
    std::string path;   // folder and name as asked, for messages
    std::string folder; // where a File is written: the folder of the file a link points to
    std::string name;
    std::string refusal; // why a Refused target is refused: "it is a folder", ...
};
// Looks at what stands at name in folder, following symbolic links, and changes nothing.
SaveTarget ClassifyTarget(const std::string& folder, const std::string& name);

enum class SaveOutcome { Saved, Refused, CannotCreate, CannotWrite };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::string path;   // the target the outcome is about
    std::string reason; // as the system says it ("Permission denied"), or the refusal
};

using WriteFunction = std::function<status_t(BPositionIO*)>;

// Files written beside their targets and put in place together, so that a set of files is
// saved whole or not at all. Dropping the set before Commit removes what it wrote.
class PendingSaves {
public:
    PendingSaves();
    PendingSaves(const PendingSaves&) = delete;
    PendingSaves& operator=(const PendingSaves&) = delete;
    ~PendingSaves();

    // Writes the file for target: a File into a new temporary file beside it, an InPlace
    // target into memory. Nothing stands at the target yet.
    SaveResult Add(const SaveTarget& target, const WriteFunction& write);
    // Renames every temporary file over its target; when one rename fails, the files already
    // renamed are put back as they were. Then the in-place targets are written.
    SaveResult Commit();

private:
    struct Pending;
    std::vector<Pending> pending;
    void RemoveTemporaries();
};

// Saves name in folder through write: a regular file beside it and then renamed over it, so a
// failure leaves an existing file as it was; a symbolic link replaces the file it points to;
// a device or a FIFO is written in place. A replaced file keeps its mode; a new one gets what
// the umask allows. Refused for what is not a file; CannotCreate when the name is not a plain
// file name, is too long, or no file can be made there; CannotWrite when writing fails.
SaveResult SaveBeside(const std::string& folder, const std::string& name, const WriteFunction& write);
// The alert of a failed save: "Could not create file." or "Could not save the image.", then
// the file and the reason.
std::string SaveAlertText(const SaveResult& result);
// As SaveBeside, telling a failure in an alert (SaveAlertText).
void SaveWithAlerts(const SaveRequest& request, const WriteFunction& write);
// Tells in an alert that a save request lacked a field and so nothing was saved.
void ShowRefusedRequestAlert();

// Encodes bitmap into out with the translator in format; the bitmap stays the caller's.
status_t EncodeBitmap(BBitmap* bitmap, translator_id id, uint32 format, BPositionIO* out);
// Writes all of bytes into out.
status_t WriteBytes(BPositionIO* out, const std::string& bytes);

// Encodes bitmap as the confirmation asks (its translator and format) and saves it with
// SaveWithAlerts; a request missing a field gets ShowRefusedRequestAlert.
void SaveBitmapImage(BBitmap* bitmap, BMessage* message);
