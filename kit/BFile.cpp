// BFile over a POSIX file descriptor.
#include "BFile.h"

#include "BDirectory.h"
#include "Entry.h"
#include "StatusText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The low two bits hold one access mode as a number, not as separate flags, so they are compared
// as a whole.
constexpr uint32 ACCESS_MODE_MASK = 0x0003;
constexpr mode_t NEW_FILE_PERMISSIONS = 0666; // less the umask, as for any new file

int OpenFlags(uint32 openMode)
{
    int flags = O_CLOEXEC;
    switch (openMode & ACCESS_MODE_MASK) {
    case B_WRITE_ONLY:
        flags |= O_WRONLY;
        break;
    case B_READ_WRITE:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (openMode & B_CREATE_FILE)
        flags |= O_CREAT;
    // O_EXCL has a defined effect only together with O_CREAT, so this flag asks for creation even
    // without B_CREATE_FILE.
    if (openMode & B_FAIL_IF_EXISTS)
        flags |= O_CREAT | O_EXCL;
    if (openMode & B_ERASE_FILE)
        flags |= O_TRUNC;
    if (openMode & B_OPEN_AT_END)
        flags |= O_APPEND;
    return flags;
}

// Writes all of buffer: a short write is continued, so that a success always means every
// byte. call(bytes, count, done) makes one system call for the rest from offset done.
template <class WriteCall>
ssize_t WriteAll(const void* buffer, size_t size, WriteCall call)
{
    const char* bytes = static_cast<const char*>(buffer);
    size_t done = 0;
    while (done < size) {
        // If the first call for 10 bytes writes 6, the next gets bytes + 6, a count of 4 and done
        // = 6.
        const ssize_t count = call(bytes + done, size - done, done);
        if (count < 0 && errno == EINTR)
            continue;
        // An error after a partial write returns the status alone; the caller does not learn how
        // many bytes were already written.
        if (count < 0)
            return StatusFromErrno(errno);
        done += size_t(count);
    }
    return ssize_t(done);
}
} // namespace

BFile::BFile(const char* path, uint32 openMode) { SetTo(path, openMode); }

BFile::BFile(const entry_ref* ref, uint32 openMode) { SetTo(ref, openMode); }

BFile::BFile(const BDirectory* dir, const char* path, uint32 openMode) { SetTo(dir, path, openMode); }

BFile::~BFile() { Unset(); }

// Every SetTo with usable arguments ends here. The old file is closed before the new one is tried,
// so a failure leaves the object without a file and the reason in status.
status_t BFile::Open(int dirFd, const char* path, uint32 openMode)
{
    Unset();
    if (path == nullptr || *path == '\0')
        return status = B_BAD_VALUE;
    // An open interrupted by a signal has opened nothing and can simply be repeated.
    do {
        fd = ::openat(dirFd, path, OpenFlags(openMode), NEW_FILE_PERMISSIONS);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return status = StatusFromErrno(errno);
    struct stat info;
    // Opening a directory for reading succeeds in POSIX, so the type is checked afterwards, on the
    // descriptor itself, which cannot be swapped for another file in between.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        Unset();
        // Assigned after Unset, which sets status to B_NO_INIT.
        return status = B_IS_A_DIRECTORY;
    }
    mode = openMode;
    return status = B_OK;
}

// AT_FDCWD makes a relative path start from the current working directory, as a plain open would.
status_t BFile::SetTo(const char* path, uint32 openMode) { return Open(AT_FDCWD, path, openMode); }

status_t BFile::SetTo(const entry_ref* ref, uint32 openMode)
{
    if (ref == nullptr) {
        Unset();
        return status = B_BAD_VALUE;
    }
    return SetTo(ref->Path().c_str(), openMode);
}

status_t BFile::SetTo(const BDirectory* dir, const char* path, uint32 openMode)
{
    if (dir == nullptr || dir->InitCheck() != B_OK) {
        Unset();
        return status = B_BAD_VALUE;
    }
    // A relative path starts from the open directory, wherever that has been moved since; an
    // absolute path ignores the descriptor.
    return Open(dir->Descriptor(), path, openMode);
}

void BFile::Unset()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    mode = 0;
    status = B_NO_INIT;
}

ssize_t BFile::Read(void* buffer, size_t size)
{
    if (fd < 0)
        return B_NO_INIT;
    ssize_t count;
    do {
        count = ::read(fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    // May be fewer bytes than asked for; 0 means the end of the file. Unlike writes, short reads
    // are not continued.
    return count < 0 ? StatusFromErrno(errno) : count;
}

ssize_t BFile::Write(const void* buffer, size_t size)
{
    if (fd < 0)
        return B_NO_INIT;
    // write advances the file position itself, so the offset that WriteAll passes is not needed.
    return WriteAll(buffer, size,
                    [this](const char* bytes, size_t count, size_t) { return ::write(fd, bytes, count); });
}

ssize_t BFile::ReadAt(off_t position, void* buffer, size_t size)
{
    if (fd < 0)
        return B_NO_INIT;
    ssize_t count;
    do {
        // pread takes its own offset and leaves the file position alone, so it can be mixed with
        // Read and Seek.
        count = ::pread(fd, buffer, size, position);
    } while (count < 0 && errno == EINTR);
    return count < 0 ? StatusFromErrno(errno) : count;
}

ssize_t BFile::WriteAt(off_t position, const void* buffer, size_t size)
{
    if (fd < 0)
        return B_NO_INIT;
    return WriteAll(buffer, size, [this, position](const char* bytes, size_t count, size_t done) {
        // The offset must advance by hand here: with position 100 and 6 bytes done, the rest goes
        // to 106.
        return ::pwrite(fd, bytes, count, position + off_t(done));
    });
}

off_t BFile::Seek(off_t position, uint32 seekMode)
{
    if (fd < 0)
        return B_NO_INIT;
    // The mode is passed on unchanged, so it must be one of the SEEK_ values of lseek.
    const off_t result = ::lseek(fd, position, int(seekMode));
    return result < 0 ? StatusFromErrno(errno) : result;
}

off_t BFile::Position() const
{
    if (fd < 0)
        return B_NO_INIT;
    // Moving by 0 from the current place changes nothing and returns the offset. The kernel holds
    // the only copy, so Read, Write and Seek need not keep one up to date.
    const off_t result = ::lseek(fd, 0, SEEK_CUR);
    return result < 0 ? StatusFromErrno(errno) : result;
}

status_t BFile::SetSize(off_t size)
{
    if (fd < 0)
        return B_NO_INIT;
    // Growing the file fills the new part with zero bytes. The file position does not move, even
    // when the file ends before it.
    return ::ftruncate(fd, size) == 0 ? B_OK : StatusFromErrno(errno);
}

status_t BFile::GetSize(off_t* size) const
{
    if (fd < 0)
        return B_NO_INIT;
    if (size == nullptr)
        return B_BAD_VALUE;
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return StatusFromErrno(errno);
    *size = info.st_size;
    return B_OK;
}

status_t BFile::Sync()
{
    if (fd < 0)
        return B_NO_INIT;
    // Returns once the system reports the file's data and metadata as written to the device, so it
    // can take long.
    return ::fsync(fd) == 0 ? B_OK : StatusFromErrno(errno);
}

status_t BFile::SetPermissions(mode_t permissions)
{
    if (fd < 0)
        return B_NO_INIT;
    // The mask drops file type bits, so a full mode such as 0100644 can be passed and sets 0644.
    return ::fchmod(fd, permissions & 07777) == 0 ? B_OK : StatusFromErrno(errno);
}

status_t BFile::Close()
{
    if (fd < 0)
        return B_NO_INIT;
    // The object forgets the descriptor before closing it, so a later Unset cannot close the same
    // number again after the system has given it to another file. Unlike Unset, this reports an
    // error from close.
    const int closing = fd;
    fd = -1;
    mode = 0;
    status = B_NO_INIT;
    // Not retried on EINTR: the descriptor is gone either way.
    return ::close(closing) == 0 ? B_OK : StatusFromErrno(errno);
}
