// ImageExport: the plot is written into a new file beside the target, which then replaces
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
#include "SavePanelMessages.h"
#include "Translation.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* CREATE_FAILED = TRANSLATE_MARK("ImageExport", "Could not create file.");
constexpr const char* SAVE_FAILED = TRANSLATE_MARK("ImageExport", "Could not save the image.");
// Hidden, so the file list does not show a file being written; unique per try.
constexpr const char* TEMPORARY_PREFIX = ".orvanel-save-";
constexpr int TEMPORARY_TRIES = 100;

// A name for a file directly in the directory: not empty, no path, not "." or "..".
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

// The folder and name of the file that name in folder stands for: the file a symbolic link
// points to, else the entry itself. False for a link that leads nowhere.
bool ResolveTarget(const std::string& folder, const std::string& name, std::string* targetFolder,
                   std::string* targetName)
{
    const std::string path = folder + "/" + name;
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        *targetFolder = folder;
        *targetName = name;
        return true;
    }
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (resolved == nullptr)
        return false;
    const std::string target = resolved.get();
    const size_t slash = target.rfind('/');
    *targetFolder = slash == 0 ? "/" : target.substr(0, slash);
    *targetName = target.substr(slash + 1);
    return true;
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

} // namespace

translator_id TranslatorWriting(uint32 format)
{
    BTranslatorRoster* roster = BTranslatorRoster::Default();
    translator_id* list = nullptr;
    int32 count = 0;
    translator_id found = PLOT_OWN_FORMAT;
    if (roster->GetAllTranslators(&list, &count) == B_OK) {
        for (int32 i = 0; i < count && found == PLOT_OWN_FORMAT; ++i) {
            const translation_format* formats = nullptr;
            int32 formatCount = 0;
            if (roster->GetOutputFormats(list[i], &formats, &formatCount) != B_OK)
                continue;
            for (int32 k = 0; k < formatCount; ++k) {
                if (formats[k].type == format)
                    found = list[i];
            }
        }
    }
    delete[] list;
    return found;
}

bool ReadSaveRequest(const BMessage* message, SaveRequest* request)
{
    const void* idData = nullptr;
    ssize_t idSize = 0;
    int32 format = 0;
    const char* name = nullptr;
    if (message == nullptr || message->FindData(TRANSLATOR_ID_FIELD, B_RAW_TYPE, &idData, &idSize) != B_OK ||
        idSize < ssize_t(sizeof(translator_id)) || message->FindInt32(TRANSLATOR_FORMAT_FIELD, &format) != B_OK ||
        message->FindRef("directory", &request->directory) != B_OK || message->FindString("name", &name) != B_OK)
        return false;
    std::memcpy(&request->translator, idData, sizeof request->translator);
    request->format = uint32(format);
    request->name = name;
    int32 scale = 1;
    message->FindInt32(SCALE_FIELD, &scale);
    request->scale = std::clamp(scale, int32(1), LARGEST_SCALE);
    return true;
}

SaveOutcome SaveBeside(const std::string& folder, const std::string& name,
                       const std::function<status_t(BPositionIO*)>& write)
{
    // The name as typed, but only as a name in the chosen folder: a path could lead anywhere.
    std::string targetFolder;
    std::string targetName;
    if (!IsPlainFileName(name) || !ResolveTarget(folder, name, &targetFolder, &targetName))
        return SaveOutcome::CannotCreate;
    const long longestName = ::pathconf(targetFolder.c_str(), _PC_NAME_MAX);
    if (targetName.size() > size_t(longestName > 0 ? longestName : NAME_MAX))
        return SaveOutcome::CannotCreate;
    BDirectory dir(targetFolder.c_str());
    BEntry target(&dir, targetName.c_str());
    if (dir.InitCheck() != B_OK || target.InitCheck() != B_OK || target.IsDirectory())
        return SaveOutcome::CannotCreate;

    BFile file;
    std::string temporaryName;
    if (CreateTemporaryFile(dir, &file, &temporaryName) != B_OK)
        return SaveOutcome::CannotCreate;
    BEntry temporary(&dir, temporaryName.c_str());
    // A replaced file keeps its permissions.
    mode_t permissions = 0;
    if (target.GetPermissions(&permissions) == B_OK)
        file.SetPermissions(permissions);

    status_t status = write(&file);
    if (status == B_OK)
        status = file.Sync();
    const status_t closed = file.Close();
    if (status != B_OK || closed != B_OK || temporary.Rename(targetName.c_str(), true) != B_OK) {
        temporary.Remove();
        return SaveOutcome::CannotWrite;
    }
    return SaveOutcome::Saved;
}

void SaveWithAlerts(const SaveRequest& request, const std::function<status_t(BPositionIO*)>& write)
{
    switch (SaveBeside(request.directory.Path(), request.name, write)) {
    case SaveOutcome::Saved:
        break;
    case SaveOutcome::CannotCreate:
        ShowInfoAlert(Translate("ImageExport", CREATE_FAILED));
        break;
    case SaveOutcome::CannotWrite:
        ShowInfoAlert(Translate("ImageExport", SAVE_FAILED));
        break;
    }
}

status_t EncodeBitmap(BBitmap* bitmap, translator_id id, uint32 format, BPositionIO* out)
{
    BBitmapStream stream(bitmap);
    const status_t status = BTranslatorRoster::Default()->Translate(id, &stream, nullptr, out, format);
    // The stream gives the bitmap back, so that the stream's end leaves it to its owner.
    BBitmap* detached = nullptr;
    stream.DetachBitmap(&detached);
    return status;
}

status_t WriteBytes(BPositionIO* out, const std::string& bytes)
{
    const ssize_t written = out->Write(bytes.data(), bytes.size());
    if (written < 0)
        return status_t(written);
    return size_t(written) == bytes.size() ? B_OK : B_ERROR;
}

void SaveFigure(const Figure& figure, const BMessage* message)
{
    SaveRequest request;
    if (!ReadSaveRequest(message, &request))
        return;
    SaveWithAlerts(request, [&](BPositionIO* out) {
        return WriteFigure(figure, request.format, request.translator, request.scale, out);
    });
}
