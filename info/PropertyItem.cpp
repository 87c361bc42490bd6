// PropertyItem: two columns at fixed offsets, so that the values of one level line up.
#include "PropertyItem.h"

#include "BView.h"

namespace {
constexpr float LABEL_COLUMN = 4;
constexpr float VALUE_COLUMN = 150;
// The baseline sits this far above the row's bottom edge.
constexpr float BASELINE_OFFSET = 2;

constexpr rgb_color SELECTED_BACKGROUND = MakeColor(200, 200, 200);
constexpr rgb_color LABEL_COLOR = MakeColor(0, 0, 255);
constexpr rgb_color VALUE_COLOR = MakeColor(0, 0, 0);
constexpr rgb_color DISABLED_VALUE_COLOR = MakeColor(0, 0, 255);
} // namespace

PropertyItem::PropertyItem(const char* label, const char* value) : BListItem(0, true), label(label), value(value) {}

PropertyItem::~PropertyItem() = default;

void PropertyItem::DrawItem(BView* owner, BRect frame, bool complete)
{
    // An unselected row drawn incrementally keeps its background.
    if (IsSelected() || complete) {
        owner->SetHighColor(IsSelected() ? SELECTED_BACKGROUND : owner->ViewColor());
        owner->FillRect(frame);
    }
    const float baseline = frame.bottom - BASELINE_OFFSET;

    owner->MovePenTo(frame.left + LABEL_COLUMN, baseline);
    owner->SetHighColor(LABEL_COLOR);
    owner->DrawString(label.String());

    owner->MovePenTo(frame.left + VALUE_COLUMN, baseline);
    owner->SetHighColor(IsEnabled() ? VALUE_COLOR : DISABLED_VALUE_COLOR);
    owner->DrawString(value.String());
}
