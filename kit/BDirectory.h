// BDirectory: an open directory, the base for opening and creating the entries in it.
#pragma once

#include "SupportDefs.h"

#include <string>

struct entry_ref;

class BDirectory {
public:
    BDirectory() = default;
    explicit BDirectory(const char* path);
    explicit BDirectory(const entry_ref* ref);
    ~BDirectory();
    BDirectory(const BDirectory&) = delete;
    BDirectory& operator=(const BDirectory&) = delete;

    status_t SetTo(const char* path);
    // The directory that ref names: its directory part, and its name when it has one.
    status_t SetTo(const entry_ref* ref);
    void Unset();
    // B_OK once an existing directory is open.
    status_t InitCheck() const { return status; }

    // The path the directory was opened with.
    const char* Path() const { return path.c_str(); }
    // Whether an entry of that name (or relative path) exists in the directory.
    bool Contains(const char* entryPath) const;

private:
    friend class BEntry;
    friend class BFile;
    int Descriptor() const { return fd; }

    int fd = -1;
    std::string path;
    status_t status = B_NO_INIT;
};
