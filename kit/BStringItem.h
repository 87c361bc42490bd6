// BStringItem: a list row that shows one line of text.
#pragma once

#include "BListItem.h"

#include <string>

class BStringItem : public BListItem {
public:
    explicit BStringItem(const char* text, uint32 outlineLevel = 0, bool expanded = true);
    ~BStringItem() override;

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;
    // Also places the baseline within the new height.
    void Update(BView* owner, const BFont* font) override;

    std::string AccessibleName() const override { return text; }

    void SetText(const char* text);
    const char* Text() const { return text.c_str(); }

private:
    std::string text;
    float baselineOffset = 0; // from the row's bottom edge up to the baseline
};
