// Ends a start-up probe once every visible window has been painted for the first time, so
// that both probes measure the same span: start, windows shown and painted, quit.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(std::function<void()> quit) : quit(std::move(quit))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
            painted.insert(widget);
            bool all = true;
            for (QWidget* window : QApplication::topLevelWidgets())
                all = all && (!window->isVisible() || painted.contains(window));
            if (all && !quitting) {
                quitting = true;
                // After this paint pass has reached the children too.
                QTimer::singleShot(0, qApp, quit);
            }
        }
        return false;
    }

private:
    std::function<void()> quit;
    QSet<QWidget*> painted;
    bool quitting = false;
};
