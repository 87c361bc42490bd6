// BDirectory over a POSIX directory descriptor, so that entries are opened relative to it.
#include "BDirectory.h"

#include "Entry.h"
#include "StatusText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Holds a directory open by descriptor, together with the path it was opened with. Both
// constructors go through SetTo, which first releases the old directory, so a failed call leaves
// none open and the reason in status.
BDirectory::BDirectory(const char* path) { SetTo(path); }

BDirectory::BDirectory(const entry_ref* ref) { SetTo(ref); }

BDirectory::~BDirectory() { Unset(); }

status_t BDirectory::SetTo(const char* newPath)
{
    Unset();
    if (newPath == nullptr || *newPath == '\0')
        return status = B_BAD_VALUE;
    // O_DIRECTORY makes the open fail for anything but a directory.
    fd = ::open(newPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return status = StatusFromErrno(errno);
    path = newPath;
    return status = B_OK;
}

status_t BDirectory::SetTo(const entry_ref* ref)
{
    if (ref == nullptr) {
        Unset();
        return status = B_BAD_VALUE;
    }
    return SetTo(ref->Path().c_str());
}

void BDirectory::Unset()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    path.clear();
    status = B_NO_INIT;
}

bool BDirectory::Contains(const char* entryPath) const
{
    struct stat info;
    // Links are not followed, so a symbolic link counts as present even when its target is gone.
    return fd >= 0 && entryPath != nullptr && ::fstatat(fd, entryPath, &info, AT_SYMLINK_NOFOLLOW) == 0;
}
