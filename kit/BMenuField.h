// BMenuField: a label and a button that pops up a menu and shows its chosen item.
#pragma once

#include "BView.h"

class BMenu;
struct LabelledWidgets;

class BMenuField : public BView {
public:
    // Takes ownership of the menu.
    BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
               uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BMenuField() override;

    BMenu* Menu() const { return menu; }
    const char* Label() const;
    // The label takes the first divider pixels, the menu button the rest.
    void SetDivider(float divider);
    float Divider() const;
    // The text the menu button shows.
    const char* MenuLabel() const;
    // A disabled field shows its choice greyed and does not pop its menu up.
    void SetEnabled(bool enabled);
    bool IsEnabled() const;

    void FrameResized(float width, float height) override;

private:
    friend class BMenu;
    BMenuField(BRect frame, const char* name, const char* label, BMenu* menu, uint32 resizingMode, uint32 flags,
               LabelledWidgets* widgets);
    void MenuLabelChanged();

    LabelledWidgets* widgets = nullptr; // owned; the box is the view's widget
    BMenu* menu = nullptr;
    mutable std::string cache;
};
