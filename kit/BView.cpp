// BView over a QWidget: plain views paint through Draw, controls bring their own widget.
#include "BView.h"

#include "BBitmap.h"
#include "BWindow.h"
#include "KitPrivate.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Connects a tree of views to a tree of Qt widgets. A plain view creates its widget on the first
// call of Widget(), a control passes its own to the constructor, and either is tagged so that
// ViewOfWidget can find the view again. Events reach ViewWidget and go through ViewPainting and
// ViewInput to Draw, MouseDown and KeyDown. Drawing calls go to the view's bitmap if it has one,
// otherwise to the painter that Paint sets while Draw runs. AttachTo and DetachFromWindow carry a
// window change down to the children.
constexpr const char* VIEW_PROPERTY = "kit.view";

// The mouse-down being delivered, for GetMouse; none outside MouseDown.
struct MouseDownState {
    bool active = false;
    // In the coordinates of the view that received the press; GetMouse hands it out unconverted.
    BPoint where;
    uint32 buttons = 0;
};
MouseDownState mouseDown;

// Several pressed buttons give several bits: left and right together give the primary and the
// secondary bit. Buttons other than these three are dropped.
uint32 KitButtons(Qt::MouseButtons buttons)
{
    uint32 kit = 0;
    if (buttons & Qt::LeftButton)
        kit |= B_PRIMARY_MOUSE_BUTTON;
    if (buttons & Qt::RightButton)
        kit |= B_SECONDARY_MOUSE_BUTTON;
    if (buttons & Qt::MiddleButton)
        kit |= B_TERTIARY_MOUSE_BUTTON;
    return kit;
}

// The bytes KeyDown receives for a key; empty for keys that stay with the toolkit (Tab, and
// anything typed with Ctrl or Alt, which are shortcuts).
std::string KeyBytes(const QKeyEvent* event)
{
    // Shift is not tested, so capitals and shifted signs still reach the view as text.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::string(1, B_ENTER);
    case Qt::Key_Space:
        return std::string(1, B_SPACE);
    case Qt::Key_Escape:
        return std::string(1, B_ESCAPE);
    case Qt::Key_Backspace:
        return std::string(1, B_BACKSPACE);
    case Qt::Key_Left:
        return std::string(1, B_LEFT_ARROW);
    case Qt::Key_Right:
        return std::string(1, B_RIGHT_ARROW);
    case Qt::Key_Up:
        return std::string(1, B_UP_ARROW);
    case Qt::Key_Down:
        return std::string(1, B_DOWN_ARROW);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const QString text = event->text();
    // The text leaves as UTF-8, so one key can give several bytes: é arrives as the two bytes C3
    // A9. KeyDown therefore gets a byte count.
    if (text.isEmpty() || !text.at(0).isPrint())
        return {};
    return text.toStdString();
}
} // namespace

bool ViewInput::Key(BView* view, QKeyEvent* event)
{
    const std::string bytes = KeyBytes(event);
    if (bytes.empty())
        return false;
    // Cleared before the call, because only the base KeyDown sets it: an override that does not
    // call the base version has consumed the key.
    view->keyPassedOn = false;
    view->KeyDown(bytes.c_str(), int32(bytes.size()));
    return !view->keyPassedOn;
}

void ViewInput::MouseDown(BView* view, QMouseEvent* event, BPoint where)
{
    MouseDown(view, where, KitButtons(event->buttons() | event->button()));
}

void ViewInput::MouseDown(BView* view, BPoint where, uint32 buttons)
{
    // Saved and put back rather than cleared, so that a press delivered while another MouseDown is
    // still running leaves the outer one's values intact.
    const MouseDownState previous = mouseDown;
    mouseDown = {true, where, buttons};
    view->MouseDown(where);
    mouseDown = previous;
}

// The widgets that Paint paints carry this property.
constexpr const char* PAINTED_VIEW_PROPERTY = "kitPaintedView";

// With alpha 255 the fill in Paint covers the whole widget, so Qt need not erase the background
// first. With a lower alpha the background shows through and must be drawn, so this has to run
// again when the view colour changes.
void ViewPainting::Adopt(const BView* view, QWidget* widget)
{
    widget->setProperty(PAINTED_VIEW_PROPERTY, true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, view->viewColor.alpha == 255);
}

// The origin is the view point shown at the widget's top left corner. With origin (10, 20), what
// Draw puts at (10, 20) lands on widget pixel (0, 0), and an update rectangle starting at (0, 0)
// is handed to Draw as starting at (10, 20).
void ViewPainting::Paint(BView* view, QWidget* widget, QPaintEvent* event, BPoint origin)
{
    QPainter painter(widget);
    // Filled before the translation, as the rectangle is in widget coordinates.
    painter.fillRect(widget->rect(), ToQColor(view->viewColor));
    painter.setFont(ToolkitFont(view->font));
    painter.translate(-origin.x, -origin.y);
    // The painter lives only for this call. Restoring the old pointer keeps the view from holding
    // a dead one.
    QPainter* previous = view->painter;
    view->painter = &painter;
    view->Draw(ToBRect(event->rect()).OffsetBy(origin.x, origin.y));
    view->painter = previous;
}

namespace {
// The widget of a plain view. It forwards events to the view, whose destructor deletes it.
class ViewWidget : public QWidget {
public:
    // It shows the view's tooltips itself, at the pointer (ToolTipFor).
    explicit ViewWidget(BView* view) : view(view)
    {
        // Makes ToolTipShower let tooltip events through to event() below.
        setProperty(OWN_TOOLTIPS_PROPERTY, true);
        ViewPainting::Adopt(view, this);
    }

protected:
    void paintEvent(QPaintEvent* event) override { ViewPainting::Paint(view, this, event); }
    void mousePressEvent(QMouseEvent* event) override
    {
        ViewInput::MouseDown(view, event, BPoint(float(event->position().x()), float(event->position().y())));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // A key the view passed on goes to QWidget, which ignores it so that it can travel on to
        // the parent widget.
        if (!ViewInput::Key(view, event))
            QWidget::keyPressEvent(event);
    }
    // The view says what the tooltip is at the pointer, and where it holds.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        auto* help = static_cast<QHelpEvent*>(event);
        BRect area = view->Bounds();
        const std::string text = view->ToolTipFor(BPoint(float(help->pos().x()), float(help->pos().y())), &area);
        if (text.empty()) {
            // Ignoring the event lets Qt offer it to the parent widget, which may have a tooltip
            // of its own.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), ToQString(text.c_str()), this, ToQRect(area));
        return true;
    }

private:
    BView* view;
};
} // namespace

// The label is created inside the box, so the box must be initialised first. As Qt children of the
// box, the label and the control are deleted with it.
LabelledWidgets::LabelledWidgets(QWidget* control) : box(new QWidget), label(new QLabel(box)), control(control)
{
    control->setParent(box);
    // Focus given to the box lands on the control, and KeyboardWidget finds the control through
    // this proxy.
    box->setFocusProxy(control);
}

void LabelledWidgets::SetLabel(const char* text) const
{
    label->setText(ToQString(text));
    control->setAccessibleName(ToQString(text));
}

void LabelledWidgets::FitDivider(const BView* view, const char* labelText)
{
    constexpr float LABEL_GAP = 5;
    // A label 40 wide gives a divider of 45. A null or empty label gives 0, and the control takes
    // the full width.
    divider = labelText && *labelText ? view->StringWidth(labelText) + LABEL_GAP : 0;
}

void LabelledWidgets::Place(const BRect& bounds) const
{
    // Bounds include both edges, so 0 to 199 is 200 pixels.
    const int width = bounds.IntegerWidth() + 1;
    const int height = bounds.IntegerHeight() + 1;
    // Keeps both widths from going negative: at width 200, a divider of 250 is cut to 200 and
    // leaves the control 0.
    const int split = std::clamp(int(divider), 0, width);
    label->setGeometry(0, 0, split, height);
    control->setGeometry(split, 0, width - split, height);
}

QWidget* WidgetOf(const BView* view) { return view ? view->Widget() : nullptr; }

// The widget that takes the keys: the inner control of a labelled pair, otherwise the view's
// widget itself. The view must not be null.
QWidget* KeyboardWidget(const BView* view)
{
    QWidget* widget = WidgetOf(view);
    return widget->focusProxy() ? widget->focusProxy() : widget;
}

BView* ViewOfWidget(const QWidget* widget)
{
    // Walks up to the nearest tagged widget, so the line edit inside a text control's box leads to
    // that control's view.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant property = widget->property(VIEW_PROPERTY);
        if (property.isValid())
            return static_cast<BView*>(property.value<void*>());
    }
    return nullptr;
}

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags, nullptr)
{}

BView::BView(BRect frame, const char* name, uint32 resizingMode, uint32 flags, QWidget* ownWidget)
    : BHandler(name), widget(ownWidget), frame(frame), resizingMode(resizingMode), flags(flags)
{
    if (widget != nullptr)
        SetUpWidget();
}

QWidget* BView::Widget() const
{
    // A plain view gets its widget when it first needs one, so that a view that only draws
    // into a bitmap (or a plot drawn without a display) needs no toolkit application.
    if (widget == nullptr) {
        // Assigned before the setup runs, because SetUpWidget calls Widget() again through
        // KeyboardWidget and would otherwise create widgets without end.
        widget = new ViewWidget(const_cast<BView*>(this));
        const_cast<BView*>(this)->SetUpWidget();
    }
    return widget;
}

void BView::SetUpWidget()
{
    // Stored from a BView pointer, since ViewOfWidget casts the void pointer back to exactly that
    // type.
    widget->setProperty(VIEW_PROPERTY, QVariant::fromValue(static_cast<void*>(this)));
    // The toolkit's application font is the plain font, which a new view starts with.
    widget->setObjectName(ToQString(Name()));
    InstallAccessibleFactory();
    if (flags & B_NAVIGABLE)
        widget->setFocusPolicy(Qt::StrongFocus);
    // Font, accessible texts and frame may have been set before the widget existed; they are
    // applied from here on.
    if (fontSet)
        widget->setFont(ToolkitFont(font));
    ShowAccessibleTexts();
    PlaceWidget();
}

BView::~BView()
{
    while (!children.empty()) {
        BView* child = children.back();
        // Removed before the delete, so that DetachedFromWindow still runs on a complete child. In
        // the child's own destructor its overrides would no longer be reached.
        RemoveChild(child);
        delete child;
    }
    // A child in a window has both parent and window set, and it is the parent's list that holds
    // it, so the parent is asked first.
    if (parent != nullptr)
        parent->RemoveChild(this);
    else if (window != nullptr)
        window->RemoveChild(this);
    else if (bitmap != nullptr)
        bitmap->RemoveChild(this);
    delete widget;
}

void BView::Draw(BRect) {}

void BView::MouseDown(BPoint) {}

void BView::KeyDown(const char*, int32) { keyPassedOn = true; }

// Taking the focus away never creates a widget: IsFocus is false without one.
void BView::MakeFocus(bool focus)
{
    if (focus)
        Widget()->setFocus(Qt::OtherFocusReason);
    else if (IsFocus())
        widget->clearFocus();
}

bool BView::IsFocus() const
{
    if (widget == nullptr)
        return false;
    // This is the window's remembered focus widget, so the answer can be true while the window
    // itself is inactive.
    const QWidget* focused = widget->window()->focusWidget();
    return focused != nullptr && ViewOfWidget(focused) == this;
}

void BView::SetNavigationOrder(BView* first, BView* second)
{
    // Qt accepts a tab order only between widgets of the same window, so both views must be placed
    // in it first.
    QWidget::setTabOrder(KeyboardWidget(first), KeyboardWidget(second));
}

std::string BView::ToolTipFor(BPoint, BRect* area) const
{
    *area = Bounds();
    return toolTip;
}

void BView::ShowToolTip(const char* text, BPoint where)
{
    if (text == nullptr || *text == '\0') {
        QToolTip::hideText();
        return;
    }
    QWidget* shown = Widget();
    const QPoint local(int(where.x), int(where.y));
    QToolTip::showText(shown->mapToGlobal(local), ToQString(text), shown);
}

namespace {
// Shows a view's tooltip. The toolkit would read a widget's own tooltip to assistive
// technology as its description, where the view's description belongs.
struct ToolTipShower : QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        const BView* view = ViewOfWidget(widget);
        // The filter runs before the widget's own handler, and returning false hands the event on
        // to it.
        if (view == nullptr || view->ToolTip()[0] == '\0' || widget->property(OWN_TOOLTIPS_PROPERTY).toBool())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToQString(view->ToolTip()), widget);
        return true;
    }
};
} // namespace

void BView::SetToolTip(const char* text)
{
    const std::string newText = text ? text : "";
    if (newText == toolTip)
        return;
    toolTip = newText;
    // One filter serves all views, as it looks the view up from the widget. Installing it again on
    // the same widget does not make it run twice.
    static ToolTipShower shower;
    Widget()->installEventFilter(&shower);
}

// Kept until the view has a widget: a plot drawn without a display makes none.
void BView::SetAccessibleName(const char* name)
{
    accessibleName = name ? name : "";
    if (widget != nullptr)
        ShowAccessibleTexts();
}

void BView::SetAccessibleDescription(const char* description)
{
    accessibleDescription = description ? description : "";
    if (widget != nullptr)
        ShowAccessibleTexts();
}

void BView::ShowAccessibleTexts()
{
    QWidget* shown = KeyboardWidget(this);
    // An empty text is skipped, so a labelled control keeps the name that SetLabel gave it.
    if (!accessibleName.empty())
        shown->setAccessibleName(QString::fromStdString(accessibleName));
    if (!accessibleDescription.empty())
        shown->setAccessibleDescription(QString::fromStdString(accessibleDescription));
}

BPoint BView::ConvertToScreen(BPoint where) const
{
    const QPoint global = Widget()->mapToGlobal(QPoint(int(where.x), int(where.y)));
    return BPoint(float(global.x()), float(global.y()));
}

void BView::GetMouse(BPoint* location, uint32* buttons, bool) const
{
    // Within MouseDown the answer stays the recorded press however often it is asked, so a loop
    // there cannot wait for the button's release.
    if (mouseDown.active) {
        *location = mouseDown.where;
        *buttons = mouseDown.buttons;
        return;
    }
    const QPoint local = Widget()->mapFromGlobal(QCursor::pos());
    *location = BPoint(float(local.x()), float(local.y()));
    *buttons = KitButtons(QGuiApplication::mouseButtons());
}

void BView::AddChild(BView* view)
{
    // A view that already has a parent or window stays where it is; it must be removed there
    // first. An accepted view is deleted along with this one.
    if (view == nullptr || view->parent != nullptr || view->window != nullptr)
        return;
    children.push_back(view);
    view->parent = this;
    view->Widget()->setParent(Widget());
    // Reparenting moves a widget to (0, 0) and hides it, so it is placed and shown again. A call
    // of Hide therefore has to come after AddChild.
    view->PlaceWidget();
    view->widget->show();
    if (bitmap != nullptr)
        view->bitmap = bitmap;
    // Attached last, so that AttachedToWindow finds the widget in its place in the tree.
    if (window != nullptr)
        view->AttachTo(window);
}

bool BView::RemoveChild(BView* view)
{
    auto it = std::find(children.begin(), children.end(), view);
    if (it == children.end())
        return false;
    children.erase(it);
    // Runs while the parent is still set, so DetachedFromWindow can use it.
    view->DetachFromWindow();
    view->parent = nullptr;
    // Left as a Qt child, the widget would be deleted together with this view's widget. The
    // removed view itself is not deleted and passes to the caller.
    if (view->widget != nullptr)
        view->widget->setParent(nullptr);
    return true;
}

BView* BView::ChildAt(int32 index) const
{
    return index >= 0 && size_t(index) < children.size() ? children[size_t(index)] : nullptr;
}

// Searches depth first, beginning with this view; of several views with the same name the first
// one met is returned.
BView* BView::FindView(const char* name) const
{
    if (name != nullptr && std::string(Name()) == name)
        return const_cast<BView*>(this);
    for (BView* child : children) {
        if (BView* found = child->FindView(name))
            return found;
    }
    return nullptr;
}

// For a parent A with a child B the order is A AttachedToWindow, B AttachedToWindow, B
// AllAttached, A AllAttached.
void BView::AttachTo(BWindow* newWindow)
{
    window = newWindow;
    newWindow->AddHandler(this);
    AttachedToWindow();
    for (BView* child : children)
        child->AttachTo(newWindow);
    AllAttached();
}

void BView::DetachFromWindow()
{
    if (window == nullptr)
        return;
    for (BView* child : children)
        child->DetachFromWindow();
    // The children have been detached by now, and the window is still set for this call.
    DetachedFromWindow();
    window->RemoveHandler(this);
    window = nullptr;
}

void BView::PlaceWidget()
{
    if (widget != nullptr)
        widget->setGeometry(ToQRect(frame));
}

void BView::MoveTo(float x, float y)
{
    frame.OffsetTo(x, y);
    PlaceWidget();
}

void BView::ResizeTo(float width, float height)
{
    // Stops the recursion when FrameResized asks for the size the view already has.
    if (width == frame.Width() && height == frame.Height())
        return;
    frame.right = frame.left + width;
    frame.bottom = frame.top + height;
    // The widget gets its new geometry first, so FrameResized can lay out its contents to fit.
    PlaceWidget();
    FrameResized(width, height);
}

void BView::GetPreferredSize(float* width, float* height)
{
    // View sizes are one less than the pixel count: a hint of 80 x 24 gives 79 x 23. A widget
    // without a valid hint keeps its current size.
    const QSize hint = Widget()->sizeHint();
    *width = hint.isValid() ? float(hint.width() - 1) : frame.Width();
    *height = hint.isValid() ? float(hint.height() - 1) : frame.Height();
}

void BView::ResizeToPreferred()
{
    float width = 0;
    float height = 0;
    GetPreferredSize(&width, &height);
    ResizeTo(width, height);
}

void BView::Hide() { Widget()->hide(); }

void BView::Show() { Widget()->show(); }

// Reports the view's own state: a view that is invisible only because its parent is hidden does
// not count as hidden.
bool BView::IsHidden() const { return Widget()->isHidden(); }

void BView::SetViewColor(rgb_color color)
{
    if (viewColor == color && viewColor.alpha == color.alpha)
        return;
    viewColor = color;
    // Only widgets painted by Paint are adopted again; a control's toolkit widget lacks the
    // property.
    if (widget != nullptr && widget->property(PAINTED_VIEW_PROPERTY).toBool())
        ViewPainting::Adopt(this, widget);
    Invalidate();
}

void BView::SetPenSize(float size)
{
    penSize = size;
    // Rounded, and at least 1: 0 gives 1, 1.4 gives 1 and 1.5 gives 2.
    penWidth = std::max(1, int(std::lround(size)));
}

void BView::SetFont(const BFont* newFont)
{
    if (newFont == nullptr)
        return;
    font = *newFont;
    fontSet = true;
    if (widget != nullptr)
        widget->setFont(ToolkitFont(font));
    // Paint sets the font only at its start, so a change made within Draw must reach the active
    // painter too.
    if (painter != nullptr)
        painter->setFont(ToolkitFont(font));
    // Called after the widget has its font, because BTextControl copies it from there to its label
    // and field.
    FontChanged();
}

void BView::FillRect(BRect rect, pattern p)
{
    // The bitmap takes precedence; with neither bitmap nor painter nothing is drawn.
    if (bitmap != nullptr)
        bitmap->FillRectPixels(rect, ColorFor(p));
    else if (painter != nullptr)
        painter->fillRect(ToQRect(rect), ToQColor(ColorFor(p)));
}

void BView::StrokeLine(BPoint start, BPoint end, pattern p)
{
    if (bitmap != nullptr) {
        bitmap->StrokeLinePixels(int(start.x), int(start.y), int(end.x), int(end.y), ColorFor(p), penWidth);
    } else if (painter != nullptr) {
        // Width 0 is Qt's cosmetic pen, one device pixel wide under any transformation. The pen
        // width is used for bitmaps.
        painter->setPen(QPen(ToQColor(ColorFor(p)), 0));
        painter->drawLine(QPointF(start.x, start.y), QPointF(end.x, end.y));
    }
    // Moves even when nothing was drawn, and is where the next DrawString without a position
    // starts.
    pen = end;
}

void BView::DrawString(const char* text) { DrawString(text, pen); }

void BView::DrawString(const char* text, BPoint where)
{
    if (text == nullptr)
        return;
    if (bitmap != nullptr) {
        bitmap->DrawStringPixels(text, where, font, highColor);
    } else if (painter != nullptr) {
        painter->setPen(ToQColor(highColor));
        painter->drawText(QPointF(where.x, where.y), ToQString(text));
    }
    // Successive calls join up: a text 30 wide drawn at x 10 leaves the pen at x 40 on the same
    // baseline.
    pen = BPoint(where.x + StringWidth(text), where.y);
}

void BView::DrawBitmap(const BBitmap* source) { DrawBitmap(source, BPoint(0, 0)); }

void BView::DrawBitmap(const BBitmap* source, BPoint where)
{
    if (source != nullptr && painter != nullptr)
        painter->drawImage(QPointF(where.x, where.y), ImageOf(source));
}

void BView::DrawBitmap(const BBitmap* source, BRect from, BRect to)
{
    // Edges included: a rectangle (0, 0, 440, 396) is 441 x 397 pixels, in either space.
    if (source != nullptr && painter != nullptr)
        painter->drawImage(QRectF(to.left, to.top, to.Width() + 1, to.Height() + 1), ImageOf(source),
                           QRectF(from.left, from.top, from.Width() + 1, from.Height() + 1));
}

float BView::DevicePixelRatio() const
{
    // A view not yet visible reports 1, and asking does not create its widget.
    return widget != nullptr && widget->isVisible() ? float(widget->devicePixelRatioF()) : 1.0f;
}

void BView::Invalidate()
{
    // Only schedules a repaint; Qt merges several requests into one paint event.
    if (widget != nullptr)
        widget->update();
}

void BView::Invalidate(BRect rect)
{
    if (widget != nullptr)
        widget->update(ToQRect(rect));
}
