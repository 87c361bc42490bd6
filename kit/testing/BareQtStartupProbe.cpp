// The floor of the start-up benchmark: a plain Qt program that shows a window of 120 push
// buttons and quits once it is painted. Built by bench/startup; it lives here because Qt
// stays inside kit/.
#include "KitTesting.h"

#include <QApplication>
#include <QPushButton>

namespace {
constexpr int BUTTONS = 120;
constexpr int COLUMNS = 18;
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(150, 200, 651, 291);
    for (int i = 0; i < BUTTONS; ++i) {
        auto* button = new QPushButton(QString::number(i), &window);
        button->setGeometry(2 + 36 * (i % COLUMNS), 40 + 25 * (i / COLUMNS), 35, 21);
    }
    window.show();
    KitTesting::QuitAfterFirstPaint([&] { app.quit(); });
    return app.exec();
}
