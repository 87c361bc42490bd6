// SettingsFile: a program's few settings, kept between runs in one file under the user's
// configuration folder ($XDG_CONFIG_HOME, ~/.config when unset).
#pragma once

#include "SupportDefs.h"

#include <map>
#include <string>

class SettingsFile {
public:
    // Reads the file at relativePath in the configuration folder. A file that is missing, not
    // a regular file, unreadable or damaged gives no values (a damaged one those that read):
    // the caller's defaults hold, and the next Save replaces it.
    explicit SettingsFile(const char* relativePath);

    const std::string& Path() const { return path; }
    // False when the file was there but could not be read whole: damaged, unreadable, or not
    // a regular file.
    bool ReadWhole() const { return readWhole; }

    // The value of key, or fallback when the file gives none (or, for a number, none that reads).
    std::string String(const char* key, const char* fallback = "") const;
    int32 Int32(const char* key, int32 fallback) const;
    void SetString(const char* key, const std::string& value);
    void SetInt32(const char* key, int32 value);

    // Writes every value into a new file beside the old one, which it replaces once complete;
    // on failure the old file stays as it was. B_OK, or what failed.
    status_t Save() const;

private:
    std::string path;
    std::map<std::string, std::string> values;
    bool readWhole = true;
};
