// BMessage: a message code with typed, named fields.
#pragma once

#include "SupportDefs.h"

#include <map>
#include <string>
#include <vector>

struct entry_ref;

class BMessage {
public:
    BMessage() = default;
    explicit BMessage(uint32 what) : what(what) {}

    uint32 what = 0;

    // Adding appends one item to the named field; a field keeps the type of its first item.
    status_t AddInt32(const char* name, int32 value);
    status_t AddString(const char* name, const char* text);
    status_t AddRef(const char* name, const entry_ref* ref);
    status_t AddData(const char* name, type_code type, const void* data, ssize_t numBytes, bool isFixedSize = true,
                     int32 count = 1);

    // Finding fails with B_NAME_NOT_FOUND for a missing field, B_BAD_TYPE for another type and
    // B_BAD_INDEX past the last item; the output is left untouched then.
    status_t FindInt32(const char* name, int32* value) const;
    status_t FindInt32(const char* name, int32 index, int32* value) const;
    status_t FindString(const char* name, const char** text) const;
    status_t FindRef(const char* name, entry_ref* ref) const;
    status_t FindData(const char* name, type_code type, const void** data, ssize_t* numBytes) const;
    status_t FindData(const char* name, type_code type, int32 index, const void** data, ssize_t* numBytes) const;

    status_t ReplaceInt32(const char* name, int32 value);
    status_t RemoveName(const char* name);

private:
    struct Field {
        type_code type = 0;
        std::vector<std::vector<uint8>> items;
    };
    status_t Add(const char* name, type_code type, const void* data, size_t size);
    status_t Find(const char* name, type_code type, int32 index, const std::vector<uint8>** item) const;

    std::map<std::string, Field> fields;
};
