// Starts the application as main does, paints its windows once, then quits: the same end
// as the bare probe's, so that the two measure the same work.
#include "OrvanelApp.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main()
{
    auto* app = new OrvanelApp;
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                window->repaint();
        }
        be_app->PostMessage(B_QUIT_REQUESTED);
    });
    app->Run();
    delete app;
    return 0;
}
