// Test support over QTest.
#include "KitTesting.h"

#include "BApplication.h"
#include "BBitmap.h"
#include "BMenuItem.h"
#include "KitPrivate.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

QWidget* WindowWidget(const BWindow* window);
QAction* ActionOf(const BMenuItem* item);

namespace KitTesting {

namespace {
int argc = 1;
char name[] = "orvanel-test";
char* argv[] = {name, nullptr};

QWidget* InputWidget(BView* view)
{
    QWidget* widget = WidgetOf(view);
    if (auto* proxy = widget->focusProxy())
        return proxy;
    return widget;
}
} // namespace

void InitToolkit()
{
    if (qApp == nullptr)
        new QApplication(argc, argv);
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
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void RunLater(std::function<void()> code) { QTimer::singleShot(0, qApp, std::move(code)); }

void Click(BView* view)
{
    QWidget* widget = InputWidget(view);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    ProcessEvents();
}

void TypeText(BView* view, const char* text)
{
    QWidget* widget = InputWidget(view);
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
    Qt::KeyboardModifiers keys;
    if (modifiers & B_COMMAND_KEY)
        keys |= Qt::ControlModifier;
    if (modifiers & B_SHIFT_KEY)
        keys |= Qt::ShiftModifier;
    QWidget* widget = WindowWidget(window);
    QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
    QTest::keyClick(target, key, keys);
    ProcessEvents();
}

void PressArrow(BView* view, bool right)
{
    QTest::keyClick(InputWidget(view), right ? Qt::Key_Right : Qt::Key_Left);
    ProcessEvents();
}

void ChooseMenuItem(BMenuItem* item)
{
    ActionOf(item)->trigger();
    ProcessEvents();
}

void RequestClose(BWindow* window)
{
    WindowWidget(window)->close();
    ProcessEvents();
}

bool IsResizable(const BWindow* window)
{
    const QWidget* widget = WindowWidget(window);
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

bool IsVisible(const BView* view) { return WidgetOf(view)->isVisible(); }

std::string ShownText(const BView* view)
{
    const QWidget* widget = WidgetOf(view);
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    if (auto* field = widget->findChild<QLineEdit*>())
        return field->text().toStdString();
    return {};
}

bool SaveScreenshot(const BWindow* window, const std::string& path)
{
    QWidget* widget = WindowWidget(window);
    widget->repaint();
    return widget->grab().save(QString::fromStdString(path));
}

void PaintNow(const BWindow* window) { WindowWidget(window)->repaint(); }

bool SaveBitmapPng(const BBitmap* bitmap, const std::string& path)
{
    return bitmap->Image().convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path), "PNG");
}

bool MatchesPng(const BBitmap* bitmap, const std::string& path, std::string* why)
{
    const QImage expected(QString::fromStdString(path));
    if (expected.isNull()) {
        *why = "cannot read " + path;
        return false;
    }
    const QImage actual = bitmap->Image().convertToFormat(QImage::Format_RGB32);
    const QImage wanted = expected.convertToFormat(QImage::Format_RGB32);
    if (actual.size() != wanted.size()) {
        *why = "size differs from " + path;
        return false;
    }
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

AlertRecorder::AlertRecorder(int32 answer)
{
    previous = SetAlertRunner([this, answer](const AlertRecord& record) {
        alerts.push_back(record);
        return answer;
    });
}

AlertRecorder::~AlertRecorder() { SetAlertRunner(previous); }

} // namespace KitTesting
