// BScreen over the toolkit's primary screen.
#include "BScreen.h"

#include <QGuiApplication>
#include <QScreen>

// Asks Qt for the primary screen's pixel ratio, and answers 1 when there is no QGuiApplication or
// no screen.
float BScreen::PixelRatio() const
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? float(screen->devicePixelRatio()) : 1.0f;
}
