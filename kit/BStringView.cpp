// BStringView over a QLabel.
#include "BStringView.h"

#include "KitPrivate.h"

#include <QLabel>

namespace {
// The cast holds because the constructor gives BView a QLabel as its widget.
QLabel* LabelOf(const BStringView* view) { return static_cast<QLabel*>(WidgetOf(view)); }

Qt::Alignment ToQAlignment(alignment flag)
{
    switch (flag) {
    case B_ALIGN_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case B_ALIGN_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case B_ALIGN_LEFT:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
} // namespace

BStringView::BStringView(BRect frame, const char* name, const char* text, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, new QLabel), text(text ? text : "")
{
    // Reads the member, because the parameter of the same name may be null.
    LabelOf(this)->setText(ToQString(this->text.c_str()));
    // Without this QLabel guesses the format, and text that looks like markup would be rendered
    // instead of shown as written.
    LabelOf(this)->setTextFormat(Qt::PlainText);
    LabelOf(this)->setAlignment(ToQAlignment(align));
}

BStringView::~BStringView() = default;

void BStringView::SetText(const char* newText)
{
    const std::string value = newText ? newText : "";
    if (value == text)
        return;
    text = value;
    LabelOf(this)->setText(ToQString(text.c_str()));
}

void BStringView::SetAlignment(alignment flag)
{
    align = flag;
    LabelOf(this)->setAlignment(ToQAlignment(align));
}

// Nothing kept here is derived from the font, so there is nothing to recompute.
void BStringView::FontChanged() {}
