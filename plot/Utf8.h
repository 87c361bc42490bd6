// Reading UTF-8 text, for the stroke-font decoder and the PDF text layer.
#pragma once

#include <cstddef>
#include <cstdint>

// The code point of the UTF-8 sequence at text (length bytes left) and its length in bytes;
// 0 for a byte that starts no complete, shortest-form sequence of a valid code point.
inline int DecodeUtf8(const char* text, size_t length, uint32_t* codePoint)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    int count = 0;
    uint32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    if (size_t(count) > length)
        return 0;
    for (int i = 1; i < count; ++i) {
        if ((byte(size_t(i)) & 0xC0u) != 0x80u)
            return 0;
        value = (value << 6) | (byte(size_t(i)) & 0x3Fu);
    }
    const uint32_t smallest = count == 2 ? 0x80u : count == 3 ? 0x800u : 0x10000u;
    if (value < smallest || value > 0x10FFFFu || (value >= 0xD800u && value <= 0xDFFFu))
        return 0;
    *codePoint = value;
    return count;
}
