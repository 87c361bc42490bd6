// BBitmapStream: the header, then the bitmap's own rows, read in place without a copy.
#include "BBitmapStream.h"

#include "BBitmap.h"

#include <algorithm>
#include <cstring>

// Presents a bitmap as one read-only run of bytes: a header filled in once from the bitmap's
// geometry, then the pixel memory itself. ReadAt copies from whichever of the two parts the
// requested range touches, while Seek only moves the position that Position reports. Writing and
// resizing are refused. The stream owns its bitmap until DetachBitmap gives it up, and without one
// its size is 0.
BBitmapStream::BBitmapStream(BBitmap* wrapped) : bitmap(wrapped)
{
    if (bitmap == nullptr)
        return;
    const BRect bounds = bitmap->Bounds();
    header.width = bounds.IntegerWidth() + 1;
    header.height = bounds.IntegerHeight() + 1;
    header.bytesPerRow = bitmap->BytesPerRow();
    header.colorSpace = uint32(bitmap->ColorSpace());
    header.dataSize = uint32(bitmap->BitsLength());
}

BBitmapStream::~BBitmapStream() { delete bitmap; }

off_t BBitmapStream::Size() const { return bitmap ? off_t(sizeof header) + off_t(header.dataSize) : 0; }

ssize_t BBitmapStream::ReadAt(off_t at, void* buffer, size_t size)
{
    if (at < 0)
        return B_BAD_VALUE;
    if (bitmap == nullptr || at >= Size())
        return 0;
    const size_t count = size_t(std::min<off_t>(off_t(size), Size() - at));
    auto* out = static_cast<uint8*>(buffer);
    size_t done = 0;
    if (at < off_t(sizeof header)) {
        // A read of 10 bytes that starts 4 before the header's end takes 4 here and leaves 6 for
        // the pixels, which then start at offset 0.
        const size_t chunk = std::min(count, sizeof header - size_t(at));
        std::memcpy(out, reinterpret_cast<const uint8*>(&header) + at, chunk);
        done = chunk;
    }
    if (done < count) {
        const size_t offset = size_t(at) + done - sizeof header;
        std::memcpy(out + done, static_cast<const uint8*>(bitmap->Bits()) + offset, count - done);
    }
    return ssize_t(count);
}

ssize_t BBitmapStream::WriteAt(off_t, const void*, size_t) { return B_NOT_ALLOWED; }

off_t BBitmapStream::Seek(off_t to, uint32 seekMode)
{
    off_t target = to;
    if (seekMode == SEEK_CUR)
        target += position;
    else if (seekMode == SEEK_END)
        target += Size();
    else if (seekMode != SEEK_SET)
        return B_BAD_VALUE;
    if (target < 0)
        return B_BAD_VALUE;
    // A target past the end is accepted; ReadAt answers 0 bytes there.
    return position = target;
}

status_t BBitmapStream::SetSize(off_t) { return B_NOT_ALLOWED; }

status_t BBitmapStream::GetSize(off_t* size) const
{
    if (size == nullptr)
        return B_BAD_VALUE;
    *size = Size();
    return B_OK;
}

status_t BBitmapStream::DetachBitmap(BBitmap** outBitmap)
{
    if (outBitmap == nullptr)
        return B_BAD_VALUE;
    if (bitmap == nullptr)
        return B_ERROR;
    *outBitmap = bitmap;
    // Dropping the pointer keeps the destructor from deleting a bitmap that now belongs to the
    // caller.
    bitmap = nullptr;
    header = raw_bitmap_header();
    position = 0;
    return B_OK;
}
