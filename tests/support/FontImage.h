// FontImage: the fields of a font-set file, laid out as bytes for the loader to read.
#pragma once

#include <cstdint>
#include <vector>

// The fields of a font-set file; Bytes() lays them out as the loader reads them.
struct FontImage {
    uint16_t header = 0;
    std::vector<int16_t> lookup;
    std::vector<int16_t> index;
    std::vector<signed char> strokes; // whole pairs
    std::vector<uint8_t> trailer;     // anything after the stroke buffer

    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> out;
        auto put = [&](int value) {
            out.push_back(uint8_t(value & 0xff));
            out.push_back(uint8_t((value >> 8) & 0xff));
        };
        put(header);
        for (int16_t v : lookup)
            put(v);
        put(int(index.size()));
        for (int16_t v : index)
            put(v);
        put(int(strokes.size() / 2));
        for (signed char b : strokes)
            out.push_back(uint8_t(b));
        out.insert(out.end(), trailer.begin(), trailer.end());
        return out;
    }
};
