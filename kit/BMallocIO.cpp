// BMallocIO over a vector of bytes; writing past the end fills the gap with zeros.
#include "BMallocIO.h"

#include <algorithm>
#include <cstring>

// Reads and writes at explicit offsets in one byte vector and leaves the position alone; Seek sets
// that, and may put it past the end without growing the data.
ssize_t BMallocIO::ReadAt(off_t at, void* buffer, size_t size)
{
    if (at < 0)
        return B_BAD_VALUE;
    if (size_t(at) >= bytes.size())
        return 0;
    // The check above keeps this subtraction from wrapping. With 10 bytes held, a read of 8 at
    // offset 6 returns 4.
    const size_t count = std::min(size, bytes.size() - size_t(at));
    std::memcpy(buffer, bytes.data() + at, count);
    return ssize_t(count);
}

ssize_t BMallocIO::WriteAt(off_t at, const void* buffer, size_t size)
{
    if (at < 0)
        return B_BAD_VALUE;
    // Only a write that passes the end grows the vector: with 4 bytes held, writing 2 at offset 6
    // makes it 8.
    if (bytes.size() < size_t(at) + size)
        bytes.resize(size_t(at) + size);
    std::memcpy(bytes.data() + at, buffer, size);
    return ssize_t(size);
}

off_t BMallocIO::Seek(off_t to, uint32 seekMode)
{
    off_t target = to;
    if (seekMode == SEEK_CUR)
        target += position;
    else if (seekMode == SEEK_END)
        target += off_t(bytes.size());
    else if (seekMode != SEEK_SET)
        return B_BAD_VALUE;
    if (target < 0)
        return B_BAD_VALUE;
    return position = target;
}

status_t BMallocIO::SetSize(off_t size)
{
    if (size < 0)
        return B_BAD_VALUE;
    bytes.resize(size_t(size));
    return B_OK;
}

status_t BMallocIO::GetSize(off_t* size) const
{
    if (size == nullptr)
        return B_BAD_VALUE;
    *size = off_t(bytes.size());
    return B_OK;
}
