// SaveFiles: writing a file always beside its target first and then in its place, or a set
// of files whole or not at all; in plain C++, for the window and the command line alike.
#pragma once

#include "SupportDefs.h"
#include "Translation.h"

#include <functional>
#include <string>
#include <vector>

class BPositionIO;

// The first line of a failed save's alert.
inline constexpr const char* CREATE_FAILED_TEXT = TRANSLATE_MARK("ImageExport", "Could not create file.");
inline constexpr const char* SAVE_FAILED_TEXT = TRANSLATE_MARK("ImageExport", "Could not save the image.");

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

// How a FIFO that no program reads from yet is written: waited on, as "cat > fifo" waits, or
// refused at once, as a window must that cannot stop taking input meanwhile.
enum class FifoReader { Wait, MustBeThere };
// Why a FIFO was refused under FifoReader::MustBeThere.
inline constexpr const char* NO_READER_TEXT = TRANSLATE_MARK("SaveFiles", "no program is reading from it");

// Files written beside their targets and put in place together, so that a set of files is
// saved whole or not at all. Dropping the set before Commit removes what it wrote.
class PendingSaves {
public:
    explicit PendingSaves(FifoReader fifoReader = FifoReader::Wait);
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
    FifoReader fifoReader;
    void RemoveTemporaries();
};

// Saves name in folder through write: a regular file beside it and then renamed over it, so a
// failure leaves an existing file as it was; a symbolic link replaces the file it points to;
// a device or a FIFO is written in place. A replaced file keeps its mode; a new one gets what
// the umask allows. Refused for what is not a file; CannotCreate when the name is not a plain
// file name, is too long, or no file can be made there; CannotWrite when writing fails.
SaveResult SaveBeside(const std::string& folder, const std::string& name, const WriteFunction& write,
                      FifoReader fifoReader = FifoReader::Wait);
// The alert of a failed save: "Could not create file." or "Could not save the image.", then
// the file and the reason.
std::string SaveAlertText(const SaveResult& result);
// Writes all of bytes into out.
status_t WriteBytes(BPositionIO* out, const std::string& bytes);
