// BListView over a custom-painted QWidget; a scroll view's bar moves its visible area.
#include "BListView.h"

#include "BListItem.h"
#include "KitPrivate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Paints the rows scrolled by the list's position and passes the input on to the list.
struct BListView::ListWidget : QWidget {
    explicit ListWidget(BListView* list) : list(list) {}

    void paintEvent(QPaintEvent* event) override
    {
        ViewPainting::Paint(list, this, event, list->ScrollPosition());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        const QPointF where = event->position();
        list->MouseDown(BPoint(float(where.x()), float(where.y()) + list->scrollTop));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        char code = 0;
        switch (event->key()) {
        case Qt::Key_Left:
            code = B_LEFT_ARROW;
            break;
        case Qt::Key_Right:
            code = B_RIGHT_ARROW;
            break;
        case Qt::Key_Up:
            code = B_UP_ARROW;
            break;
        case Qt::Key_Down:
            code = B_DOWN_ARROW;
            break;
        default:
            return QWidget::keyPressEvent(event);
        }
        list->KeyDown(&code, 1);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (scrollBar != nullptr)
            QCoreApplication::sendEvent(scrollBar, event);
        else
            QWidget::wheelEvent(event);
    }

    BListView* list;
    QPointer<QScrollBar> scrollBar;
};

BListView::BListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode,
                     uint32 flags)
    : BView(frame, name, resizingMode, flags, new ListWidget(this)),
      listWidget(static_cast<ListWidget*>(WidgetOf(this))), type(type)
{
}

BListView::~BListView()
{
    for (BListItem* item : items)
        delete item;
}

bool BListView::AddItem(BListItem* item) { return AddItem(item, CountItems()); }

bool BListView::AddItem(BListItem* item, int32 index)
{
    if (item == nullptr || index < 0 || index > CountItems() || IndexOf(item) >= 0)
        return false;
    UpdateItem(item);
    items.insert(items.begin() + index, item);
    RowsChanged();
    return true;
}

BListItem* BListView::ItemAt(int32 index) const
{
    return index >= 0 && index < CountItems() ? items[size_t(index)] : nullptr;
}

int32 BListView::IndexOf(const BListItem* item) const
{
    auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : int32(it - items.begin());
}

int32 BListView::IndexOf(BPoint point) const
{
    if (point.y < 0)
        return -1;
    float top = 0;
    for (int32 i = 0; i < CountItems(); ++i) {
        top += std::ceil(items[size_t(i)]->Height());
        if (point.y < top)
            return i;
    }
    return -1;
}

BRect BListView::ItemFrame(int32 index) const
{
    if (index < 0 || index >= CountItems())
        return BRect();
    float top = 0;
    for (int32 i = 0; i < index; ++i)
        top += std::ceil(items[size_t(i)]->Height());
    return BRect(0, top, Bounds().right, top + std::ceil(items[size_t(index)]->Height()) - 1);
}

void BListView::InvalidateItem(int32 index)
{
    const BRect frame = ItemFrame(index);
    if (frame.IsValid())
        listWidget->update(ToQRect(frame.OffsetByCopy(0, -scrollTop)));
}

void BListView::Select(int32 index, bool extend)
{
    BListItem* item = ItemAt(index);
    if (item == nullptr)
        return;
    if (type == B_SINGLE_SELECTION_LIST || !extend) {
        for (int32 i = 0; i < CountItems(); ++i) {
            if (i != index && items[size_t(i)]->IsSelected()) {
                items[size_t(i)]->Deselect();
                InvalidateItem(i);
            }
        }
    }
    if (item->IsSelected())
        return;
    item->Select();
    InvalidateItem(index);
}

void BListView::Deselect(int32 index)
{
    BListItem* item = ItemAt(index);
    if (item == nullptr || !item->IsSelected())
        return;
    item->Deselect();
    InvalidateItem(index);
}

void BListView::DeselectAll()
{
    for (int32 i = 0; i < CountItems(); ++i)
        Deselect(i);
}

int32 BListView::CurrentSelection(int32 n) const
{
    for (int32 i = 0; i < CountItems(); ++i) {
        if (items[size_t(i)]->IsSelected() && n-- == 0)
            return i;
    }
    return -1;
}

void BListView::ScrollTo(BPoint where)
{
    const float visible = Bounds().Height() + 1;
    const float top = std::clamp(std::round(where.y), 0.0f, std::max(0.0f, ContentHeight() - visible));
    if (listWidget->scrollBar != nullptr && listWidget->scrollBar->value() != int(top))
        listWidget->scrollBar->setValue(int(top));
    if (top == scrollTop)
        return;
    scrollTop = top;
    listWidget->update();
}

void BListView::ScrollToSelection()
{
    const BRect frame = ItemFrame(CurrentSelection());
    if (!frame.IsValid())
        return;
    const float visible = Bounds().Height() + 1;
    if (frame.top < scrollTop)
        ScrollTo(BPoint(0, frame.top));
    else if (frame.bottom >= scrollTop + visible)
        ScrollTo(BPoint(0, frame.bottom + 1 - visible));
}

void BListView::Draw(BRect updateRect)
{
    float top = 0;
    for (int32 i = 0; i < CountItems() && top <= updateRect.bottom; ++i) {
        const float height = std::ceil(items[size_t(i)]->Height());
        const BRect frame(0, top, Bounds().right, top + height - 1);
        if (frame.bottom >= updateRect.top)
            DrawRow(i, frame);
        top += height;
    }
}

void BListView::DrawRow(int32 index, BRect frame) { ItemAt(index)->DrawItem(this, frame, true); }

void BListView::MouseDown(BPoint where)
{
    const int32 index = IndexOf(where);
    if (index >= 0)
        Select(index);
}

void BListView::KeyDown(const char* bytes, int32 numBytes)
{
    if (numBytes < 1 || IsEmpty())
        return;
    const int32 selected = CurrentSelection();
    switch (bytes[0]) {
    case B_UP_ARROW:
        Select(selected < 0 ? CountItems() - 1 : std::max(selected - 1, int32(0)));
        break;
    case B_DOWN_ARROW:
        Select(selected < 0 ? 0 : std::min(selected + 1, CountItems() - 1));
        break;
    default:
        return;
    }
    ScrollToSelection();
}

void BListView::UpdateItem(BListItem* item)
{
    BFont font;
    GetFont(&font);
    item->Update(this, &font);
}

void BListView::SetShownItems(std::vector<BListItem*> rows)
{
    items = std::move(rows);
    RowsChanged();
}

void BListView::FontChanged()
{
    for (BListItem* item : items)
        UpdateItem(item);
    RowsChanged();
}

void BListView::SetScrollBar(QScrollBar* bar)
{
    listWidget->scrollBar = bar;
    if (bar == nullptr)
        return;
    QObject::connect(bar, &QScrollBar::valueChanged, listWidget,
                     [this](int value) { ScrollTo(BPoint(0, float(value))); });
    RowsChanged();
}

void BListView::RowsChanged()
{
    const float visible = Bounds().Height() + 1;
    const int range = int(std::max(0.0f, ContentHeight() - visible));
    if (QScrollBar* bar = listWidget->scrollBar) {
        bar->setRange(0, range);
        bar->setPageStep(int(visible));
        bar->setSingleStep(IsEmpty() ? 1 : std::max(1, int(std::ceil(items.front()->Height()))));
    }
    // Rows that went may leave the position past the end.
    ScrollTo(ScrollPosition());
    listWidget->update();
}

float BListView::ContentHeight() const
{
    float height = 0;
    for (const BListItem* item : items)
        height += std::ceil(item->Height());
    return height;
}
