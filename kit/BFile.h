// BFile: a file opened for reading and writing at any position.
#pragma once

#include "BPositionIO.h"

#include <sys/types.h>

class BDirectory;
struct entry_ref;

// Open modes: one access mode, with any of the creation flags.
constexpr uint32 B_READ_ONLY = 0x0000;
constexpr uint32 B_WRITE_ONLY = 0x0001;
constexpr uint32 B_READ_WRITE = 0x0002;
constexpr uint32 B_FAIL_IF_EXISTS = 0x0100;
constexpr uint32 B_CREATE_FILE = 0x0200;
constexpr uint32 B_ERASE_FILE = 0x0400;
constexpr uint32 B_OPEN_AT_END = 0x0800;

class BFile : public BPositionIO {
public:
    BFile() = default;
    BFile(const char* path, uint32 openMode);
    BFile(const entry_ref* ref, uint32 openMode);
    // The file at path relative to dir (an absolute path ignores dir).
    BFile(const BDirectory* dir, const char* path, uint32 openMode);
    // Closes the file; a failure to close is not reported here: call Close for it.
    ~BFile() override;

    status_t SetTo(const char* path, uint32 openMode);
    status_t SetTo(const entry_ref* ref, uint32 openMode);
    status_t SetTo(const BDirectory* dir, const char* path, uint32 openMode);
    void Unset();
    // B_OK while a file is open.
    status_t InitCheck() const { return status; }

    ssize_t Read(void* buffer, size_t size) override;
    ssize_t Write(const void* buffer, size_t size) override;
    ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
    ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
    off_t Seek(off_t position, uint32 seekMode) override;
    off_t Position() const override;
    status_t SetSize(off_t size) override;
    status_t GetSize(off_t* size) const override;

    // Writes the file's data through to the disk.
    status_t Sync();
    status_t SetPermissions(mode_t permissions);
    // Closes the file and says whether that succeeded: a failed close can mean lost data.
    status_t Close();

private:
    status_t Open(int dirFd, const char* path, uint32 openMode);

    int fd = -1;
    uint32 mode = 0;
    status_t status = B_NO_INIT;
};
