// BBitmapStream: a bitmap read as a stream in the raw bitmap format, for the translators.
#pragma once

#include "BPositionIO.h"
#include "TranslationDefs.h"

class BBitmap;

class BBitmapStream : public BPositionIO {
public:
    // Takes ownership of the bitmap until DetachBitmap gives it back.
    explicit BBitmapStream(BBitmap* bitmap = nullptr);
    // Deletes the bitmap unless it was detached.
    ~BBitmapStream() override;

    ssize_t ReadAt(off_t position, void* buffer, size_t size) override;
    // The stream shows its bitmap; it does not take in a new one.
    ssize_t WriteAt(off_t position, const void* buffer, size_t size) override;
    off_t Seek(off_t position, uint32 seekMode) override;
    off_t Position() const override { return position; }
    status_t SetSize(off_t size) override;
    status_t GetSize(off_t* size) const override;

    // Hands the bitmap back to the caller; the stream is empty afterwards.
    status_t DetachBitmap(BBitmap** outBitmap);

private:
    off_t Size() const;

    BBitmap* bitmap = nullptr;
    raw_bitmap_header header{};
    off_t position = 0;
};
