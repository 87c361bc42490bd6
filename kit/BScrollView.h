// BScrollView: a border and scroll bars around a target view, which it takes as its child.
#pragma once

#include "BView.h"

class QScrollBar;

class BScrollView : public BView {
public:
    // The target, still without a parent, keeps its size; the scroll view takes its place and
    // grows around it by the border and the bars asked for.
    BScrollView(const char* name, BView* target, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = 0,
                bool horizontal = false, bool vertical = false, border_style border = B_FANCY_BORDER);
    ~BScrollView() override;

    BView* Target() const { return target; }
    border_style Border() const { return border; }
    bool HasScrollBar(orientation which) const;

private:
    static BRect FrameAround(const BView* target, bool horizontal, bool vertical, border_style border);

    BView* target = nullptr;
    border_style border{};
    QScrollBar* horizontalBar = nullptr;
    QScrollBar* verticalBar = nullptr;
};
