// BWindow over a top-level QWidget whose content area is the window's frame.
#include "BWindow.h"

#include "BApplication.h"
#include "BMenuBar.h"
#include "BMessage.h"
#include "BView.h"
#include "KitPrivate.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <cctype>

#include <algorithm>

// The top-level widget; its close box asks the window to quit instead of closing it.
struct BWindow::FrameWidget : QWidget {
    explicit FrameWidget(BWindow* owner) : owner(owner) {}
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        if (!(owner->Flags() & B_NOT_CLOSABLE) && !owner->IsQuitting())
            owner->PostMessage(B_QUIT_REQUESTED);
    }
    // Keys that no view took: the window's shortcuts.
    void keyPressEvent(QKeyEvent* event) override
    {
        uint32 modifiers = 0;
        if (event->modifiers() & Qt::ControlModifier)
            modifiers |= B_COMMAND_KEY;
        if (event->modifiers() & Qt::ShiftModifier)
            modifiers |= B_SHIFT_KEY;
        if (event->modifiers() & Qt::AltModifier)
            modifiers |= B_OPTION_KEY;
        const int key = event->key();
        if (modifiers != 0 && key >= 0x20 && key < 0x7f && owner->RunShortcut(uint32(key), modifiers))
            return;
        QWidget::keyPressEvent(event);
    }
    BWindow* owner;
};

QWidget* WindowWidget(const BWindow* window) { return window->frameWidget.get(); }

void KeepOwnLook(QWidget* window)
{
    window->setPalette(window->style()->standardPalette());
    window->setFont(ToolkitFont(*be_plain_font));
}

void TakeLookOf(QWidget* popUp, const QWidget* opener)
{
    // Every role and property is set, also those the opener only inherits.
    QPalette palette = opener->palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    QFont font = opener->font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    popUp->setPalette(palette);
    popUp->setFont(font);
}

BWindow* WindowOfWidget(const QWidget* widget)
{
    auto* frame = dynamic_cast<const BWindow::FrameWidget*>(widget);
    return frame != nullptr ? frame->owner : nullptr;
}

namespace {

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// The frame of the window the object lies in, if that window's looper waits in an alert. An
// alert's own box is a child window of the blocked window, and stays usable.
const BWindow::FrameWidget* BlockedFrame(const QObject* object)
{
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        if (o->property(ALERT_BOX_PROPERTY).toBool())
            return nullptr;
        if (auto* frame = dynamic_cast<const BWindow::FrameWidget*>(o))
            return frame->owner->IsBlocked() ? frame : nullptr;
    }
    return nullptr;
}

// The newest alert box shown over the frame, or null.
QWidget* AlertOver(const QWidget* frame)
{
    QWidget* newest = nullptr;
    for (QObject* child : frame->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget->isVisible() && widget->property(ALERT_BOX_PROPERTY).toBool())
            newest = widget;
    }
    return newest;
}

// Swallows input meant for a window whose looper waits in an alert, as a blocked thread
// would never read it; a close request still reaches the window and waits in its queue.
// Whatever the user clicked meanwhile, the alert keeps the keyboard: a click or an
// activation of the blocked window brings the alert to the front, and keys typed there go
// to the alert's focused button.
struct InputGate : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::WindowActivate) {
            if (const BWindow::FrameWidget* frame = BlockedFrame(receiver); frame == receiver)
                ActivateAlertLater(frame);
            return false;
        }
        if (!IsInput(type))
            return false;
        if (auto* action = qobject_cast<QAction*>(receiver)) {
            const QList<QObject*> owners = action->associatedObjects();
            return std::any_of(owners.begin(), owners.end(), [](QObject* o) { return BlockedFrame(o) != nullptr; });
        }
        const BWindow::FrameWidget* frame = BlockedFrame(receiver);
        if (frame == nullptr)
            return false;
        QWidget* alert = AlertOver(frame);
        if (alert != nullptr && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
            QWidget* focus = alert->focusWidget() != nullptr ? alert->focusWidget() : alert;
            QKeyEvent* key = static_cast<QKeyEvent*>(event);
            QKeyEvent forwarded(type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                                ushort(key->count()));
            QCoreApplication::sendEvent(focus, &forwarded);
            ActivateAlertLater(frame);
        } else if (type == QEvent::MouseButtonPress) {
            ActivateAlertLater(frame);
        }
        return true;
    }

    // Once the window system has finished the activation it is handling now.
    static void ActivateAlertLater(const QWidget* frame)
    {
        QTimer::singleShot(0, frame, [frame] {
            if (QWidget* alert = AlertOver(frame)) {
                alert->raise();
                alert->activateWindow();
            }
        });
    }
};

void InstallInputGate()
{
    static QPointer<QObject> gate;
    if (gate == nullptr && qApp != nullptr) {
        gate = new InputGate(qApp);
        qApp->installEventFilter(gate);
    }
}

} // namespace

BWindow::BWindow(BRect frame, const char* title, window_type, uint32 flags, uint32)
    : BLooper(title), title(title ? title : ""), flags(flags)
{
    Build(frame, !(flags & B_NOT_CLOSABLE), !(flags & B_NOT_ZOOMABLE), !(flags & B_NOT_RESIZABLE));
}

BWindow::BWindow(BRect frame, const char* title, window_look, window_feel, uint32 flags, uint32)
    : BLooper(title), title(title ? title : ""), flags(flags)
{
    Build(frame, !(flags & B_NOT_CLOSABLE), !(flags & B_NOT_ZOOMABLE), !(flags & B_NOT_RESIZABLE));
}

void BWindow::Build(BRect frame, bool closable, bool zoomable, bool resizable)
{
    InstallInputGate();
    frameWidget = std::make_unique<FrameWidget>(this);
    Qt::WindowFlags hints = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint;
    if (closable)
        hints |= Qt::WindowCloseButtonHint;
    if (zoomable && resizable)
        hints |= Qt::WindowMaximizeButtonHint;
    frameWidget->setWindowFlags(hints);
    frameWidget->setWindowTitle(ToQString(title.c_str()));
    KeepOwnLook(frameWidget.get());
    frameWidget->setGeometry(ToQRect(frame));
    if (!resizable)
        frameWidget->setFixedSize(ToQRect(frame).size());
    // The platform's own shortcuts of every window.
    if (be_app != nullptr) {
        be_app->AddWindow(this);
        AddShortcut('Q', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED), be_app);
    }
    if (closable)
        AddShortcut('W', B_COMMAND_KEY, new BMessage(B_QUIT_REQUESTED), this);
    AddShortcut('C', B_COMMAND_KEY, new BMessage(B_COPY));

    // The style marks the focus only after keyboard navigation; here the focused control
    // shows it however it got the focus (a search, a click, an arrow key).
    QWidget* shown = frameWidget.get();
    QObject::connect(qApp, &QApplication::focusChanged, shown, [shown](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == shown)
            shown->setAttribute(Qt::WA_KeyboardFocusChange);
    });
}

void BWindow::AddShortcut(uint32 key, uint32 modifiers, BMessage* message, BHandler* target)
{
    RemoveShortcut(key, modifiers);
    shortcuts.push_back(
        {uint32(std::toupper(int(key))), modifiers | B_COMMAND_KEY, std::unique_ptr<BMessage>(message), target});
}

void BWindow::RemoveShortcut(uint32 key, uint32 modifiers)
{
    if (const Shortcut* found = FindShortcut(key, modifiers))
        shortcuts.erase(shortcuts.begin() + (found - shortcuts.data()));
}

// Shortcuts always take the command key; letters match in either case.
const BWindow::Shortcut* BWindow::FindShortcut(uint32 key, uint32 modifiers) const
{
    key = uint32(std::toupper(int(key)));
    modifiers |= B_COMMAND_KEY;
    for (const Shortcut& shortcut : shortcuts) {
        if (shortcut.key == key && shortcut.modifiers == modifiers)
            return &shortcut;
    }
    return nullptr;
}

bool BWindow::RunShortcut(uint32 key, uint32 modifiers)
{
    if (!(modifiers & B_COMMAND_KEY))
        return false;
    const Shortcut* shortcut = FindShortcut(key, modifiers);
    if (shortcut == nullptr)
        return false;
    BHandler* target = shortcut->target;
    if (target == nullptr)
        return PostMessage(shortcut->message.get(), CurrentFocus()) == B_OK;
    BLooper* looper = target->Looper();
    return looper != nullptr &&
           looper->PostMessage(shortcut->message.get(), target == looper ? nullptr : target) == B_OK;
}

BWindow::~BWindow()
{
    // Views go first: each deletes its own widget while the window's widget still stands.
    while (!children.empty()) {
        BView* view = children.back();
        RemoveChild(view);
        delete view;
    }
    frameWidget.reset();
    if (be_app != nullptr)
        be_app->RemoveWindow(this);
}

void BWindow::Show() { frameWidget->show(); }

void BWindow::Hide() { frameWidget->hide(); }

bool BWindow::IsHidden() const { return frameWidget->isHidden(); }

void BWindow::Quit()
{
    if (quitting)
        return;
    if (IsBlocked()) {
        // The alert stays in front of its window until it is answered.
        quitWhenUnblocked = true;
        return;
    }
    quitting = true;
    frameWidget->hide();
    DeleteLater();
}

void BWindow::AddChild(BView* view)
{
    if (view == nullptr || view->parent != nullptr || view->window != nullptr)
        return;
    children.push_back(view);
    WidgetOf(view)->setParent(frameWidget.get());
    view->PlaceWidget();
    view->widget->show();
    if (keyMenuBar == nullptr && dynamic_cast<BMenuBar*>(view) != nullptr)
        keyMenuBar = view;
    if (keyMenuBar != nullptr)
        WidgetOf(keyMenuBar)->raise();
    view->AttachTo(this);
}

bool BWindow::RemoveChild(BView* view)
{
    auto it = std::find(children.begin(), children.end(), view);
    if (it == children.end())
        return false;
    children.erase(it);
    if (keyMenuBar == view)
        keyMenuBar = nullptr;
    view->DetachFromWindow();
    if (view->widget != nullptr)
        view->widget->setParent(nullptr);
    return true;
}

BView* BWindow::ChildAt(int32 index) const
{
    return index >= 0 && size_t(index) < children.size() ? children[size_t(index)] : nullptr;
}

BView* BWindow::FindView(const char* name) const
{
    for (BView* child : children) {
        if (BView* found = child->FindView(name))
            return found;
    }
    return nullptr;
}

BView* BWindow::CurrentFocus() const { return ViewOfWidget(frameWidget->focusWidget()); }

BRect BWindow::Frame() const { return ToBRect(frameWidget->geometry()); }

BRect BWindow::Bounds() const
{
    const BRect frame = Frame();
    return BRect(0, 0, frame.Width(), frame.Height());
}

void BWindow::SetTitle(const char* newTitle)
{
    title = newTitle ? newTitle : "";
    frameWidget->setWindowTitle(ToQString(title.c_str()));
}

void BWindow::MoveTo(float x, float y)
{
    QRect geometry = frameWidget->geometry();
    geometry.moveTo(int(x), int(y));
    frameWidget->setGeometry(geometry);
}

void BWindow::ResizeTo(float width, float height)
{
    const QSize size(int(width) + 1, int(height) + 1);
    if (flags & B_NOT_RESIZABLE)
        frameWidget->setFixedSize(size);
    else
        frameWidget->resize(size);
}

void BWindow::SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight)
{
    frameWidget->setMinimumSize(int(minWidth) + 1, int(minHeight) + 1);
    frameWidget->setMaximumSize(std::min(int(maxWidth) + 1, QWIDGETSIZE_MAX),
                                std::min(int(maxHeight) + 1, QWIDGETSIZE_MAX));
}

void BWindow::GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight, float* maxHeight) const
{
    *minWidth = float(frameWidget->minimumWidth() - 1);
    *maxWidth = float(frameWidget->maximumWidth() - 1);
    *minHeight = float(frameWidget->minimumHeight() - 1);
    *maxHeight = float(frameWidget->maximumHeight() - 1);
}

void BWindow::Activate(bool active)
{
    if (!active)
        return;
    if (frameWidget->isHidden())
        frameWidget->show();
    frameWidget->raise();
    frameWidget->activateWindow();
}

bool BWindow::IsActive() const { return frameWidget->isActiveWindow(); }
