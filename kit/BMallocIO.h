// BMallocIO: a byte stream held in memory, which grows as it is written.
#pragma once

#include "BPositionIO.h"

#include <vector>

class BMallocIO : public BPositionIO {
public:
    ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
    ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
    off_t Seek(off_t position, uint32 seekMode) override;
    off_t Position() const override { return position; }
    status_t SetSize(off_t size) override;
    status_t GetSize(off_t* size) const override;

    const void* Buffer() const { return bytes.data(); }
    size_t BufferLength() const { return bytes.size(); }

private:
    std::vector<char> bytes;
    off_t position = 0;
};
