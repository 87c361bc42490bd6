// BStringView: a line of text with an alignment.
#pragma once

#include "BView.h"

#include <string>

// Keeps its own copy of the text and alignment, so the getters answer without asking the widget.
class BStringView : public BView {
public:
    BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                uint32 flags = B_WILL_DRAW);
    ~BStringView() override;

    void SetText(const char* text);
    // The pointer is into the view's copy and may go stale when SetText changes it.
    const char* Text() const { return text.c_str(); }
    void SetAlignment(alignment flag);
    alignment Alignment() const { return align; }

protected:
    void FontChanged() override;

private:
    std::string text;
    alignment align = B_ALIGN_LEFT;
};
