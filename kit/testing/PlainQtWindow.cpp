// The plain Qt info window and the clock of the window-cost benchmark.
#include "PlainQtWindow.h"

#include "BWindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// Times how long a window takes from a given start until its pixels are on the screen, for a
// window of plain Qt widgets and for a kit window alike. Both pass their own show callback to
// UntilPainted, so the two figures come from the same wait and the same clock. The plain window is
// held by one file-wide pointer from its opening until ClosePlainWindow, and the QApplication must
// exist before either kind is timed.
QWidget* WindowWidget(const BWindow* window);

namespace KitTesting {
namespace {

std::unique_ptr<QWidget> plainWindow;

// Notes the first paint of any widget of one window.
class PaintWatcher : public QObject {
public:
    // The filter sits on the application, not on the window, so that it also sees paint events
    // sent to child widgets.
    explicit PaintWatcher(QWidget* window) : window(window) { qApp->installEventFilter(this); }
    ~PaintWatcher() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The widget check must come before the cast, since the application's filter also receives
        // events of objects that are not widgets.
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window)
            painted = true;
        // False lets the event go on to its widget; true would swallow the paint.
        return false;
    }

private:
    QWidget* window;
};

// Shown, painted (the backing store is flushed right after the paint events), and on X the
// server has taken the pixels: a round trip waits for it.
double UntilPainted(QWidget* window, Clock::time_point start, void (*show)(QWidget*))
{
    // Installed before show, so that a paint sent while showing is not missed.
    PaintWatcher watcher(window);
    show(window);
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    // Null when Qt runs on another platform than X; the round trip is then left out.
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* connection = x11->connection();
        // Only the wait for the reply matters. The reply is allocated by xcb and is the caller's
        // to free.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A BRect includes its right and bottom edges: left 0 and right 99 make a width of 100, hence the
// + 1.
QRect ToRect(BRect r) { return QRect(int(r.left), int(r.top), r.IntegerWidth() + 1, r.IntegerHeight() + 1); }

} // namespace

double OpenPlainWindow(const PlainWindowContent& content, BRect frame, Clock::time_point start)
{
    plainWindow = std::make_unique<QWidget>();
    QWidget* window = plainWindow.get();
    window->setGeometry(ToRect(frame));
    for (const PlainWindowContent::Text& label : content.labels)
        (new QLabel(QString::fromStdString(label.text), window))->setGeometry(ToRect(label.frame));
    (new QPushButton(QString::fromStdString(content.button.text), window))->setGeometry(ToRect(content.button.frame));
    auto* list = new QTreeWidget(window);
    list->setGeometry(ToRect(content.list));
    list->setColumnCount(2);
    list->header()->hide();
    QTreeWidgetItem* heading = nullptr;
    for (const PlainWindowContent::Row& row : content.rows) {
        const QStringList texts{QString::fromStdString(row.label), QString::fromStdString(row.value)};
        // A deeper row with no heading before it becomes a top-level item itself, and later deeper
        // rows hang under it.
        if (row.level == 0 || heading == nullptr)
            list->addTopLevelItem(heading = new QTreeWidgetItem(texts));
        else
            heading->addChild(new QTreeWidgetItem(texts));
    }
    list->expandAll();
    return UntilPainted(window, start, [](QWidget* w) { w->show(); });
}

void ClosePlainWindow()
{
    plainWindow.reset();
    QCoreApplication::processEvents();
}

double ShowUntilPainted(BWindow* window, Clock::time_point start)
{
    // Static because a lambda that captures could not be passed as the plain function pointer
    // UntilPainted takes.
    static BWindow* shown = nullptr;
    shown = window;
    return UntilPainted(WindowWidget(window), start, [](QWidget*) { shown->Show(); });
}

} // namespace KitTesting
