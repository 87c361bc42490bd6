// PropertyItem: a row of the property list, the property's name on the left and its value
// with the unit on the right.
#pragma once

#include "BListItem.h"
#include "BString.h"

class PropertyItem : public BListItem {
public:
    // Both texts are copied; the list sets the outline level when it adds the row.
    PropertyItem(const char* label, const char* value);
    ~PropertyItem() override;

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;

    std::string AccessibleName() const override { return label.String(); }
    std::string AccessibleValue() const override { return value.String(); }

    const char* Label() const { return label.String(); }
    const char* Value() const { return value.String(); }
    // What kind of value the row shows ("measured", "estimate", ...), copied with the row; "" for none.
    void SetKind(const char* text) { kind = text; }
    const char* Kind() const { return kind.String(); }

private:
    BString label;
    BString value;
    BString kind;
};
