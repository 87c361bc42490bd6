// Test support over QTest.
#include "KitTesting.h"

#include "BApplication.h"
#include "BBitmap.h"
#include "BClipboard.h"
#include "BMenu.h"
#include "BMenuField.h"
#include "BMenuItem.h"
#include "BMessage.h"
#include "Catalogue.h"
#include "KitPrivate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <xcb/xcb.h>

// Drives the kit's windows as a user would and reports what they show. Most helpers map a kit
// object to its Qt widget, send it events through QTest and then call ProcessEvents, so that the
// effects are there when they return. A few go through xdotool or an X client message instead, to
// take the window manager's path. Menus and alerts can run event loops of their own, so code that
// acts on them has to be queued before they open. The reading helpers return copies of texts,
// pixels and accessibility data, which tests can compare without touching Qt.
QWidget* WindowWidget(const BWindow* window);
QAction* ActionOf(const BMenuItem* item);
QMenu* MenuWidget(const BMenu* menu);

namespace KitTesting {

namespace {
// How long the window manager and the toolkit get to handle what an X input caused.
constexpr int WINDOW_SYSTEM_SETTLE_MS = 300;
// How often RunWhenAlertShown looks for the box.
constexpr int ALERT_POLL_MS = 20;
// A Qt application refers to argc and argv for as long as it lives, so these cannot be locals of
// InitToolkit.
int argc = 1;
// An array and not a literal, because argv needs writable characters.
char name[] = "orvanel-test";
char* argv[] = {name, nullptr};

QWidget* InputWidget(BView* view) { return KeyboardWidget(view); }
} // namespace

void InitToolkit()
{
    // Only one application object may exist in a process; with this test every test can call
    // InitToolkit.
    if (qApp == nullptr)
        CreateToolkitApplication(argc, argv);
}

void AddBuildTreeCatalogueFolder()
{
    // The static's initialiser runs once per process, so repeated calls do not add the folder
    // again; the comma expression only gives it a value to hold.
    static const bool added = (AddCatalogueFolder(ORVANEL_TRANSLATIONS_BUILD_DIR), true);
    (void)added;
}

bool UseBuildTreeLanguage(const std::string& language)
{
    AddBuildTreeCatalogueFolder();
    return UseLanguage(language);
}

void ProcessEvents()
{
    // Messages posted while dispatching are queued again; a few rounds drain them.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    // The condition is tested before the time, so it gets at least one look even with a timeout of
    // 0, and a condition that already holds costs no wait.
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents may leave objects given to deleteLater alive when no outer loop runs;
        // sending these events lets a condition wait for an object's end.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs from the event loop and not before this returns; with qApp as its context, the call is
// dropped if the application goes first.
void RunLater(std::function<void()> code) { QTimer::singleShot(0, qApp, std::move(code)); }

void Click(BView* view)
{
    QWidget* widget = InputWidget(view);
    // The click lands on the centre of the widget that takes the view's input, which need not be
    // the view's own widget.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    ProcessEvents();
}

namespace {
// Watches the paint events of top-level windows until every visible one has had one.
class FirstPaintWatcher : public QObject {
public:
    // The application is the parent and so owns the watcher, which is why QuitAfterFirstPaint can
    // create it and keep no pointer.
    explicit FirstPaintWatcher(std::function<void()> quit) : QObject(qApp), quit(std::move(quit))
    {
        // A filter on the application sees the events of every widget, including windows made
        // later.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Null for events sent to objects that are not widgets, such as timers.
        auto* widget = qobject_cast<QWidget*>(object);
        // A window whose views are opaque and cover it gets no paint of its own: a paint of any
        // of its widgets is its paint pass.
        if (event->type() == QEvent::Paint && widget != nullptr && !quitting) {
            painted.insert(widget->window());
            bool all = true;
            // Hidden windows do not hold up the end. With two visible windows, the first one's
            // paint leaves all false and the second one's makes it true.
            for (QWidget* window : QApplication::topLevelWidgets())
                all = all && (!window->isVisible() || painted.contains(window));
            if (all) {
                // Further paints may arrive before the timer fires; the flag keeps quit from being
                // scheduled twice.
                quitting = true;
                // After this paint pass has reached the children too.
                QTimer::singleShot(0, qApp, quit);
            }
        }
        // The event is only observed: returning true would stop the widget from painting.
        return false;
    }

private:
    std::function<void()> quit;
    // Pointers kept for comparison and never followed.
    QSet<QWidget*> painted;
    bool quitting = false;
};
} // namespace

void QuitAfterFirstPaint(std::function<void()> quit) { new FirstPaintWatcher(std::move(quit)); }

void TypeText(BView* view, const char* text)
{
    QWidget* widget = InputWidget(view);
    // Focus first, as a field may treat typing differently without it, for instance in its
    // selection and cursor.
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(widget, ToQString(text));
    ProcessEvents();
}

void PressEnter(BView* view)
{
    QTest::keyClick(InputWidget(view), Qt::Key_Return);
    ProcessEvents();
}

void PressKey(BWindow* window, char key, uint32 modifiers)
{
    // Only the command and shift bits are carried over, command as Ctrl: 'S' with both becomes
    // Ctrl+Shift+S.
    Qt::KeyboardModifiers keys;
    if (modifiers & B_COMMAND_KEY)
        keys |= Qt::ControlModifier;
    if (modifiers & B_SHIFT_KEY)
        keys |= Qt::ShiftModifier;
    QWidget* widget = WindowWidget(window);
    // Keys go where the window's focus is; a window without a focus widget gets them itself.
    QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
    QTest::keyClick(target, key, keys);
    ProcessEvents();
}

void PressArrow(BView* view, Arrow arrow)
{
    // Indexed by Arrow's value, so the order here must follow the enumeration's.
    static constexpr Qt::Key KEYS[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    QTest::keyClick(InputWidget(view), KEYS[int(arrow)]);
    ProcessEvents();
}

void ClickAt(BView* view, BPoint where)
{
    // Takes coordinates of the input widget and cuts off fractions: 10.7 clicks at 10.
    QTest::mouseClick(InputWidget(view), Qt::LeftButton, Qt::NoModifier, QPoint(int(where.x), int(where.y)));
    ProcessEvents();
}

void ChooseMenuItem(BMenuItem* item)
{
    // Triggers the action directly, without opening the menu it belongs to.
    ActionOf(item)->trigger();
    ProcessEvents();
}

namespace {
// Runs open, which pops a menu up and runs its loop, and clicks the item labelled so in it.
bool ClickInNextPopup(const char* label, const std::function<void()>& open)
{
    // The timer's code writes to this local by reference, so that code has to run before the
    // function returns.
    bool chosen = false;
    // Queued before open is called, because open may not return until the menu is closed; the
    // timer then fires inside the menu's own loop.
    QTimer::singleShot(0, qApp, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Nothing popped up: chosen stays false and there is no loop to end.
        if (popup == nullptr)
            return;
        for (QAction* action : popup->actions()) {
            // Compares the raw text, so a label has to include any "&" that marks a mnemonic.
            if (action->text() == ToQString(label)) {
                QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, popup->actionGeometry(action).center());
                chosen = true;
                return;
            }
        }
        // Without the item the menu still has to close, or open would go on waiting in its loop.
        popup->close();
    });
    open();
    // If open did not run a loop, this runs the timer while chosen still exists.
    ProcessEvents();
    return chosen;
}
} // namespace

bool ChooseFromMenuField(BMenuField* field, const char* label)
{
    return ClickInNextPopup(label, [field] { Click(field); });
}

bool ChooseFromMenuBar(BView* menuBar, BPoint title, const char* label)
{
    // Title and menuBar are captured by value; title is a point in the menu bar's coordinates.
    return ClickInNextPopup(label, [=] { ClickAt(menuBar, title); });
}

void RequestClose(BWindow* window)
{
    // Sends a close event, which the window may refuse; a return from here does not mean that it
    // is gone.
    WindowWidget(window)->close();
    ProcessEvents();
}

bool IsResizable(const BWindow* window)
{
    const QWidget* widget = WindowWidget(window);
    // A fixed size is one whose minimum and maximum agree; a difference in width or height alone
    // counts as resizable.
    return widget->minimumSize() != widget->maximumSize();
}

bool IsZoomable(const BWindow* window)
{
    return WindowWidget(window)->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}

bool HasCloseButton(const BWindow* window)
{
    return WindowWidget(window)->windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

bool IsFrontmost(const BWindow* window) { return QApplication::activeWindow() == WindowWidget(window); }

int CountNativeChildren(const BWindow* window)
{
    int count = 0;
    for (const QWidget* child : WindowWidget(window)->findChildren<QWidget*>()) {
        // Dialogs and menus can be children in the object tree and yet be windows of their own, so
        // they are left out.
        if (!child->isWindow() && child->testAttribute(Qt::WA_NativeWindow))
            ++count;
    }
    return count;
}

// Also false when the view itself is not hidden but a parent or its window is.
bool IsVisible(const BView* view) { return WidgetOf(view)->isVisible(); }

std::string ShownText(const BView* view)
{
    const QWidget* widget = WidgetOf(view);
    // The order matters: a button or label answers for itself, and only then is an entry looked
    // for among the widget's children. Button and label texts keep their "&" marks.
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    if (auto* field = widget->findChild<QLineEdit*>())
        return field->text().toStdString();
    return {};
}

namespace {
// The width of the part of a widget's rect that its ancestors up to root leave visible.
int VisibleWidth(const QWidget* widget, const QRect& rect, const QWidget* root)
{
    // Starts in the widget's coordinates and moves one parent up per step. A label 100 wide at x =
    // 60 in a parent 120 wide covers 60 to 159, is cut at 119 and so leaves 60.
    QRect visible = rect;
    for (const QWidget* w = widget; w != nullptr && w != root; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (parent == nullptr)
            break;
        // In the parent's coordinates, clipped to the parent.
        visible = visible.translated(w->pos()).intersected(parent->rect());
    }
    return visible.width();
}

// A label's text as drawn: a mnemonic's "&" is not, "&&" is one "&".
QString WithoutMnemonic(QString text)
{
    // "&&" is put aside as a control character first, or the removal would take it too: "Save &&
    // &Quit" becomes "Save & Quit".
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}
} // namespace

std::vector<std::string> ShownButtonTexts(const BWindow* window)
{
    std::vector<std::string> texts;
    QWidget* root = WindowWidget(window);
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        // isVisibleTo asks whether the button would show if root did, so this works for a window
        // that is not on the screen yet.
        if (button->isVisibleTo(root) && !button->text().isEmpty())
            texts.push_back(WithoutMnemonic(button->text()).toStdString());
    }
    return texts;
}

std::vector<std::string> ClippedTexts(const BWindow* window)
{
    // A push button's frame and a check box's or menu button's indicator take this room.
    constexpr int BUTTON_FRAME = 4;
    std::vector<std::string> clipped;
    QWidget* root = WindowWidget(window);
    // For each visible text, compares the width it needs with the width it gets. Kinds of widget
    // not handled below leave text empty and are passed over.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        QString text;
        int room = 0;
        int needed = 0;
        const QFontMetrics metrics = widget->fontMetrics();
        // A label that wraps its words is left out, since its text breaks into lines to suit the
        // width.
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->wordWrap()) {
            // A label treats "&" as a mnemonic only when it has a buddy; without one the character
            // is drawn and takes room.
            text = label->buddy() != nullptr ? WithoutMnemonic(label->text()) : label->text();
            room = VisibleWidth(label, label->contentsRect(), root);
            // The widest line decides, not the sum of the lines.
            for (const QString& line : text.split('\n'))
                needed = std::max(needed, metrics.horizontalAdvance(line));
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            text = WithoutMnemonic(box->text());
            room = VisibleWidth(box, box->rect(), root);
            // The size hint takes in the indicator and its gap as well as the text.
            needed = box->sizeHint().width();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = WithoutMnemonic(button->text());
            room = VisibleWidth(button, button->rect(), root);
            // A text 80 wide needs 84; with a menu indicator of 12 it needs 96, and in a button 90
            // wide it is reported with "(96 > 90)".
            needed = metrics.horizontalAdvance(text) + BUTTON_FRAME;
            if (button->menu() != nullptr)
                needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
        }
        if (!text.isEmpty() && needed > room)
            clipped.push_back(text.toStdString() + " (" + std::to_string(needed) + " > " + std::to_string(room) + ")");
    }
    return clipped;
}

std::string ClipboardText()
{
    // The marker text sets a failed lock apart from an empty clipboard, which gives "".
    if (!be_clipboard->Lock())
        return "<clipboard not locked>";
    const void* bytes = nullptr;
    ssize_t size = 0;
    std::string text;
    // The bytes are copied with their size, as no closing zero is assumed, and while the lock is
    // still held.
    if (be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &bytes, &size) == B_OK)
        text.assign(static_cast<const char*>(bytes), size_t(size));
    be_clipboard->Unlock();
    return text;
}

bool SaveScreenshot(const BWindow* window, const std::string& path)
{
    QWidget* widget = WindowWidget(window);
    // Brings the window's own painting up to date at once, without waiting for the event loop.
    widget->repaint();
    return widget->grab().save(QString::fromStdString(path));
}

Pixels GrabView(const BView* view)
{
    // The conversion settles the layout as one 0xAARRGGBB word per pixel. The image counts device
    // pixels, so at a scale of 2 a view of 100 x 50 gives 200 x 100.
    const QImage image = WidgetOf(view)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    Pixels pixels;
    pixels.width = image.width();
    pixels.height = image.height();
    pixels.argb.reserve(size_t(pixels.width) * size_t(pixels.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32*>(image.constScanLine(y));
        // Rows are taken one by one through constScanLine and packed without gaps, so pixel (x, y)
        // is at y * width + x.
        pixels.argb.insert(pixels.argb.end(), line, line + image.width());
    }
    return pixels;
}

// Paints before returning, where an update would wait for the event loop; a hidden window is not
// painted.
void PaintNow(const BWindow* window) { WindowWidget(window)->repaint(); }

int CountPixels(const BBitmap* bitmap, rgb_color color, BRect area)
{
    // An invalid area stands for the whole bitmap.
    if (!area.IsValid())
        area = bitmap->Bounds();
    int count = 0;
    // Both edges belong to the area: from (0, 0) to (9, 9) is 100 pixels.
    for (int32 y = int32(area.top); y <= int32(area.bottom); ++y) {
        for (int32 x = int32(area.left); x <= int32(area.right); ++x)
            count += bitmap->ColorAt(x, y) == color;
    }
    return count;
}

bool SaveBitmapPng(const BBitmap* bitmap, const std::string& path)
{
    // The conversion drops alpha, so the file holds colours only.
    return ImageOf(bitmap).convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path), "PNG");
}

bool MatchesPng(const BBitmap* bitmap, const std::string& path, std::string* why)
{
    // Reads the expected picture first; why is written only when the answer is false, and must not
    // be null then.
    const QImage expected(QString::fromStdString(path));
    if (expected.isNull()) {
        *why = "cannot read " + path;
        return false;
    }
    // Both sides are brought to the same format without alpha, so a difference in alpha alone does
    // not count.
    const QImage actual = ImageOf(bitmap).convertToFormat(QImage::Format_RGB32);
    const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
    if (actual.size() != wanted.size()) {
        *why = "size differs from " + path;
        return false;
    }
    // Goes row by row, so the reported point is the topmost difference and the leftmost in its
    // row.
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != wanted.pixel(x, y)) {
                *why = "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ") against " + path;
                return false;
            }
        }
    }
    return true;
}

namespace {
// Knows the kit's alerts by the property set on them, so other message boxes are passed over; null
// when none is visible.
QMessageBox* ShownAlertBox()
{
    QMessageBox* newest = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->property(ALERT_BOX_PROPERTY).toBool())
            newest = qobject_cast<QMessageBox*>(widget);
    }
    return newest;
}
} // namespace

bool FindShownAlert(ShownAlert* alert)
{
    // With no alert shown, the caller's struct is left as it was.
    QMessageBox* box = ShownAlertBox();
    if (box == nullptr)
        return false;
    alert->title = box->windowTitle().toStdString();
    alert->text = box->text().toStdString();
    // Holds only for a box set to plain text; one that detects the format by itself counts as not
    // plain.
    alert->plainText = box->textFormat() == Qt::PlainText;
    // Lets a caller use the same struct for several alerts without gathering old buttons.
    alert->buttons.clear();
    for (QAbstractButton* button : box->buttons())
        alert->buttons.push_back(button->text().toStdString());
    // The kit makes an alert modal to the window it is shown over, its parent.
    alert->modalTo = WindowOfWidget(box->parentWidget());
    return true;
}

bool SaveShownAlert(const std::string& path)
{
    QMessageBox* box = ShownAlertBox();
    return box != nullptr && box->grab().save(QString::fromStdString(path));
}

void PressAlertKey(AlertKey key)
{
    // The key is sent to the box itself, and without an alert nothing happens. Events are not
    // drained here, unlike in the other key helpers.
    if (QMessageBox* box = ShownAlertBox())
        QTest::keyClick(box, key == AlertKey::Escape ? Qt::Key_Escape : Qt::Key_Return);
}

void CloseShownAlert()
{
    // Asks the box to close without pressing any of its buttons.
    if (QMessageBox* box = ShownAlertBox())
        box->close();
}

namespace {
// Runs xdotool with the arguments and lets the toolkit take the events it caused.
void RunXdotool(const std::string& arguments)
{
    const std::string command = "xdotool " + arguments;
    // system waits for xdotool to end. A failure is only printed, so a test notices it by the
    // missing effect.
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "KitTesting: '%s' failed\n", command.c_str());
    QElapsedTimer timer;
    timer.start();
    // Waits the full time even if nothing arrives: the events come from the X server in their own
    // time, and nothing tells when the last one is in.
    while (timer.elapsed() < WINDOW_SYSTEM_SETTLE_MS)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

bool ShownAlertHoldsTheKeyboard()
{
    QMessageBox* box = ShownAlertBox();
    // focusWidget gives the child that would have the focus if the box were active, hence the
    // separate tests of isActiveWindow and hasFocus.
    QWidget* focus = box != nullptr ? box->focusWidget() : nullptr;
    // A focus that is not null implies a box, so box can be used after the first test. The last
    // attribute is what lets styles draw the focus frame.
    return focus != nullptr && box->isActiveWindow() && focus->hasFocus() &&
           box->testAttribute(Qt::WA_KeyboardFocusChange);
}

void RunWhenAlertShown(std::function<void()> code)
{
    // Looks once per tick and schedules itself again until an alert is there, with no time limit.
    // Call it before the code that opens the alert, which may block until the alert is answered.
    // The lambda is mutable so that it can move code on to the next tick.
    QTimer::singleShot(ALERT_POLL_MS, qApp, [code = std::move(code)]() mutable {
        if (ShownAlertBox() != nullptr && ShownAlertBox()->isVisible())
            code();
        else
            RunWhenAlertShown(std::move(code));
    });
}

void ActivateWithWindowSystem(BWindow* window)
{
    // windowHandle is null until the window has a native counterpart, so the window must have been
    // shown before.
    const auto id = WindowWidget(window)->windowHandle()->winId();
    RunXdotool("windowactivate --sync " + std::to_string(id));
}

std::string RandomInput(uint32 windowPick, uint32 actPick, uint32 x, uint32 y)
{
    // Maps any four numbers to one valid input, so that the same numbers on the same windows
    // repeat it. The result describes the input for a log.
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.push_back(widget);
    }
    if (shown.isEmpty())
        return "no window";
    // A pick of 7 among three windows takes 7 % 3 = 1, the second.
    QWidget* window = shown[int(windowPick % uint32(shown.size()))];
    // The floor of 1 keeps the remainder defined for a window without width or height.
    const QPoint point(int(x % uint32(std::max(1, window->width()))), int(y % uint32(std::max(1, window->height()))));
    QWidget* target = window->childAt(point);
    // childAt finds nothing where the window's own background shows; the window then gets the
    // input.
    if (target == nullptr)
        target = window;
    const QPoint local = target->mapFrom(window, point);
    // Put together before the input is sent, because the input may close the window and delete it.
    const std::string where = std::string(window->metaObject()->className()) + " \"" +
                              window->windowTitle().toStdString() + "\" " + std::to_string(point.x()) + "," +
                              std::to_string(point.y());
    constexpr Qt::Key KEYS[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Down, Qt::Key_A};
    // Remainders 0 to 5 are mouse acts and 6 falls to default, a key.
    switch (actPick % 7) {
    case 0:
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
        return "click " + where;
    case 1:
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
        return "double click " + where;
    case 2:
        // Press and release are separate acts, so sequences arise in which a button stays down
        // over other input.
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
        return "press " + where;
    case 3:
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
        return "release " + where;
    case 4:
        QTest::mouseMove(target, local);
        return "move " + where;
    case 5: {
        // One notch of a usual wheel is 120: an odd y scrolls up, an even one down.
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, (y % 2 ? 120 : -120)), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
        return "wheel " + where;
    }
    default: {
        // x serves twice, for the position and for the key: x = 8 gives 8 % 6 = 2, the space key.
        const Qt::Key key = KEYS[x % std::size(KEYS)];
        QTest::keyClick(target, key);
        return "key " + std::to_string(int(key)) + " " + where;
    }
    }
}

bool CloseMenuOrModalBox()
{
    // A menu may be open over a dialog, so it goes first. One call closes one thing; callers
    // repeat it until it returns false.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        // Rejecting ends the dialog as cancelled, as Escape usually does.
        dialog->reject();
        return true;
    }
    return false;
}

std::string SelectedText(BView* view)
{
    // A view without an entry gives "", the same as an entry with nothing selected.
    auto* field = qobject_cast<QLineEdit*>(InputWidget(view));
    return field != nullptr ? field->selectedText().toStdString() : "";
}

std::string FieldText(BView* view)
{
    auto* field = qobject_cast<QLineEdit*>(InputWidget(view));
    return field != nullptr ? field->text().toStdString() : "";
}

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void RequestCloseFromWindowManager(BWindow* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The native interface is null on other platforms; the function then does nothing.
    if (!OnX11() || x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    const char* name = "_NET_CLOSE_WINDOW";
    // The 0 makes the server create the atom if no one has named it yet. The reply is allocated by
    // xcb and has to be freed here.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    if (atom == nullptr)
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    // The data is five 32-bit words; the server needs the width to swap bytes for a client of the
    // other byte order.
    message.format = 32;
    // Names the window to close, although the message itself is sent to the root window.
    message.window = xcb_window_t(WindowWidget(window)->windowHandle()->winId());
    message.type = atom->atom;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2; // from a pager or a user's tool, which the manager obeys
    // Only after the atom's value has been copied into the message.
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The window manager listens on the root window with these masks, so the request reaches it
    // and not the program's window.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // xcb buffers requests; without the flush this one could stay unsent. The window closes later,
    // so callers have to wait for it.
    xcb_flush(connection);
}

void ClickWithWindowSystem(BView* view)
{
    QWidget* widget = InputWidget(view);
    // The pointer is placed in screen coordinates, so whatever window lies on top at that point
    // gets the click.
    const QPoint point = widget->mapToGlobal(widget->rect().center());
    // xdotool's --sync waits for the pointer to move, 15 s in vain where it already stands.
    if (QCursor::pos() == point)
        RunXdotool("click 1");
    else
        RunXdotool("mousemove --sync " + std::to_string(point.x()) + " " + std::to_string(point.y()) + " click 1");
}

// Takes xdotool's key names, such as "Return" or "alt+F4". The key goes to the window that has the
// focus on the desktop, which a test must see to first.
void PressKeyWithWindowSystem(const char* key) { RunXdotool(std::string("key ") + key); }

void PressNavigationKey(BView* view, NavigationKey key)
{
    Qt::Key qtKey = Qt::Key_Home;
    switch (key) {
    case NavigationKey::Home:
        qtKey = Qt::Key_Home;
        break;
    case NavigationKey::End:
        qtKey = Qt::Key_End;
        break;
    case NavigationKey::PageUp:
        qtKey = Qt::Key_PageUp;
        break;
    case NavigationKey::PageDown:
        qtKey = Qt::Key_PageDown;
        break;
    }
    QWidget* widget = InputWidget(view);
    // Sets the focus before the key, as TypeText does.
    widget->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(widget, qtKey);
    ProcessEvents();
}

std::unique_ptr<BBitmap> ReadImageFile(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    // Goes by the file's content, so a wrong or missing suffix does not matter.
    reader.setDecideFormatFromContent(true);
    const QImage decoded = reader.read();
    if (decoded.isNull())
        return nullptr;
    const QImage pixels = decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A BRect includes its last pixel, hence the - 1: a picture of 64 x 32 gets the bounds (0, 0,
    // 63, 31).
    auto bitmap =
        std::make_unique<BBitmap>(BRect(0, 0, float(pixels.width() - 1), float(pixels.height() - 1)), B_RGBA32);
    QImage& target = ImageOf(bitmap.get());
    // Copies row by row, since the two images may space their rows differently; 4 is the bytes per
    // pixel of the format converted to above.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(target.scanLine(y), pixels.constScanLine(y), size_t(pixels.width()) * 4);
    return bitmap;
}

std::string ImageFileFormat(const std::string& path)
{
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    // A name such as "png", or an empty string if the file is missing or in no format that the
    // toolkit reads.
    return reader.canRead() ? reader.format().toStdString() : std::string();
}

std::vector<BWindow*> WindowsTitled(const char* title)
{
    std::vector<BWindow*> found;
    // Without an application the loop does not start and the list is empty.
    for (int32 i = 0; be_app != nullptr && i < be_app->CountWindows(); ++i) {
        BWindow* window = be_app->WindowAt(i);
        // A window on its way out can still be in the application's list; it is not reported as
        // open.
        if (!window->IsQuitting() && std::string(window->Title()) == title)
            found.push_back(window);
    }
    return found;
}

namespace {
// The tooltip's own window, while one is shown.
QWidget* ToolTipWidget()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The tooltip's class is private to the toolkit, so it can only be told by name.
        if (widget->isVisible() && widget->inherits("QTipLabel"))
            return widget;
    }
    return nullptr;
}
} // namespace

std::string ShowToolTip(BView* view, BPoint where)
{
    // The toolkit hides a tooltip only after a delay; a new one must not find the old.
    if (QWidget* old = ToolTipWidget())
        old->hide();
    QWidget* widget = InputWidget(view);
    const QPoint local(int(where.x), int(where.y));
    // Sends the help event straight to the widget, so there is no hover delay and the pointer need
    // not move.
    QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QCoreApplication::sendEvent(widget, &event);
    ProcessEvents();
    // QToolTip::text alone would not do: the answer counts only if a tooltip window is showing.
    return ToolTipWidget() != nullptr ? QToolTip::text().toStdString() : std::string();
}

namespace {
// Saves the window as it shows now with an overlay window (a tooltip, a menu) painted over it
// where it stands on the screen; the picture takes in both when the overlay reaches past.
bool SaveWindowWithOverlay(QWidget* widget, QWidget* overlay, const std::string& path)
{
    widget->repaint();
    const QRect windowArea(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QRect overlayArea = overlay ? QRect(overlay->mapToGlobal(QPoint(0, 0)), overlay->size()) : QRect();
    // A window at (100, 100) of 200 x 150 with a menu at (250, 220) of 100 x 80 gives a picture of
    // 250 x 200, with the menu drawn at (150, 120).
    const QRect area = overlay ? windowArea.united(overlayArea) : windowArea;
    QImage shot(area.size(), QImage::Format_ARGB32_Premultiplied);
    // Parts that neither window covers stay transparent; a new QImage has undefined content.
    shot.fill(Qt::transparent);
    {
        // The braces end the painter before the image is saved.
        QPainter painter(&shot);
        painter.drawPixmap(windowArea.topLeft() - area.topLeft(), widget->grab());
        if (overlay != nullptr)
            painter.drawPixmap(overlayArea.topLeft() - area.topLeft(), overlay->grab());
    }
    return shot.save(QString::fromStdString(path));
}
} // namespace

bool SaveScreenshotWithToolTip(const BWindow* window, BView* view, BPoint where, const std::string& path)
{
    // An empty text means that no tooltip came up, so no picture is written.
    if (ShowToolTip(view, where).empty())
        return false;
    QWidget* tip = ToolTipWidget();
    if (tip == nullptr)
        return false;
    const bool saved = SaveWindowWithOverlay(WindowWidget(window), tip, path);
    // Takes the tooltip away so that it does not show in later pictures.
    tip->hide();
    ProcessEvents();
    return saved;
}

std::string ShownMenuLabel(const BMenuField* field)
{
    // Takes the first button found inside the field; a field without one gives an empty string.
    const auto* button = WidgetOf(field)->findChild<QAbstractButton*>();
    return button != nullptr ? button->text().toStdString() : std::string();
}

bool SaveScreenshotWithMenu(const BWindow* window, BMenuField* field, const std::string& path)
{
    QWidget* fieldWidget = WidgetOf(field);
    // popup, unlike exec, returns at once, so the picture can be taken while the menu is open.
    QMenu* menu = MenuWidget(field->Menu());
    // The menu pops up under the field's button, which takes the field's right-hand part.
    menu->popup(fieldWidget->mapToGlobal(QPoint(int(field->Divider()), fieldWidget->height())));
    ProcessEvents();
    const bool saved = SaveWindowWithOverlay(WindowWidget(window), menu, path);
    menu->hide();
    ProcessEvents();
    return saved;
}

namespace {
// A tooltip is not an active popup, so it needs a search of its own. With neither shown the result
// is null, and SaveWindowWithOverlay then draws the window alone.
QWidget* PopupShown()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel"))
            return top;
    }
    return nullptr;
}
} // namespace

bool SaveScreenshotWithPopup(const BWindow* window, const std::string& path)
{
    return SaveWindowWithOverlay(WindowWidget(window), PopupShown(), path);
}

void PressKeys(BWindow* window, const std::string& keys)
{
    QWidget* frame = WindowWidget(window);
    // Shortcuts work only in the active window, so activation is awaited before the first key.
    if (!frame->isActiveWindow()) {
        window->Activate();
        WaitUntil([frame] { return frame->isActiveWindow(); });
    }
    // Spaces separate the keys, as in "Alt+F Down Return"; the space key itself has to be written
    // "Space".
    const QStringList tokens = QString::fromStdString(keys).split(' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        const QKeySequence sequence = QKeySequence::fromString(token, QKeySequence::PortableText);
        if (sequence.isEmpty())
            qFatal("PressKeys: no key is called \"%s\"", qPrintable(token));
        // Only the first combination of a token is pressed.
        const QKeyCombination key = sequence[0];
        // Chosen anew for each key, since the key before may have opened a menu, closed it or
        // moved the focus.
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr)
            target = frame->focusWidget() ? frame->focusWidget() : frame;
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
        ProcessEvents();
    }
}

std::string ActiveMenuItem()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A menu can be open with no item highlighted, which also gives an empty string.
    if (menu == nullptr || menu->activeAction() == nullptr)
        return {};
    return menu->activeAction()->text().toStdString();
}

// Only a menu counts; other popups do not.
bool IsMenuOpen() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }

std::string HoverToolTip(BView* view)
{
    // Unlike ShowToolTip, this moves the pointer and waits for the toolkit to show the tooltip by
    // itself. The old one fades only after a delay, so its end is awaited, or it would pass for
    // the new one.
    QToolTip::hideText();
    WaitUntil([] { return !QToolTip::isVisible(); });
    QWidget* widget = WidgetOf(view);
    // The toolkit shows tooltips in the active window only.
    if (!widget->isActiveWindow()) {
        view->Window()->Activate();
        WaitUntil([widget] { return widget->isActiveWindow(); });
    }
    // From outside the view first: a pointer already resting there would not enter it anew.
    QTest::mouseMove(widget->window(), QPoint(0, 0));
    QTest::mouseMove(widget, widget->rect().center());
    // No tooltip within the wait gives an empty string.
    if (!WaitUntil([] { return QToolTip::isVisible(); }))
        return {};
    return QToolTip::text().toStdString();
}

void ContextClickAt(BView* view, BPoint where)
{
    QTest::mouseClick(InputWidget(view), Qt::RightButton, Qt::NoModifier, QPoint(int(where.x), int(where.y)));
    ProcessEvents();
}

bool ChooseFromContextMenu(BView* view, BPoint where, const char* label)
{
    // The menu is opened by the right click inside the lambda, so ClickInNextPopup has its timer
    // queued by then.
    return ClickInNextPopup(label, [=] { ContextClickAt(view, where); });
}

namespace {
// Gives roles fixed words that tests can compare; a role not listed becomes "other", so Find
// cannot tell such roles apart.
std::string RoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
        return "window";
    case QAccessible::Client:
        return "client";
    case QAccessible::PushButton:
        return "push button";
    case QAccessible::ButtonMenu:
        return "menu button";
    case QAccessible::CheckBox:
        return "check box";
    case QAccessible::EditableText:
        return "editable text";
    case QAccessible::StaticText:
        return "label";
    case QAccessible::MenuBar:
        return "menu bar";
    case QAccessible::MenuItem:
        return "menu item";
    case QAccessible::PopupMenu:
        return "pop-up menu";
    case QAccessible::Separator:
        return "separator";
    case QAccessible::List:
        return "list";
    case QAccessible::ListItem:
        return "list item";
    case QAccessible::ScrollBar:
        return "scroll bar";
    case QAccessible::Graphic:
        return "graphic";
    default:
        return "other";
    }
}

// Deep enough for any window of ours; guards against a cycle in a broken tree.
constexpr int MAX_ACCESSIBLE_DEPTH = 16;

// Copies the texts out of the live interfaces, so the result can be read after the window has
// changed or closed.
AccessibleNode NodeOf(QAccessibleInterface* node, int depth)
{
    AccessibleNode result;
    result.role = RoleName(node->role());
    result.name = node->text(QAccessible::Name).toStdString();
    result.description = node->text(QAccessible::Description).toStdString();
    result.value = node->text(QAccessible::Value).toStdString();
    // The root has depth 0, so nodes at depth 16 are still recorded, but without their children.
    if (depth >= MAX_ACCESSIBLE_DEPTH)
        return result;
    for (int i = 0; i < node->childCount(); ++i) {
        // An interface may be missing, or outlive its object and be invalid; such children are
        // left out.
        if (QAccessibleInterface* child = node->child(i); child != nullptr && child->isValid())
            result.children.push_back(NodeOf(child, depth + 1));
    }
    return result;
}
} // namespace

const AccessibleNode* AccessibleNode::Find(const std::string& wantedRole, const std::string& wantedName) const
{
    // Tests the node before its children and goes depth first, so the first match in tree order
    // wins. The pointer leads into this tree and is good only while the tree is kept unchanged.
    if (role == wantedRole && name == wantedName)
        return this;
    for (const AccessibleNode& child : children) {
        if (const AccessibleNode* found = child.Find(wantedRole, wantedName))
            return found;
    }
    return nullptr;
}

std::vector<const AccessibleNode*> AccessibleNode::FindAll(const std::string& wantedRole) const
{
    std::vector<const AccessibleNode*> found;
    if (role == wantedRole)
        found.push_back(this);
    for (const AccessibleNode& child : children) {
        // Each level adds its children's matches after its own, which keeps tree order. The
        // pointers have the same limits as Find's.
        const std::vector<const AccessibleNode*> below = child.FindAll(wantedRole);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

AccessibleNode AccessibleTree(const BWindow* window)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(WindowWidget(window));
    // A window without an accessible interface gives an empty node, in which Find has nothing to
    // match.
    return root != nullptr ? NodeOf(root, 0) : AccessibleNode();
}

} // namespace KitTesting
