// The floor: a plain Qt program that shows a window of 120 push buttons and quits once it
// is painted.
#include "QuitAfterFirstPaint.h"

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
    QuitAfterFirstPaint probe([&] { app.quit(); });
    return app.exec();
}
