// BListItem: the row's size, state and outline level.
#include "BListItem.h"

#include "BFont.h"
#include "BView.h"

#include <cmath>

namespace {
// Room above and below the text of a row, in pixels.
constexpr float ROW_PADDING = 2;
} // namespace

BListItem::BListItem(uint32 outlineLevel, bool expanded) : outlineLevel(outlineLevel), expanded(expanded) {}

BListItem::~BListItem() = default;

void BListItem::Update(BView* owner, const BFont* font)
{
    if (owner != nullptr)
        width = owner->Bounds().Width();
    if (font == nullptr)
        return;
    font_height metrics;
    font->GetHeight(&metrics);
    height = std::ceil(metrics.ascent + metrics.descent + metrics.leading) + ROW_PADDING;
}

void BListItem::SetEnabled(bool newEnabled) { enabled = newEnabled; }
