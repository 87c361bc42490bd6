// BListItem: one row of a list view, which draws itself; for an outline list it also has a level.
#pragma once

#include "BString.h"
#include "Rect.h"
#include "SupportDefs.h"

#include <string>

class BFont;
class BOutlineListView;
class BView;

class BListItem {
public:
    explicit BListItem(uint32 outlineLevel = 0, bool expanded = true);
    virtual ~BListItem();
    BListItem(const BListItem&) = delete;
    BListItem& operator=(const BListItem&) = delete;

    // Paints the row into owner (its list view) within frame, in the list's coordinates.
    // complete asks for the whole row, background included; otherwise only a selected row
    // paints its background.
    virtual void DrawItem(BView* owner, BRect frame, bool complete = false) = 0;
    // Takes the row's width from the owner and its height from the font.
    virtual void Update(BView* owner, const BFont* font);

    float Height() const { return height; }
    float Width() const { return width; }

    // What assistive technology reads for the row: its name, and a value beside it.
    virtual std::string AccessibleName() const { return {}; }
    virtual std::string AccessibleValue() const { return {}; }
    // And what it says about the row; empty for nothing (the tooltip is not read for it).
    void SetAccessibleDescription(const char* text) { accessibleDescription = text ? text : ""; }
    const std::string& AccessibleDescription() const { return accessibleDescription; }

    // Selection is the list's business: it marks its rows and repaints them.
    bool IsSelected() const { return selected; }
    void Select() { selected = true; }
    void Deselect() { selected = false; }

    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled; }

    // For outline lists: level 0 is the top; a collapsed row hides the rows below it.
    uint32 OutlineLevel() const { return outlineLevel; }
    bool IsExpanded() const { return expanded; }
    void SetExpanded(bool newExpanded) { expanded = newExpanded; }

    // The text shown when the pointer rests on the row; empty for none, then the list's own.
    void SetToolTip(const char* text) { toolTip = text; }
    const char* ToolTip() const { return toolTip.String(); }

private:
    friend class BOutlineListView;

    float height = 0;
    float width = 0;
    uint32 outlineLevel = 0;
    bool expanded = false;
    bool selected = false;
    bool enabled = true;
    BString toolTip;
    std::string accessibleDescription;
};
