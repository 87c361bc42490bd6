// NewNames: the names and symbols given to elements 110 to 118 after the element table was
// compiled, beside the placeholder names the table keeps.
#pragma once

#include <cstdint>

struct NewName {
    int16_t atomicNumber;
    const char* systematicName; // the placeholder name, as spelt by the naming rules
    const char* name;
    const char* symbol;
};

constexpr int NEW_NAME_COUNT = 9;
extern const NewName NewNames[NEW_NAME_COUNT];

// The new name of element z, or null when it kept its name.
const NewName* FindNewName(int z);
