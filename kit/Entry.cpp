// entry_ref: directory and leaf name, flattened for messages.
#include "Entry.h"

entry_ref::entry_ref(const char* directoryPath, const char* leafName)
    : directory(directoryPath ? directoryPath : ""), name(leafName ? leafName : "")
{}

std::string entry_ref::Path() const
{
    if (name.empty())
        return directory;
    if (directory.empty() || directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
}

std::string entry_ref::Flatten() const
{
    // The directory cannot hold a NUL byte, so it separates the two parts.
    return directory + std::string(1, '\0') + name;
}

entry_ref entry_ref::Unflatten(const std::string& flat)
{
    entry_ref ref;
    const size_t split = flat.find('\0');
    ref.directory = flat.substr(0, split);
    if (split != std::string::npos)
        ref.name = flat.substr(split + 1);
    return ref;
}
