// entry_ref: a reference to a named entry in a directory.
#pragma once

#include "SupportDefs.h"

#include <string>

struct entry_ref {
    entry_ref() = default;
    entry_ref(const char* directoryPath, const char* leafName = nullptr);

    // The directory, or the entry itself when name is empty.
    std::string directory;
    std::string name;

    // The whole path of the entry.
    std::string Path() const;
    bool operator==(const entry_ref&) const = default;

    std::string Flatten() const;
    static entry_ref Unflatten(const std::string& flat);
};
