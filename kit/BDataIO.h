// BDataIO: a source or sink of bytes.
#pragma once

#include "SupportDefs.h"

#include <cstddef>

class BDataIO {
public:
    BDataIO() = default;
    virtual ~BDataIO();
    BDataIO(const BDataIO&) = delete;
    BDataIO& operator=(const BDataIO&) = delete;

    // Reads up to size bytes; returns the count read (0 at the end) or a negative status.
    virtual ssize_t Read(void* buffer, size_t size) = 0;
    // Writes size bytes; returns the count written or a negative status.
    virtual ssize_t Write(const void* buffer, size_t size) = 0;
};
