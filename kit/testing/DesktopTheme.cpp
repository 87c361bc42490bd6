// Test support: a desktop theme in force, and the contrasts and fonts the windows then show.
#include "DesktopTheme.h"

#include "BWindow.h"
#include "KitPrivate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

QWidget* WindowWidget(const BWindow* window);

namespace KitTesting {

namespace {
// The "darker" scheme of the desktop's theme settings (qt6ct), one colour per palette role in
// the roles' order; disabled texts are grey.
constexpr QRgb DARK_SCHEME[QPalette::NColorRoles] = {
    0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
    0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
    0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff,
};
constexpr QRgb DARK_SCHEME_DISABLED_TEXT = 0xff808080;

// The classes a platform theme may give fonts of their own, as the toolkit lists them.
constexpr const char* THEMED_FONT_CLASSES[] = {
    "QMenu",          "QMenuBar",         "QMenuItem",
    "QMessageBox",    "QLabel",           "QTipLabel",
    "QStatusBar",     "QPushButton",      "QCheckBox",
    "QRadioButton",   "QToolButton",      "QAbstractItemView",
    "QListView",      "QHeaderView",      "QListBox",
    "QComboMenuItem", "QComboLineEdit",   "QSmallFont",
    "QMiniFont",      "QDockWidgetTitle", "QMdiSubWindowTitleBar",
};

QPalette DarkPalette()
{
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role == QPalette::NoRole)
            continue;
        palette.setColor(QPalette::ColorRole(role), QColor::fromRgba(DARK_SCHEME[role]));
    }
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, QColor::fromRgba(DARK_SCHEME_DISABLED_TEXT));
    return palette;
}

QFont ThemeFont()
{
    QFont font("DejaVu Sans");
    font.setPointSize(12);
    return font;
}

// Relative luminance of an sRGB colour, 0 to 1.
double Luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Where a widget draws its text, in its own coordinates.
QRect TextArea(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement part =
            qobject_cast<const QCheckBox*>(widget) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
        return button->style()->subElementRect(part, &option, button);
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->contentsRect();
    // An entry's text stands inside its frame.
    constexpr int ENTRY_FRAME = 3;
    return widget->rect().adjusted(ENTRY_FRAME, ENTRY_FRAME, -ENTRY_FRAME, -ENTRY_FRAME);
}

// The widgets of the window that show a text, in the order of the tree; a disabled one
// (Save while no name is typed) is meant to stand back.
std::vector<const QWidget*> TextWidgets(const BWindow* window)
{
    std::vector<const QWidget*> found;
    for (const QWidget* widget : WindowWidget(window)->findChildren<const QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const auto* entry = qobject_cast<const QLineEdit*>(widget);
        if ((label && !label->text().isEmpty()) || (button && !button->text().isEmpty()) ||
            (entry && !entry->text().isEmpty()))
            found.push_back(widget);
    }
    return found;
}

// A label's or button's text as shown: "&" marks the letter underlined for Alt, "&&" is "&".
QString WithoutMnemonic(QString text)
{
    text.replace("&&", QChar(0x1));
    text.remove('&');
    return text.replace(QChar(0x1), '&');
}

QString TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return WithoutMnemonic(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return WithoutMnemonic(button->text());
    if (const auto* entry = qobject_cast<const QLineEdit*>(widget))
        return entry->text();
    return {};
}
} // namespace

struct ScopedDarkTheme::Saved {
    QPalette palette;
    QFont font;
};

ScopedDarkTheme::ScopedDarkTheme() : saved(new Saved{QApplication::palette(), QApplication::font()})
{
    QApplication::setPalette(DarkPalette());
    const QFont font = ThemeFont();
    QApplication::setFont(font);
    for (const char* name : THEMED_FONT_CLASSES)
        QApplication::setFont(font, name);
}

ScopedDarkTheme::~ScopedDarkTheme()
{
    for (const char* name : THEMED_FONT_CLASSES)
        QApplication::setFont(saved->font, name);
    QApplication::setFont(saved->font);
    QApplication::setPalette(saved->palette);
}

namespace {
// The contrast of what the area (in window coordinates) of the window's image shows.
double AreaContrast(const QImage& image, QRect area)
{
    area = area.intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    if (counts.empty())
        return 1;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    double most = 1;
    for (const auto& [colour, count] : counts)
        most = std::max(most, Contrast(colour, background));
    return most;
}

QImage WindowImage(const QWidget* window)
{
    return const_cast<QWidget*>(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

std::vector<ShownTextContrast> TextContrasts(const BWindow* window)
{
    const QWidget* frame = WindowWidget(window);
    const QImage image = WindowImage(frame);

    std::vector<ShownTextContrast> found;
    for (const QWidget* widget : TextWidgets(window)) {
        const QRect area = TextArea(widget).translated(widget->mapTo(frame, QPoint(0, 0)));
        found.push_back({TextOf(widget).toStdString(), AreaContrast(image, area)});
    }
    return found;
}

double TextContrast(const BView* view, BRect area)
{
    const QWidget* widget = WidgetOf(view);
    const QWidget* frame = widget->window();
    return AreaContrast(WindowImage(frame), ToQRect(area).translated(widget->mapTo(frame, QPoint(0, 0))));
}

std::vector<std::string> TextsNotInTheirFont(const BWindow* window)
{
    std::vector<std::string> found;
    for (const QWidget* widget : TextWidgets(window)) {
        BFont font;
        ViewOfWidget(widget)->GetFont(&font);
        const QFont expected = ToolkitFont(font);
        const QFont shown = widget->font();
        if (shown.family() != expected.family() || shown.pixelSize() != expected.pixelSize() ||
            shown.bold() != expected.bold())
            found.push_back(TextOf(widget).toStdString());
    }
    return found;
}

} // namespace KitTesting
