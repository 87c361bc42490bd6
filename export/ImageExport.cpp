// ImageExport: the bitmap is encoded into a new file beside the target, which then replaces
// the target in one rename; whatever fails, the old file stays and the new one goes.
#include "ImageExport.h"

#include "BAlert.h"
#include "BBitmap.h"
#include "BBitmapStream.h"
#include "BDirectory.h"
#include "BEntry.h"
#include "BFile.h"
#include "BMessage.h"
#include "BTranslatorRoster.h"
#include "Entry.h"
#include "SavePanelMessages.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* CREATE_FAILED = "Could not create file.";
constexpr const char* SAVE_FAILED = "Could not save the image.";
// Hidden, so the file list does not show a file being written; unique per try.
constexpr const char* TEMPORARY_PREFIX = ".orvanel-save-";
constexpr int TEMPORARY_TRIES = 100;

// A name for a file directly in the directory: not empty, no path, not "." or "..".
bool IsPlainFileName(const char* name)
{
    return *name != '\0' && std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

// Creates a new, empty temporary file in dir; its name goes to temporaryName.
status_t CreateTemporaryFile(const BDirectory& dir, BFile* file, std::string* temporaryName)
{
    static unsigned serial = 0;
    status_t status = B_ERROR;
    for (int attempt = 0; attempt < TEMPORARY_TRIES; ++attempt) {
        *temporaryName = TEMPORARY_PREFIX + std::to_string(getpid()) + "-" + std::to_string(++serial) + ".tmp";
        status = file->SetTo(&dir, temporaryName->c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_FAIL_IF_EXISTS);
        if (status == B_OK)
            break;
        BEntry taken(&dir, temporaryName->c_str());
        if (!taken.Exists())
            break;
    }
    return status;
}

// Encodes the bitmap into the open file and closes it; B_OK when every byte reached it.
status_t WriteImage(BBitmap* bitmap, translator_id id, uint32 format, BFile* file)
{
    BBitmapStream stream(bitmap);
    status_t status = BTranslatorRoster::Default()->Translate(id, &stream, nullptr, file, format);
    // The stream gives the bitmap back, so that the stream's end leaves it to its owner.
    BBitmap* detached = nullptr;
    stream.DetachBitmap(&detached);
    if (status == B_OK)
        status = file->Sync();
    const status_t closed = file->Close();
    return status != B_OK ? status : closed;
}

} // namespace

void SaveBitmapImage(BBitmap* bitmap, BMessage* message)
{
    if (bitmap == nullptr || message == nullptr)
        return;
    const void* idData = nullptr;
    ssize_t idSize = 0;
    int32 format = 0;
    entry_ref directoryRef;
    const char* name = nullptr;
    if (message->FindData(TRANSLATOR_ID_FIELD, B_RAW_TYPE, &idData, &idSize) != B_OK ||
        idSize < ssize_t(sizeof(translator_id)) || message->FindInt32(TRANSLATOR_FORMAT_FIELD, &format) != B_OK ||
        message->FindRef("directory", &directoryRef) != B_OK || message->FindString("name", &name) != B_OK)
        return;
    translator_id id = 0;
    std::memcpy(&id, idData, sizeof id);

    // The name as typed, but only as a name in the chosen directory: a path could lead anywhere.
    BDirectory dir(&directoryRef);
    BEntry target(&dir, name);
    if (!IsPlainFileName(name) || dir.InitCheck() != B_OK || target.InitCheck() != B_OK || target.IsDirectory()) {
        ShowInfoAlert(CREATE_FAILED);
        return;
    }

    BFile file;
    std::string temporaryName;
    if (CreateTemporaryFile(dir, &file, &temporaryName) != B_OK) {
        ShowInfoAlert(CREATE_FAILED);
        return;
    }
    BEntry temporary(&dir, temporaryName.c_str());
    // A replaced file keeps its permissions.
    mode_t permissions = 0;
    if (target.GetPermissions(&permissions) == B_OK)
        file.SetPermissions(permissions);

    if (WriteImage(bitmap, id, uint32(format), &file) != B_OK || temporary.Rename(name, true) != B_OK) {
        temporary.Remove();
        ShowInfoAlert(SAVE_FAILED);
    }
}
