// BStringItem: text at the row's left, on the list's background or the selection's.
#include "BStringItem.h"

#include "BFont.h"
#include "BView.h"

#include <cmath>

namespace {
constexpr float TEXT_INSET = 4;
// The selected row's background: the view colour darkened by this factor.
constexpr float SELECTED_TINT = 0.78f;
constexpr rgb_color TEXT_COLOR = MakeColor(0, 0, 0);
constexpr rgb_color DISABLED_TEXT_COLOR = MakeColor(128, 128, 128);

rgb_color Darkened(rgb_color color)
{
    auto scale = [](uint8 channel) { return uint8(std::lround(channel * SELECTED_TINT)); };
    return MakeColor(scale(color.red), scale(color.green), scale(color.blue));
}
} // namespace

BStringItem::BStringItem(const char* text, uint32 outlineLevel, bool expanded)
    : BListItem(outlineLevel, expanded), text(text ? text : "")
{}

BStringItem::~BStringItem() = default;

void BStringItem::DrawItem(BView* owner, BRect frame, bool complete)
{
    if (IsSelected() || complete) {
        owner->SetHighColor(IsSelected() ? Darkened(owner->ViewColor()) : owner->ViewColor());
        owner->FillRect(frame);
    }
    owner->MovePenTo(frame.left + TEXT_INSET, frame.bottom - baselineOffset);
    owner->SetHighColor(IsEnabled() ? TEXT_COLOR : DISABLED_TEXT_COLOR);
    owner->DrawString(text.c_str());
}

void BStringItem::Update(BView* owner, const BFont* font)
{
    BListItem::Update(owner, font);
    if (font == nullptr)
        return;
    font_height metrics;
    font->GetHeight(&metrics);
    // The text's box centred in the row, rounded so that the baseline falls on a pixel edge.
    const float spare = Height() - (metrics.ascent + metrics.descent);
    baselineOffset = std::floor(spare / 2 + metrics.descent);
}

void BStringItem::SetText(const char* newText) { text = newText ? newText : ""; }
