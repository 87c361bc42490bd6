// BMenuBar: a row of menu titles painted by the kit; a click, F10 or Alt with a title's first
// letter pops the menu up below its title. It describes itself to assistive technology as a
// menu bar whose items are the titles, each holding its menu.
// (The toolkit's own menu bar loads style icons at construction, which costs start-up time:
// measured with tools/measure-startup.sh, about 3.5 ms more, past the start-up budget.)
#include "BMenuBar.h"

#include "BMenu.h"
#include "KitPrivate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWidget>

#include <map>

namespace {
constexpr int TITLE_PADDING = 8; // pixels left and right of a title
constexpr int BAR_PADDING = 3;   // pixels above and below the titles

class MenuBarWidget : public QWidget, public AccessibleSource {
public:
    explicit MenuBarWidget(const std::vector<BMenu*>& menus) : menus(menus)
    {
        auto* first = new QShortcut(QKeySequence(Qt::Key_F10), this);
        first->setContext(Qt::WindowShortcut);
        QObject::connect(first, &QShortcut::activated, this, [this] { Open(0, Opening::ByKeyboard); });
    }

    QSize sizeHint() const override { return QSize(width(), fontMetrics().height() + 2 * BAR_PADDING); }

    // The title rectangle of menu i.
    QRect TitleRect(size_t index) const
    {
        int x = 0;
        for (size_t i = 0; i < menus.size(); ++i) {
            const int w = fontMetrics().horizontalAdvance(Title(i)) + 2 * TITLE_PADDING;
            if (i == index)
                return QRect(x, 0, w, height());
            x += w;
        }
        return {};
    }

    QString Title(size_t index) const { return MenuWidget(menus[index])->title(); }
    size_t Count() const { return menus.size(); }
    QMenu* Menu(size_t index) const { return MenuWidget(menus[index]); }

    // Alt with the first letter of the menu's title opens it.
    void MenuAdded(size_t index)
    {
        const QString title = Title(index);
        if (title.isEmpty())
            return;
        auto* mnemonic = new QShortcut(QKeySequence(Qt::AltModifier | Qt::Key(title.at(0).toUpper().unicode())), this);
        mnemonic->setContext(Qt::WindowShortcut);
        QObject::connect(mnemonic, &QShortcut::activated, this, [this, index] { Open(index, Opening::ByKeyboard); });
    }

    enum class Opening { ByMouse, ByKeyboard };
    // Pops the menu up under its title; from the keyboard its first item is active, so the
    // arrows, Enter and Escape work at once.
    void Open(size_t index, Opening opening)
    {
        if (index >= menus.size() || !isVisible())
            return;
        QMenu* menu = Menu(index);
        const QRect title = TitleRect(index);
        open = int(index);
        update();
        const auto closed = [this] {
            open = -1;
            update();
        };
        QObject::connect(menu, &QMenu::aboutToHide, this, closed, Qt::SingleShotConnection);
        menu->installEventFilter(this);
        menu->popup(mapToGlobal(title.bottomLeft() + QPoint(0, 1)));
        if (opening == Opening::ByKeyboard) {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                    menu->setActiveAction(action);
                    break;
                }
            }
        }
    }

    QAccessibleInterface* MakeAccessible() override;

protected:
    // In an open menu, Left and Right move to the menu beside it, round the bar, as menu bars
    // do; Right on an item with a submenu still opens the submenu.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu == nullptr || event->type() != QEvent::KeyPress || open < 0 || menus.size() < 2 ||
            menu != Menu(size_t(open)))
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QAction* active = menu->activeAction();
        if (key == Qt::Key_Right && active != nullptr && active->menu() != nullptr)
            return false;
        if (key != Qt::Key_Left && key != Qt::Key_Right)
            return false;
        const size_t count = menus.size();
        const size_t next = (size_t(open) + (key == Qt::Key_Right ? 1 : count - 1)) % count;
        menu->hide();
        Open(next, Opening::ByKeyboard);
        return true;
    }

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
            painter.drawText(title, Qt::AlignCenter, Title(i));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        for (size_t i = 0; i < menus.size(); ++i) {
            if (TitleRect(i).contains(event->position().toPoint())) {
                Open(i, Opening::ByMouse);
                return;
            }
        }
    }

private:
    const std::vector<BMenu*>& menus;
    int open = -1;
};

// ---- accessibility ----

// A title of the bar: a menu item whose one child is its menu.
class MenuTitleAccessible : public QAccessibleInterface {
public:
    MenuTitleAccessible(MenuBarWidget* bar, size_t index) : bar(bar), index(index) {}

    bool isValid() const override { return bar != nullptr && index < bar->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar->window()->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar); }
    QAccessibleInterface* child(int i) const override
    {
        return i == 0 ? QAccessible::queryAccessibleInterface(bar->Menu(index)) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && child->object() == bar->Menu(index) ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? bar->Title(index) : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QRect title = bar->TitleRect(index);
        return QRect(bar->mapToGlobal(title.topLeft()), title.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.hasPopup = true;
        state.invisible = !bar->isVisible();
        return state;
    }

private:
    MenuBarWidget* bar;
    size_t index;
};

class MenuBarAccessible : public QAccessibleWidget {
public:
    explicit MenuBarAccessible(MenuBarWidget* bar) : QAccessibleWidget(bar, QAccessible::MenuBar), bar(bar) {}
    ~MenuBarAccessible() override
    {
        for (const auto& [index, id] : titles)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(bar->Count()); }
    QAccessibleInterface* child(int i) const override
    {
        if (i < 0 || size_t(i) >= bar->Count())
            return nullptr;
        auto found = titles.find(size_t(i));
        if (found == titles.end()) {
            const QAccessible::Id id =
                QAccessible::registerAccessibleInterface(new MenuTitleAccessible(bar, size_t(i)));
            found = titles.emplace(size_t(i), id).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : titles) {
            if (QAccessible::accessibleInterface(id) == child)
                return int(index);
        }
        return -1;
    }

private:
    MenuBarWidget* bar;
    mutable std::map<size_t, QAccessible::Id> titles;
};

QAccessibleInterface* MenuBarWidget::MakeAccessible() { return new MenuBarAccessible(this); }
} // namespace

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout, bool)
    : BView(frame, name, resizingMode, B_WILL_DRAW, new MenuBarWidget(menus))
{}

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
    auto* bar = static_cast<MenuBarWidget*>(WidgetOf(this));
    // The bar holds the menu's actions too, so their shortcuts work in its window.
    bar->addActions(MenuWidget(menu)->actions());
    bar->MenuAdded(menus.size() - 1);
    bar->update();
    return true;
}

void BMenuBar::GetPreferredSize(float* width, float* height)
{
    // A bar keeps its width and takes the height its font needs.
    *width = Frame().Width();
    *height = float(WidgetOf(this)->sizeHint().height() - 1);
}
