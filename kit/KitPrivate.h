// Conversions between kit values and Qt values; for the kit's own sources only.
#pragma once

#include "BFont.h"
#include "InterfaceDefs.h"
#include "Rect.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class BView;
class QPaintEvent;
class QWidget;

QFont ToolkitFont(const BFont& font);

// A kit rectangle includes its right and bottom edges.
inline QRect ToQRect(const BRect& r)
{
    return QRect(int(r.left), int(r.top), r.IntegerWidth() + 1, r.IntegerHeight() + 1);
}
inline BRect ToBRect(const QRect& r)
{
    return BRect(float(r.left()), float(r.top()), float(r.right()), float(r.bottom()));
}
inline QColor ToQColor(rgb_color c) { return QColor(c.red, c.green, c.blue); }
inline rgb_color ToRgb(const QColor& c)
{
    return MakeColor(uint8(c.red()), uint8(c.green()), uint8(c.blue()), 255);
}
inline QString ToQString(const char* text) { return QString::fromUtf8(text ? text : ""); }

// Set on an alert's box: input to it passes even though its parent window is blocked.
constexpr const char* ALERT_BOX_PROPERTY = "kitAlertBox";

// Places a label in the first divider pixels of bounds and the control in the rest.
void PlaceLabelled(QWidget* label, QWidget* control, float divider, const BRect& bounds);

// The window whose frame widget that is, or null.
class BWindow;
BWindow* WindowOfWidget(const QWidget* widget);

// The toolkit widget of a view, and the view of a widget.
QWidget* WidgetOf(const BView* view);
BView* ViewOfWidget(const QWidget* widget);

// Paints a plain view's widget: the view colour, then the view's Draw with a painter in force.
// origin is the point of the view's coordinates shown at the widget's top-left corner (not
// the zero point when the view is scrolled).
struct ViewPainting {
    static void Paint(BView* view, QWidget* widget, QPaintEvent* event, BPoint origin = BPoint());
};
