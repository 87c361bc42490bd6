// Conversions between kit values and Qt values; for the kit's own sources only.
#pragma once

#include "AlertSeam.h"
#include "BFont.h"
#include "InterfaceDefs.h"
#include "Rect.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class BBitmap;
class BView;
class QImage;
class QLabel;
class QPaintEvent;
class QWidget;

QFont ToolkitFont(const BFont& font);

// The alert seam's toolkit runner: shows the record as a BAlert does.
int32 RunToolkitAlert(const AlertRecord& record);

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
inline QString ToQString(const char* text) { return QString::fromUtf8(text ? text : ""); }

// Set on an alert's box: input to it passes even though its parent window is blocked.
constexpr const char* ALERT_BOX_PROPERTY = "kitAlertBox";

// A label and a control side by side in one box widget, which owns both: the make-up that
// the menu field and the text control share.
struct LabelledWidgets {
    // Makes the box around a new label and the control; the control takes the box's focus.
    explicit LabelledWidgets(QWidget* control);

    // The divider a label starts with: its width in the view's font and a gap; 0 without one.
    void FitDivider(const BView* view, const char* labelText);
    // Places the label in the first divider pixels of bounds and the control in the rest.
    void Place(const BRect& bounds) const;

    QWidget* box = nullptr;
    QLabel* label = nullptr;
    QWidget* control = nullptr;
    float divider = 0;
};

// The toolkit image of a bitmap, for the kit's own drawing and encoding.
QImage& ImageOf(const BBitmap* bitmap);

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
