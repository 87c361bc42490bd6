// BMenuBar: a row of menu titles painted by the kit; a click pops the menu up below its title.
// (The toolkit's own menu bar loads style icons at construction, which costs start-up time.)
#include "BMenuBar.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {
constexpr int TITLE_PADDING = 8;   // pixels left and right of a title
constexpr int BAR_PADDING = 3;     // pixels above and below the titles

class MenuBarWidget : public QWidget {
public:
    explicit MenuBarWidget(const std::vector<BMenu*>& menus) : menus(menus) {}

    QSize sizeHint() const override
    {
        return QSize(width(), fontMetrics().height() + 2 * BAR_PADDING);
    }

    // The title rectangle of menu i.
    QRect TitleRect(size_t index) const
    {
        int x = 0;
        for (size_t i = 0; i < menus.size(); ++i) {
            const int w = fontMetrics().horizontalAdvance(MenuWidget(menus[i])->title()) + 2 * TITLE_PADDING;
            if (i == index)
                return QRect(x, 0, w, height());
            x += w;
        }
        return {};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().mid().color());
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        for (size_t i = 0; i < menus.size(); ++i) {
            const QRect title = TitleRect(i);
            if (int(i) == open) {
                painter.fillRect(title.adjusted(0, 0, 0, -1), palette().highlight());
                painter.setPen(palette().highlightedText().color());
            } else {
                painter.setPen(palette().windowText().color());
            }
            painter.drawText(title, Qt::AlignCenter, MenuWidget(menus[i])->title());
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        for (size_t i = 0; i < menus.size(); ++i) {
            const QRect title = TitleRect(i);
            if (!title.contains(event->position().toPoint()))
                continue;
            open = int(i);
            update();
            MenuWidget(menus[i])->exec(mapToGlobal(title.bottomLeft() + QPoint(0, 1)));
            open = -1;
            update();
            return;
        }
    }

private:
    const std::vector<BMenu*>& menus;
    int open = -1;
};
} // namespace

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout, bool)
    : BView(frame, name, resizingMode, B_WILL_DRAW, new MenuBarWidget(menus))
{
}

BMenuBar::~BMenuBar()
{
    for (BMenu* menu : menus)
        delete menu;
}

bool BMenuBar::AddItem(BMenu* menu)
{
    if (menu == nullptr || menu->owner != nullptr)
        return false;
    menu->owner = this;
    menus.push_back(menu);
    // The bar holds the menu's actions too, so their shortcuts work in its window.
    WidgetOf(this)->addActions(MenuWidget(menu)->actions());
    WidgetOf(this)->update();
    return true;
}

void BMenuBar::GetPreferredSize(float* width, float* height)
{
    // A bar keeps its width and takes the height its font needs.
    *width = Frame().Width();
    *height = float(WidgetOf(this)->sizeHint().height() - 1);
}
