// BFont: a font family, face and size, with text measurement.
#pragma once

#include "SupportDefs.h"

#include <string>

struct font_height {
    float ascent = 0;
    float descent = 0;
    float leading = 0;
};

constexpr uint16 B_REGULAR_FACE = 0x0040;
constexpr uint16 B_BOLD_FACE = 0x0020;
constexpr uint16 B_ITALIC_FACE = 0x0001;

class BFont {
public:
    BFont();
    BFont(const BFont* font);

    void SetSize(float newSize) { size = newSize; }
    float Size() const { return size; }
    void SetFace(uint16 newFace) { face = newFace; }
    uint16 Face() const { return face; }
    const char* Family() const { return family.c_str(); }

    // Width in pixels of the text drawn in this font.
    float StringWidth(const char* text) const;
    void GetHeight(font_height* height) const;

    bool operator==(const BFont&) const = default;

private:
    std::string family;
    float size = 0;
    uint16 face = B_REGULAR_FACE;
};

// The system fonts: narrow enough that the controls' labels fit their frames.
extern const BFont* be_plain_font;
extern const BFont* be_bold_font;
