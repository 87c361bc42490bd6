// BEntry: a named entry in a directory, which may or may not exist yet.
#pragma once

#include "SupportDefs.h"

#include <string>
#include <sys/types.h>

class BDirectory;
struct entry_ref;

class BEntry {
public:
    BEntry() = default;
    // The entry name in dir; name is a leaf name or a path relative to dir.
    BEntry(const BDirectory* dir, const char* name);
    explicit BEntry(const entry_ref* ref);
    ~BEntry();
    BEntry(const BEntry&) = delete;
    BEntry& operator=(const BEntry&) = delete;

    status_t SetTo(const BDirectory* dir, const char* name);
    status_t SetTo(const entry_ref* ref);
    void Unset();
    // B_OK when the entry's directory exists, whether or not the entry does.
    status_t InitCheck() const { return status; }

    bool Exists() const;
    bool IsDirectory() const;
    const char* Name() const { return name.c_str(); }
    status_t GetPermissions(mode_t* permissions) const;

    // Renames the entry within its directory; with clobber an entry of the new name is
    // replaced in one step, without it the rename fails with B_FILE_EXISTS.
    status_t Rename(const char* newName, bool clobber = false);
    // Removes the file (or empty directory).
    status_t Remove();

private:
    int directoryFd = -1;
    std::string directoryPath;
    std::string name;
    status_t status = B_NO_INIT;
};
