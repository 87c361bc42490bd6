// SaveFiles: a file is written into a new file beside the target, which then replaces the
// target in one rename; whatever fails, the old file stays and the new one goes. A device or a
// FIFO is written as it stands, and nothing else that is not a file is touched.
#include "SaveFiles.h"

#include "BDirectory.h"
#include "BEntry.h"
#include "BFile.h"
#include "BMallocIO.h"
#include "BPositionIO.h"
#include "StatusText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden, so the file list does not show a file being written; unique per try.
constexpr const char* TEMPORARY_PREFIX = ".orvanel-save-";
constexpr int TEMPORARY_TRIES = 100;

// A name for a file directly in the directory: not empty, no path, not "." or "..".
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string ErrnoText(int error) { return StatusText(StatusFromErrno(error)); }

// What a file of this mode is, for a refusal; null for what can be written.
const char* RefusedKind(mode_t mode)
{
    if (S_ISDIR(mode))
        return TRANSLATE_MARK("SaveFiles", "it is a folder");
    if (S_ISBLK(mode))
        return TRANSLATE_MARK("SaveFiles", "it is a block device");
    if (S_ISSOCK(mode))
        return TRANSLATE_MARK("SaveFiles", "it is a socket");
    if (S_ISREG(mode) || S_ISCHR(mode) || S_ISFIFO(mode))
        return nullptr;
    return TRANSLATE_MARK("SaveFiles", "it is not a file");
}

// A unique name for a hidden file beside the target.
std::string TemporaryName(const char* kind)
{
    static unsigned serial = 0;
    return TEMPORARY_PREFIX + std::to_string(getpid()) + "-" + std::to_string(++serial) + kind;
}

// Creates a new, empty temporary file in dir; its name goes to temporaryName.
status_t CreateTemporaryFile(const BDirectory& dir, BFile* file, std::string* temporaryName)
{
    status_t status = B_ERROR;
    for (int attempt = 0; attempt < TEMPORARY_TRIES; ++attempt) {
        *temporaryName = TemporaryName(".tmp");
        status = file->SetTo(&dir, temporaryName->c_str(), B_WRITE_ONLY | B_CREATE_FILE | B_FAIL_IF_EXISTS);
        if (status == B_OK)
            break;
        BEntry taken(&dir, temporaryName->c_str());
        if (!taken.Exists())
            break;
    }
    return status;
}

// Writes all of bytes to a character device or FIFO that stands at path, opened without
// creating or truncating anything; a regular file that took its place meanwhile is left alone.
// Returns why not, or nothing.
std::string WriteInPlace(const std::string& path, const BMallocIO& bytes, FifoReader fifoReader)
{
    struct stat before {};
    const bool fifo = ::stat(path.c_str(), &before) == 0 && S_ISFIFO(before.st_mode);
    // Opening a FIFO to write without waiting fails at once when nobody reads from it.
    const bool noWait = fifo && fifoReader == FifoReader::MustBeThere;
    int fd = -1;
    do
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (noWait ? O_NONBLOCK : 0));
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return noWait && errno == ENXIO ? NO_READER_TEXT : ErrnoText(errno);
    // The reader is there; from now on a full pipe waits for it to read on.
    if (noWait)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
        ::close(fd);
        return StatusText(B_NOT_ALLOWED);
    }
    const auto* data = static_cast<const char*>(bytes.Buffer());
    size_t done = 0;
    while (done < bytes.BufferLength()) {
        const ssize_t count = ::write(fd, data + done, bytes.BufferLength() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            std::string reason = count < 0 ? ErrnoText(errno) : StatusText(B_ERROR);
            ::close(fd);
            return reason;
        }
        done += size_t(count);
    }
    return ::close(fd) == 0 || errno == EINTR ? std::string() : ErrnoText(errno);
}

} // namespace

SaveTarget ClassifyTarget(const std::string& folder, const std::string& name)
{
    SaveTarget target;
    target.path = folder == "/" ? "/" + name : folder + "/" + name;
    // The name as typed, but only as a name in the chosen folder: a path could lead anywhere.
    if (!IsPlainFileName(name)) {
        target.refusal = TRANSLATE_MARK("SaveFiles", "it is not a plain file name");
        return target;
    }
    struct stat link {};
    if (::lstat(target.path.c_str(), &link) != 0) {
        if (errno != ENOENT) {
            target.refusal = ErrnoText(errno);
            return target;
        }
        // Nothing there yet: a new file in the folder.
        target.kind = TargetKind::File;
        target.folder = folder;
        target.name = name;
        return target;
    }
    struct stat info {};
    if (::stat(target.path.c_str(), &info) != 0) {
        const int error = errno;
        char pointsTo[PATH_MAX] = {};
        const ssize_t length = ::readlink(target.path.c_str(), pointsTo, sizeof pointsTo - 1);
        target.refusal =
            error == ENOENT && length >= 0
                ? "it is a symbolic link to '" + std::string(pointsTo, size_t(length)) + "', which does not exist"
                : ErrnoText(error);
        return target;
    }
    if (const char* refused = RefusedKind(info.st_mode)) {
        target.refusal = refused;
        return target;
    }
    if (!S_ISREG(info.st_mode)) {
        target.kind = TargetKind::InPlace;
        return target;
    }
    target.kind = TargetKind::File;
    if (!S_ISLNK(link.st_mode)) {
        target.folder = folder;
        target.name = name;
        return target;
    }
    // A link is kept, and the file it points to replaced.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(target.path.c_str(), nullptr), &std::free);
    if (resolved == nullptr) {
        target.kind = TargetKind::Refused;
        target.refusal = ErrnoText(errno);
        return target;
    }
    const std::string file = resolved.get();
    const size_t slash = file.rfind('/');
    target.folder = slash == 0 ? "/" : file.substr(0, slash);
    target.name = file.substr(slash + 1);
    return target;
}

// ---- the set of pending saves ----

struct PendingSaves::Pending {
    SaveTarget target;
    std::string temporaryName;        // a File's written temporary file in target.folder
    std::string backupName;           // a second name of the file it replaces, while others go in place
    bool replaced = false;            // renamed into place already
    bool existed = false;             // a file stood at the target before
    std::unique_ptr<BMallocIO> bytes; // an InPlace target's file
};

PendingSaves::PendingSaves(FifoReader fifoReader) : fifoReader(fifoReader) {}
PendingSaves::~PendingSaves() { RemoveTemporaries(); }

void PendingSaves::RemoveTemporaries()
{
    for (Pending& file : pending) {
        BDirectory dir(file.target.folder.c_str());
        for (std::string* name : {&file.temporaryName, &file.backupName}) {
            if (!name->empty() && dir.InitCheck() == B_OK)
                BEntry(&dir, name->c_str()).Remove();
            name->clear();
        }
    }
    pending.clear();
}

SaveResult PendingSaves::Add(const SaveTarget& target, const WriteFunction& write)
{
    SaveResult result{SaveOutcome::Saved, target.path, {}};
    auto fail = [&](SaveOutcome outcome, status_t status) {
        result.outcome = outcome;
        result.reason = StatusText(status);
        return result;
    };
    if (target.kind == TargetKind::Refused)
        return {SaveOutcome::Refused, target.path, target.refusal};
    Pending file{target, {}, {}, false, false, nullptr};
    if (target.kind == TargetKind::InPlace) {
        file.bytes = std::make_unique<BMallocIO>();
        if (const status_t status = write(file.bytes.get()); status != B_OK)
            return fail(SaveOutcome::CannotWrite, status);
        pending.push_back(std::move(file));
        return result;
    }

    const long longestName = ::pathconf(target.folder.c_str(), _PC_NAME_MAX);
    if (target.name.size() > size_t(longestName > 0 ? longestName : NAME_MAX))
        return fail(SaveOutcome::CannotCreate, SystemStatus(ENAMETOOLONG));
    BDirectory dir(target.folder.c_str());
    if (dir.InitCheck() != B_OK)
        return fail(SaveOutcome::CannotCreate, dir.InitCheck());
    BFile out;
    if (const status_t status = CreateTemporaryFile(dir, &out, &file.temporaryName); status != B_OK)
        return fail(SaveOutcome::CannotCreate, status);
    pending.push_back(std::move(file));
    Pending& added = pending.back();
    // A replaced file keeps its permissions.
    BEntry existing(&dir, target.name.c_str());
    mode_t permissions = 0;
    added.existed = existing.Exists();
    if (added.existed && existing.GetPermissions(&permissions) == B_OK)
        out.SetPermissions(permissions);

    status_t status = write(&out);
    if (status == B_OK)
        status = out.Sync();
    const status_t closed = out.Close();
    if (status == B_OK)
        status = closed;
    if (status != B_OK) {
        BEntry(&dir, added.temporaryName.c_str()).Remove();
        pending.pop_back();
        return fail(SaveOutcome::CannotWrite, status);
    }
    return result;
}

SaveResult PendingSaves::Commit()
{
    SaveResult result;
    const bool several = pending.size() > 1;
    for (Pending& file : pending) {
        if (file.target.kind != TargetKind::File)
            continue;
        const std::string target = file.target.folder + "/" + file.target.name;
        // Of a set, each replaced file keeps a second name until all are in place, so that a
        // failed rename can put the others back.
        if (several && file.existed) {
            file.backupName = TemporaryName(".old");
            if (::link(target.c_str(), (file.target.folder + "/" + file.backupName).c_str()) != 0)
                file.backupName.clear();
        }
        if (::rename((file.target.folder + "/" + file.temporaryName).c_str(), target.c_str()) != 0) {
            result = {SaveOutcome::CannotWrite, file.target.path, ErrnoText(errno)};
            break;
        }
        file.temporaryName.clear();
        file.replaced = true;
    }
    if (result.outcome != SaveOutcome::Saved) {
        for (Pending& file : pending) {
            if (!file.replaced)
                continue;
            const std::string target = file.target.folder + "/" + file.target.name;
            if (!file.backupName.empty() &&
                ::rename((file.target.folder + "/" + file.backupName).c_str(), target.c_str()) == 0)
                file.backupName.clear();
            else if (!file.existed)
                ::unlink(target.c_str());
        }
        RemoveTemporaries();
        return result;
    }
    for (Pending& file : pending) {
        if (file.target.kind != TargetKind::InPlace || result.outcome != SaveOutcome::Saved)
            continue;
        if (std::string reason = WriteInPlace(file.target.path, *file.bytes, fifoReader); !reason.empty())
            result = {SaveOutcome::CannotWrite, file.target.path, std::move(reason)};
    }
    RemoveTemporaries();
    return result;
}

SaveResult SaveBeside(const std::string& folder, const std::string& name, const WriteFunction& write,
                      FifoReader fifoReader)
{
    const SaveTarget target = ClassifyTarget(folder, name);
    PendingSaves saves(fifoReader);
    const SaveResult added = saves.Add(target, write);
    return added.outcome != SaveOutcome::Saved ? added : saves.Commit();
}

std::string SaveAlertText(const SaveResult& result)
{
    const bool created = result.outcome == SaveOutcome::Refused || result.outcome == SaveOutcome::CannotCreate;
    // The reason is one of the refusals above or a status text, each in its catalogue context.
    const char* reason = Translate("SaveFiles", Translate("StatusText", result.reason.c_str()));
    return std::string(Translate("ImageExport", created ? CREATE_FAILED_TEXT : SAVE_FAILED_TEXT)) + "\n" + result.path +
           ": " + reason;
}

status_t WriteBytes(BPositionIO* out, const std::string& bytes)
{
    const ssize_t written = out->Write(bytes.data(), bytes.size());
    if (written < 0)
        return status_t(written);
    return size_t(written) == bytes.size() ? B_OK : B_ERROR;
}
