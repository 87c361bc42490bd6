// BString: a growable byte string.
#pragma once

#include "SupportDefs.h"

#include <string>

// Wraps a std::string behind C-string calls, reading a null pointer as empty text when it is
// built, set, appended to or compared. The changing calls return the string itself, so they can be
// chained.
class BString {
public:
    BString() = default;
    BString(const char* text) : data(text ? text : "") {}
    BString(const std::string& text) : data(text) {}

    // The pointer belongs to the string and holds only until the next change.
    const char* String() const { return data.c_str(); }
    bool IsEmpty() const { return data.empty(); }

    BString& SetTo(const char* text)
    {
        data = text ? text : "";
        return *this;
    }
    BString& operator=(const char* text) { return SetTo(text); }
    BString& Append(const char* text)
    {
        data += text ? text : "";
        return *this;
    }
    BString& operator+=(const char* text) { return Append(text); }
    BString& operator<<(const char* text) { return Append(text); }
    BString& operator<<(const BString& text) { return Append(text.String()); }
    // Appends decimal digits: 42 adds two characters.
    BString& operator<<(int32 value) { return Append(std::to_string(value).c_str()); }

    bool operator==(const BString& o) const = default;
    bool operator==(const char* text) const { return data == (text ? text : ""); }
    operator const char*() const { return data.c_str(); }

private:
    std::string data;
};
