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
class QAccessibleInterface;
class QImage;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPaintEvent;
class QWidget;

class QApplication;

QFont ToolkitFont(const BFont& font);

// Gives a window of the program the style's own palette and the plain font, which its views
// inherit: the view colours were chosen with the style's texts and controls, so a desktop
// theme may not replace only the texts (white on light grey) or only the fonts.
void KeepOwnLook(QWidget* window);
// Gives a pop-up the look of the widget it opens from.
void TakeLookOf(QWidget* popUp, const QWidget* opener);

// Creates the toolkit's application object. The toolkit sets the C library to the user's
// locale; numbers are then put back to the C format, so "%g" writes "7.86" in any language.
QApplication* CreateToolkitApplication(int& argc, char** argv);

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
// Set on a widget that shows the tooltips of its parts itself (a list's rows).
constexpr const char* OWN_TOOLTIPS_PROPERTY = "kitOwnToolTips";

// A label and a control side by side in one box widget, which owns both: the make-up that
// the menu field and the text control share.
struct LabelledWidgets {
    // Makes the box around a new label and the control; the control takes the box's focus.
    explicit LabelledWidgets(QWidget* control);

    // Shows the label's text, which also names the control for assistive technology.
    void SetLabel(const char* text) const;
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
// The widget that takes the keyboard for a view (a text control's entry, not its box).
QWidget* KeyboardWidget(const BView* view);

// Paints a plain view's widget: the view colour, then the view's Draw with a painter in force.
// origin is the point of the view's coordinates shown at the widget's top-left corner (not
// the zero point when the view is scrolled).
struct ViewPainting {
    static void Paint(BView* view, QWidget* widget, QPaintEvent* event, BPoint origin = BPoint());
    // Marks a widget that Paint paints as opaque while the view colour is: the toolkit then
    // paints nothing beneath it (the window's background, the parent view's colour).
    static void Adopt(const BView* view, QWidget* widget);
};

// Hands toolkit input to a view's hooks.
struct ViewInput {
    // KeyDown with the key's bytes; false when the view passed the key on (or it has none).
    static bool Key(BView* view, QKeyEvent* event);
    // MouseDown at where (view coordinates), with GetMouse reporting the event's buttons.
    static void MouseDown(BView* view, QMouseEvent* event, BPoint where);
    static void MouseDown(BView* view, BPoint where, uint32 buttons);
};

// A widget of the kit's own that describes itself to assistive technology (the menu bar, the
// painted lists); the kit's accessibility factory asks it for its interface.
class AccessibleSource {
public:
    virtual ~AccessibleSource() = default;
    virtual QAccessibleInterface* MakeAccessible() = 0;
};
// Installs that factory once.
void InstallAccessibleFactory();
