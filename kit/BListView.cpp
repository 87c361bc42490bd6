// BListView over a custom-painted QWidget; a scroll view's bar moves its visible area.
#include "BListView.h"
#include "Translation.h"

#include "BListItem.h"
#include "BOutlineListView.h"
#include "KitPrivate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

// How far into a row the menu key's click lands, past any latch.
constexpr float CONTEXT_KEY_INSET = 40;

// Paints the rows scrolled by the list's position and passes the input on to the list.
struct BListView::ListWidget : QWidget, AccessibleSource {
    explicit ListWidget(BListView* list) : list(list)
    {
        setProperty(OWN_TOOLTIPS_PROPERTY, true);
        ViewPainting::Adopt(list, this);
    }

    void paintEvent(QPaintEvent* event) override { ViewPainting::Paint(list, this, event, list->ScrollPosition()); }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPointF where = event->position();
        // The event's position is relative to the widget; adding scrollTop gives list coordinates.
        // A click at y 10 in a list scrolled by 40 lands at 50.
        ViewInput::MouseDown(list, event, BPoint(float(where.x()), float(where.y()) + list->scrollTop));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // The menu key (or Shift+F10) clicks the selected row, or the first, with the
        // secondary button: a list's context menu is in reach of the keyboard.
        const bool menuKey =
            event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
        if (menuKey) {
            // CurrentSelection gives -1 when nothing is selected, which max turns into row 0.
            const BRect row = list->ItemFrame(std::max(list->CurrentSelection(), int32(0)));
            if (row.IsValid())
                ViewInput::MouseDown(list, BPoint(row.left + CONTEXT_KEY_INSET, (row.top + row.bottom) / 2),
                                     B_SECONDARY_MOUSE_BUTTON);
            // The key is used up even when there was no row to click, so it does not go on to
            // QWidget.
            return;
        }
        if (!ViewInput::Key(list, event))
            QWidget::keyPressEvent(event);
    }
    // A scroll view around the list marks the list's focus on its border.
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        if (parentWidget() != nullptr)
            parentWidget()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        if (parentWidget() != nullptr)
            parentWidget()->update();
    }
    // The tooltip follows the row under the pointer.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        auto* help = static_cast<QHelpEvent*>(event);
        const BPoint where(float(help->pos().x()), float(help->pos().y()) + list->scrollTop);
        const QString text = ToQString(list->ToolTipAt(where));
        // Hides a tip left over from another row; ignoring the event lets Qt offer it to the
        // parent widget.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const int32 index = list->IndexOf(where);
        // Qt hides the tip once the pointer leaves this rectangle, so each row can show its own.
        // The frame goes back to widget coordinates; below the last row the whole widget counts.
        const QRect row = index >= 0 ? ToQRect(list->ItemFrame(index)).translated(0, -int(list->scrollTop)) : rect();
        QToolTip::showText(help->globalPos(), text, this, row);
        return true;
    }
    void wheelEvent(QWheelEvent* event) override
    {
        // The bar turns the wheel into a new value, and its valueChanged signal comes back as
        // ScrollTo, so bar and list move together.
        if (scrollBar != nullptr)
            QCoreApplication::sendEvent(scrollBar, event);
        else
            QWidget::wheelEvent(event);
    }

    QAccessibleInterface* MakeAccessible() override;

    BListView* list;
    // The list does not own the bar; QPointer turns null when the bar is destroyed, which the null
    // checks rely on.
    QPointer<QScrollBar> scrollBar;
};

// ---- accessibility: the list, and each row shown as its child ----

namespace {
// Answers accessibility queries for one row. It keeps the item and no index, as rows inserted
// above would shift it; each query looks the item up again. An item that has left the list may be
// deleted, so isValid must come before any use of it.
class RowAccessible : public QAccessibleInterface {
public:
    RowAccessible(QWidget* widget, BListView* list, const BListItem* item) : widget(widget), list(list), item(item) {}

    // Only compared until the list confirms the row is still one of its own.
    int32 Index() const { return widget ? list->IndexOf(item) : -1; }
    bool isValid() const override { return Index() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return widget ? widget->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // A screen reader reads a row's name, not its value: the name carries both.
        const std::string name = item->AccessibleName();
        const std::string value = item->AccessibleValue();
        if (t == QAccessible::Name)
            return QString::fromStdString(value.empty() ? name
                                                        : FormatText(Translate("BListView", "%1: %2"), {name, value}));
        if (t == QAccessible::Value)
            return QString::fromStdString(value);
        if (t == QAccessible::Description)
            return QString::fromStdString(item->AccessibleDescription());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // From list coordinates to the widget's, then to the screen's: with the list scrolled by
        // 40, a row at 60 is 20 below the widget's top.
        const QRect shown = ToQRect(list->ItemFrame(Index()).OffsetByCopy(0, -list->ScrollPosition().y));
        return QRect(widget->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        // The isValid test must stay first, since it keeps a departed item from being read; such a
        // row reports as neither selected nor disabled.
        state.selected = isValid() && item->IsSelected();
        state.disabled = isValid() && !item->IsEnabled();
        // Only an outline list has rows that open and close, and there only those with subitems
        // report it.
        auto* outline = dynamic_cast<BOutlineListView*>(list);
        if (isValid() && outline != nullptr && outline->HasSubitems(item)) {
            state.expandable = true;
            state.expanded = item->IsExpanded();
            state.collapsed = !item->IsExpanded();
        }
        return state;
    }

private:
    QPointer<QWidget> widget;
    BListView* list;
    const BListItem* item;
};

// Presents the list to assistive technology, making a row's interface when it is first asked for.
// The ids are kept by item, so a row keeps its interface when its index changes. Entries for rows
// that left stay until the destructor.
class ListAccessible : public QAccessibleWidget {
public:
    ListAccessible(QWidget* widget, BListView* list) : QAccessibleWidget(widget, QAccessible::List), list(list) {}
    ~ListAccessible() override
    {
        // Registering handed the interfaces to Qt's accessibility cache, so they are deleted
        // through their ids.
        for (const auto& [item, id] : rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list->CountItems(); }
    QAccessibleInterface* child(int index) const override
    {
        const BListItem* item = list->ItemAt(index);
        if (item == nullptr)
            return nullptr;
        auto found = rows.find(item);
        if (found == rows.end()) {
            const QAccessible::Id id =
                QAccessible::registerAccessibleInterface(new RowAccessible(widget(), list, item));
            found = rows.emplace(item, id).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [item, id] : rows) {
            // A row that was registered but is no longer shown gives -1 here, through IndexOf.
            if (QAccessible::accessibleInterface(id) == child)
                return list->IndexOf(item);
        }
        return -1;
    }

private:
    BListView* list;
    mutable std::map<const BListItem*, QAccessible::Id> rows;
};
} // namespace

QAccessibleInterface* BListView::ListWidget::MakeAccessible() { return new ListAccessible(this, list); }

// The widget is created as an argument of the base constructor, before the list's own members are
// initialised, so ListWidget's constructor must not read the rows or the scroll position.
BListView::BListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, new ListWidget(this)),
      listWidget(static_cast<ListWidget*>(WidgetOf(this))), type(type)
{}

BListView::~BListView()
{
    for (BListItem* item : items)
        delete item;
}

bool BListView::AddItem(BListItem* item) { return AddItem(item, CountItems()); }

bool BListView::AddItem(BListItem* item, int32 index)
{
    // An index equal to the count appends. A row already present is refused, as the destructor
    // would otherwise delete it twice. After false the caller still owns the item.
    if (item == nullptr || index < 0 || index > CountItems() || IndexOf(item) >= 0)
        return false;
    // Sized before RowsChanged, which adds up the heights for the scroll range.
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
        // Heights are rounded up as in ItemFrame, Draw and ContentHeight, so a click meets the row
        // painted there. With rows 17.2 high, each takes 18: y 17.9 is row 0 and y 18 is row 1.
        top += std::ceil(items[size_t(i)]->Height());
        if (point.y < top)
            return i;
    }
    return -1;
}

const char* BListView::ToolTipAt(BPoint point) const
{
    const BListItem* item = ItemAt(IndexOf(point));
    // A point outside the rows gives index -1 and so a null item, which also falls back to the
    // list's own tip.
    return item != nullptr && item->ToolTip()[0] != '\0' ? item->ToolTip() : ToolTip();
}

BRect BListView::ItemFrame(int32 index) const
{
    if (index < 0 || index >= CountItems())
        return BRect();
    float top = 0;
    for (int32 i = 0; i < index; ++i)
        top += std::ceil(items[size_t(i)]->Height());
    // The bottom edge is inclusive, hence the -1: with rows 20 high, row 1 spans 20 to 39 and row
    // 2 starts at 40.
    return BRect(0, top, Bounds().right, top + std::ceil(items[size_t(index)]->Height()) - 1);
}

void BListView::InvalidateItem(int32 index)
{
    const BRect frame = ItemFrame(index);
    if (frame.IsValid())
        listWidget->update(ToQRect(frame.OffsetByCopy(0, -scrollTop)));
}

// An index outside the rows leaves the selection as it was. Only rows whose state changes are
// repainted.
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
        // n counts down only on selected rows, because the left test comes first. With rows 1 and
        // 4 selected and n 1, row 1 lowers n to 0 and row 4 is returned.
        if (items[size_t(i)]->IsSelected() && n-- == 0)
            return i;
    }
    return -1;
}

void BListView::ScrollTo(BPoint where)
{
    // Height is the distance between inclusive edges, so a view 200 pixels tall reports 199.
    const float visible = Bounds().Height() + 1;
    // Keeps the last row from scrolling above the bottom edge: with 500 pixels of rows and 200
    // visible, a request for 350 becomes 300.
    const float top = std::clamp(std::round(where.y), 0.0f, std::max(0.0f, ContentHeight() - visible));
    // Setting the value emits valueChanged, which calls ScrollTo again from inside this call. The
    // inner call finds the bar already at the value and stores scrollTop, and the outer one then
    // returns at the next test.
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
    // A row above the view goes to its top edge, one below to its bottom edge. With 200 visible at
    // position 0, a row from 240 to 259 scrolls to 60.
    if (frame.top < scrollTop)
        ScrollTo(BPoint(0, frame.top));
    else if (frame.bottom >= scrollTop + visible)
        ScrollTo(BPoint(0, frame.bottom + 1 - visible));
}

void BListView::Draw(BRect updateRect)
{
    float top = 0;
    // Keeps a running top, since ItemFrame would add up all earlier heights again for each row.
    // Rows above the update area are skipped, and the loop ends below it.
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
    // A click below the last row keeps the current selection.
    if (index >= 0)
        Select(index);
}

void BListView::KeyDown(const char* bytes, int32 numBytes)
{
    // With an empty list ruled out here, the last index used below is at least 0.
    if (numBytes < 1 || IsEmpty()) {
        BView::KeyDown(bytes, numBytes);
        return;
    }
    const int32 selected = CurrentSelection();
    switch (bytes[0]) {
    case B_UP_ARROW:
        // Without a selection, Up starts at the last row and Down at the first; at either end the
        // selection stays put. Select is called without extend, so several selected rows become
        // one.
        Select(selected < 0 ? CountItems() - 1 : std::max(selected - 1, int32(0)));
        break;
    case B_DOWN_ARROW:
        Select(selected < 0 ? 0 : std::min(selected + 1, CountItems() - 1));
        break;
    default:
        BView::KeyDown(bytes, numBytes);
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
    // Rows dropped here are not deleted, so the caller must still hold them. New rows must already
    // be sized, as RowsChanged only reads their heights.
    items = std::move(rows);
    RowsChanged();
}

void BListView::FontChanged()
{
    // Every row is measured again before RowsChanged, so the scroll range uses the new heights.
    for (BListItem* item : items)
        UpdateItem(item);
    RowsChanged();
}

void BListView::SetScrollBar(QScrollBar* bar)
{
    listWidget->scrollBar = bar;
    if (bar == nullptr)
        return;
    // With listWidget as the context object, Qt ends the connection when the widget or the bar is
    // destroyed.
    QObject::connect(bar, &QScrollBar::valueChanged, listWidget,
                     [this](int value) { ScrollTo(BPoint(0, float(value))); });
    // Gives the new bar its range and steps at once instead of at the next change of rows.
    RowsChanged();
}

void BListView::RowsChanged()
{
    const float visible = Bounds().Height() + 1;
    const int range = int(std::max(0.0f, ContentHeight() - visible));
    if (QScrollBar* bar = listWidget->scrollBar) {
        // The range is the largest scroll position, not the content height: 500 pixels of rows
        // with 200 visible give 0 to 300. It is set before ScrollTo, which may move the bar to a
        // value that must fit.
        bar->setRange(0, range);
        bar->setPageStep(int(visible));
        // One step is the first row's height, and at least 1 so that a row without height still
        // lets the bar move.
        bar->setSingleStep(IsEmpty() ? 1 : std::max(1, int(std::ceil(items.front()->Height()))));
    }
    // Rows that went may leave the position past the end.
    ScrollTo(ScrollPosition());
    // ScrollTo repaints only when the position changes, but the rows may differ at the same
    // position.
    listWidget->update();
}

float BListView::ContentHeight() const
{
    float height = 0;
    for (const BListItem* item : items)
        height += std::ceil(item->Height());
    return height;
}
