// BEntry over the *at() calls on a descriptor of the entry's directory.
#include "BEntry.h"

#include "BDirectory.h"
#include "Entry.h"
#include "StatusText.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Names an entry by a descriptor of its directory plus a name, and does its file work relative to
// that descriptor, so it still reaches the same directory after that has been moved. SetTo
// releases the old state first and checks only the directory; whether the entry exists is asked of
// the file system on each call.
BEntry::BEntry(const BDirectory* dir, const char* entryName) { SetTo(dir, entryName); }

BEntry::BEntry(const entry_ref* ref) { SetTo(ref); }

BEntry::~BEntry() { Unset(); }

status_t BEntry::SetTo(const BDirectory* dir, const char* entryName)
{
    Unset();
    if (dir == nullptr || dir->InitCheck() != B_OK || entryName == nullptr || *entryName == '\0')
        return status = B_BAD_VALUE;
    // The entry takes a descriptor of its own, so the BDirectory may be closed or destroyed
    // afterwards. SetTo with an entry_ref depends on this, as its directory is a local object.
    directoryFd = ::fcntl(dir->Descriptor(), F_DUPFD_CLOEXEC, 0);
    if (directoryFd < 0)
        return status = StatusFromErrno(errno);
    directoryPath = dir->Path();
    name = entryName;
    return status = B_OK;
}

status_t BEntry::SetTo(const entry_ref* ref)
{
    if (ref == nullptr || ref->name.empty()) {
        Unset();
        return status = B_BAD_VALUE;
    }
    BDirectory dir(ref->directory.c_str());
    if (dir.InitCheck() != B_OK) {
        Unset();
        // Set after Unset, which resets status to B_NO_INIT and would hide the reason.
        return status = dir.InitCheck();
    }
    return SetTo(&dir, ref->name.c_str());
}

void BEntry::Unset()
{
    if (directoryFd >= 0)
        ::close(directoryFd);
    directoryFd = -1;
    directoryPath.clear();
    name.clear();
    status = B_NO_INIT;
}

namespace {
bool StatOf(int dirFd, const std::string& name, struct stat* info)
{
    // The entry itself is examined, not what a link points to: a link to a directory exists but is
    // no directory.
    return dirFd >= 0 && ::fstatat(dirFd, name.c_str(), info, AT_SYMLINK_NOFOLLOW) == 0;
}
} // namespace

bool BEntry::Exists() const
{
    struct stat info;
    return StatOf(directoryFd, name, &info);
}

bool BEntry::IsDirectory() const
{
    struct stat info;
    return StatOf(directoryFd, name, &info) && S_ISDIR(info.st_mode);
}

// Gives the permission bits without the file type, so a mode of 0100644 is reported as 0644.
status_t BEntry::GetPermissions(mode_t* permissions) const
{
    if (status != B_OK)
        return status;
    struct stat info;
    if (!StatOf(directoryFd, name, &info))
        return StatusFromErrno(errno);
    *permissions = info.st_mode & 07777;
    return B_OK;
}

status_t BEntry::Rename(const char* newName, bool clobber)
{
    if (status != B_OK)
        return status;
    if (newName == nullptr || *newName == '\0')
        return B_BAD_VALUE;
    // RENAME_NOREPLACE lets the kernel check and rename in one step; a separate Exists test would
    // leave a gap in which another program could create the name.
    const int result = clobber ? ::renameat(directoryFd, name.c_str(), directoryFd, newName)
                               : ::renameat2(directoryFd, name.c_str(), directoryFd, newName, RENAME_NOREPLACE);
    if (result != 0)
        return StatusFromErrno(errno);
    // The object follows the renamed file, so later calls act on the new name.
    name = newName;
    return B_OK;
}

status_t BEntry::Remove()
{
    if (status != B_OK)
        return status;
    if (::unlinkat(directoryFd, name.c_str(), 0) == 0)
        return B_OK;
    // Linux answers EISDIR when a plain unlink meets a directory, and only then is directory
    // removal tried. If that fails too, errno holds its reason, such as a directory that is not
    // empty.
    if (errno == EISDIR && ::unlinkat(directoryFd, name.c_str(), AT_REMOVEDIR) == 0)
        return B_OK;
    return StatusFromErrno(errno);
}
