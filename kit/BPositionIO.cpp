// BPositionIO: sequential reads and writes on top of the positioned ones.
#include "BPositionIO.h"

BPositionIO::~BPositionIO() = default;

ssize_t BPositionIO::Read(void* buffer, size_t size)
{
    const ssize_t count = ReadAt(Position(), buffer, size);
    if (count > 0)
        Seek(count, SEEK_CUR);
    return count;
}

ssize_t BPositionIO::Write(const void* buffer, size_t size)
{
    const ssize_t count = WriteAt(Position(), buffer, size);
    if (count > 0)
        Seek(count, SEEK_CUR);
    return count;
}

status_t BPositionIO::SetSize(off_t) { return B_NOT_ALLOWED; }

status_t BPositionIO::GetSize(off_t* size) const
{
    if (size == nullptr)
        return B_BAD_VALUE;
    // The end is where a seek to the end lands; the position is restored afterwards.
    auto* self = const_cast<BPositionIO*>(this);
    const off_t here = Position();
    const off_t end = self->Seek(0, SEEK_END);
    self->Seek(here, SEEK_SET);
    if (end < 0)
        return status_t(end);
    *size = end;
    return B_OK;
}
