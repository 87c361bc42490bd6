// BScrollView over a QFrame that holds the target's widget and QScrollBars; a list target
// is scrolled by the vertical bar.
#include "BScrollView.h"

#include "BListView.h"
#include "KitPrivate.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

namespace {
// Thickness of a scroll bar, in pixels.
constexpr float SCROLL_BAR_SIZE = 14;

// Both FrameAround and the constructor measure with this, so the space added outside the target
// equals the space taken off inside.
float BorderWidth(border_style border)
{
    switch (border) {
    case B_FANCY_BORDER:
        return 2;
    case B_PLAIN_BORDER:
        return 1;
    case B_NO_BORDER:
        break;
    }
    return 0;
}

// The border shows the focus mark while the target has the keyboard focus. To assistive
// technology it is a pane around the target, not a frame, which is what windows are.
class ScrollFrame : public QFrame, public AccessibleSource {
public:
    // A QPointer turns null when the widget is destroyed, which is what paintEvent tests for.
    QPointer<QWidget> target;

    QAccessibleInterface* MakeAccessible() override { return new QAccessibleWidget(this, QAccessible::Pane); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (target == nullptr || !target->hasFocus() || frameStyle() == QFrame::NoFrame)
            return;
        QPainter painter(this);
        painter.setPen(palette().highlight().color());
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height, so it is shrunk to stay inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

ScrollFrame* MakeFrame(border_style border)
{
    auto* frame = new ScrollFrame;
    switch (border) {
    case B_FANCY_BORDER:
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case B_PLAIN_BORDER:
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case B_NO_BORDER:
        frame->setFrameStyle(QFrame::NoFrame);
        break;
    }
    frame->setLineWidth(int(BorderWidth(border)));
    return frame;
}
} // namespace

BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags, bool horizontal,
                         bool vertical, border_style border)
    : BView(FrameAround(target, horizontal, vertical, border), name, resizingMode, flags, MakeFrame(border)),
      target(target), border(border)
{
    const float inset = BorderWidth(border);
    const BRect bounds = Bounds();
    // Undoes FrameAround's growth. A target at 10,10 to 109,59 with a fancy border and a vertical
    // bar gives a frame of 8,8 to 125,61, so bounds of 117 by 53. The content is then 2,2 to
    // 101,51, the target's own size, and the bar takes 102 to 115.
    BRect content(inset, inset, bounds.right - inset, bounds.bottom - inset);
    if (vertical)
        content.right -= SCROLL_BAR_SIZE;
    if (horizontal)
        content.bottom -= SCROLL_BAR_SIZE;

    QWidget* frame = WidgetOf(this);
    if (vertical) {
        verticalBar = new QScrollBar(Qt::Vertical, frame);
        // Each bar ends where the content ends, so with both bars the corner between them stays
        // empty.
        verticalBar->setGeometry(ToQRect(BRect(content.right + 1, content.top, bounds.right - inset, content.bottom)));
        // The empty range leaves the bar nothing to scroll until a real one is set.
        verticalBar->setRange(0, 0);
    }
    if (horizontal) {
        horizontalBar = new QScrollBar(Qt::Horizontal, frame);
        horizontalBar->setGeometry(
            ToQRect(BRect(content.left, content.bottom + 1, content.right, bounds.bottom - inset)));
        horizontalBar->setRange(0, 0);
    }
    // Without a target the border and bars still exist, but there is nothing to place or connect.
    if (target == nullptr)
        return;
    target->MoveTo(content.left, content.top);
    AddChild(target);
    // The cast relies on the constructor having handed MakeFrame's widget to BView.
    static_cast<ScrollFrame*>(frame)->target = WidgetOf(target);
    // Lists scroll vertically only.
    if (auto* list = dynamic_cast<BListView*>(target); list != nullptr && verticalBar != nullptr)
        list->SetScrollBar(verticalBar);
}

BScrollView::~BScrollView() = default;

bool BScrollView::HasScrollBar(orientation which) const
{
    return (which == B_VERTICAL ? verticalBar : horizontalBar) != nullptr;
}

// Static because it runs while the base class is being initialised, before this object's members
// exist. It reads the target's frame before the constructor moves the target into the content
// area.
BRect BScrollView::FrameAround(const BView* target, bool horizontal, bool vertical, border_style border)
{
    if (target == nullptr)
        return BRect();
    const float inset = BorderWidth(border);
    BRect frame = target->Frame().InsetByCopy(-inset, -inset);
    if (vertical)
        frame.right += SCROLL_BAR_SIZE;
    if (horizontal)
        frame.bottom += SCROLL_BAR_SIZE;
    return frame;
}
