// BFilePanel over Qt's own (non-native) file dialog, embedded in a kit window so that the
// panel's owner can add controls to it. The dialog keeps its layout; the kit shows its widgets
// as views that follow them, and puts the owner's views into that layout.
#include "BFilePanel.h"

#include "BAlert.h"
#include "BApplication.h"
#include "BMessage.h"
#include "BView.h"
#include "BWindow.h"
#include "Entry.h"
#include "KitPrivate.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

QWidget* WindowWidget(const BWindow* window);

BRefFilter::~BRefFilter() = default;

namespace {

// The panel's first frame; the owner may resize it.
constexpr BRect DEFAULT_FRAME(100, 100, 699, 499);
constexpr const char* BACKGROUND_NAME = "background";
// Laying out nested widgets of a hidden window takes a pass per level of layouts.
constexpr int LAYOUT_PASSES = 3;

// What the panel's window, dialog and event filter report to the panel, while it lives.
struct PanelEvents {
    virtual ~PanelEvents() = default;
    virtual void Confirmed() = 0;
    virtual void Cancelled() = 0;
    virtual void CloseRequested() = 0;
    virtual void WindowGone() = 0;
    virtual void GeometryChanged(QObject* watched, QEvent* event) = 0;
};
// Shared with the window and the dialog, which may outlive the panel; null once it is gone.
using PanelLink = std::shared_ptr<PanelEvents*>;

class PanelDialog : public QFileDialog {
public:
    explicit PanelDialog(PanelLink link) : link(std::move(link)) {}

    // The panel decides what a confirmation does; the dialog itself never closes.
    void accept() override
    {
        if (*link)
            (*link)->Confirmed();
    }
    void reject() override
    {
        if (*link)
            (*link)->Cancelled();
    }

private:
    PanelLink link;
};

class PanelWindow : public BWindow {
public:
    PanelWindow(BRect frame, const char* title, PanelLink link)
        : BWindow(frame, title, B_TITLED_WINDOW, 0), link(std::move(link))
    {}
    ~PanelWindow() override
    {
        if (*link)
            (*link)->WindowGone();
    }
    // The close box hides the panel, to be shown again; quitting the application still
    // asks QuitRequested, which agrees.
    void DispatchMessage(BMessage* message, BHandler* handler) override
    {
        if (message->what == B_QUIT_REQUESTED && handler == this) {
            if (*link)
                (*link)->CloseRequested();
            return;
        }
        BWindow::DispatchMessage(message, handler);
    }

private:
    PanelLink link;
};

class GeometryTracker : public QObject {
public:
    explicit GeometryTracker(PanelLink link) : link(std::move(link)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (*link)
                (*link)->GeometryChanged(watched, event);
            break;
        default:
            break;
        }
        return false;
    }

private:
    PanelLink link;
};

// The background view: its widget is the dialog.
class BackgroundView : public BView {
public:
    BackgroundView(BRect frame, QFileDialog* dialog)
        : BView(frame, BACKGROUND_NAME, B_FOLLOW_ALL_SIDES, B_WILL_DRAW, dialog)
    {}
};

QWidget* MakeMarker(QWidget* dialogWidget)
{
    auto* marker = new QWidget;
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->setFocusPolicy(Qt::NoFocus);
    // Input meant for the dialog widget's view reaches that widget.
    marker->setFocusProxy(dialogWidget);
    return marker;
}

// A view standing for one of the dialog's own widgets: its frame is where place says the
// dialog widget is, in the background's coordinates. Its own widget stays hidden.
class DialogWidgetView : public BView {
public:
    DialogWidgetView(const char* name, QWidget* dialogWidget, std::function<QRect()> place)
        : BView(BRect(), name, B_FOLLOW_NONE, 0, MakeMarker(dialogWidget)), place(std::move(place))
    {}
    void Follow()
    {
        const QRect where = place();
        MoveTo(float(where.x()), float(where.y()));
        ResizeTo(float(where.width() - 1), float(where.height() - 1));
    }

private:
    std::function<QRect()> place;
};

QRect PlaceIn(const QWidget* widget, const QWidget* ancestor)
{
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QAbstractItemView* ShownItemView(const QStackedWidget* stack)
{
    QWidget* page = stack->currentWidget();
    return page ? page->findChild<QAbstractItemView*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Where the list's scroll bar is, or would be when the list is short enough to need none.
QRect ScrollBarPlace(const QStackedWidget* stack, const QWidget* ancestor, Qt::Orientation orientation)
{
    QAbstractItemView* list = ShownItemView(stack);
    if (list == nullptr)
        return PlaceIn(stack, ancestor);
    QScrollBar* bar = orientation == Qt::Horizontal ? list->horizontalScrollBar() : list->verticalScrollBar();
    if (bar->isVisible())
        return PlaceIn(bar, ancestor);
    const QRect area = PlaceIn(list, ancestor);
    const int extent = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    if (orientation == Qt::Horizontal)
        return QRect(area.left(), area.bottom() - extent + 1, area.width(), extent);
    return QRect(area.right() - extent + 1, area.top(), extent, area.height());
}

// Sends the resize events that a hidden window holds back, so its layouts place everything.
void LayOutHidden(QWidget* widget)
{
    if (QLayout* layout = widget->layout())
        layout->activate();
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &event);
    }
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget != nullptr && !childWidget->isWindow())
            LayOutHidden(childWidget);
    }
}

void WatchTree(QWidget* widget, QObject* watcher)
{
    widget->installEventFilter(watcher);
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child); childWidget && !childWidget->isWindow())
            WatchTree(childWidget, watcher);
    }
}

// Moves every item of the grid at or below row one row down.
void ShiftRowsDown(QGridLayout* grid, int fromRow)
{
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> moved;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (row >= fromRow)
            moved.push_back({grid->takeAt(i), row, column, rowSpan, columnSpan});
    }
    for (const Placed& placed : moved)
        grid->addItem(placed.item, placed.row + 1, placed.column, placed.rowSpan, placed.columnSpan,
                      placed.item->alignment());
}

int RowOf(QGridLayout* grid, QWidget* widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0)
        return -1;
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return row;
}

int ColumnOf(QGridLayout* grid, QWidget* widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0)
        return -1;
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return column;
}

bool FollowsLeftAndRight(uint32 resizingMode)
{
    // The left edge's rule is in bits 8 to 11, the right edge's in bits 0 to 3.
    return ((resizingMode >> 8) & 0xf) != (resizingMode & 0xf);
}

std::string ToStd(const QString& text) { return text.toUtf8().toStdString(); }

} // namespace

struct BFilePanel::Impl : PanelEvents {
    BFilePanel* owner;
    file_panel_mode mode;
    BMessenger target;
    BMessage message;
    bool hideWhenDone;
    bool usable = true;
    PanelLink link = std::make_shared<PanelEvents*>(this);

    BWindow* window = nullptr;
    BView* background = nullptr;
    PanelDialog* dialog = nullptr;
    QGridLayout* grid = nullptr;
    QLineEdit* textView = nullptr;
    QDialogButtonBox* buttons = nullptr;
    QStackedWidget* poseView = nullptr;
    QHBoxLayout* slotRows[2] = {nullptr, nullptr};
    std::unique_ptr<GeometryTracker> tracker;
    std::vector<DialogWidgetView*> dialogViews;
    std::vector<BView*> added;

    Impl(BFilePanel* owner, file_panel_mode mode) : owner(owner), mode(mode) {}
    ~Impl() override
    {
        *link = nullptr;
        tracker.reset();
        // A window that is quitting is deleted by its looper; any other goes with the panel.
        if (window != nullptr && !window->IsQuitting())
            delete window;
    }

    void Build(const entry_ref* directory, bool allowMultipleSelection, bool modal);
    void AddDialogWidget(const char* name, QWidget* dialogWidget, std::function<QRect()> place);
    QHBoxLayout* SlotRow(panel_slot slot);
    void Relayout();
    void AlignWithCancel(QWidget* widget);
    void Sync();
    bool ConfirmReplace(const QString& name) const;

    void Confirmed() override;
    void Cancelled() override { owner->Hide(); }
    void CloseRequested() override { owner->Hide(); }
    void WindowGone() override;
    void GeometryChanged(QObject* watched, QEvent* event) override;
};

void BFilePanel::Impl::Build(const entry_ref* directory, bool allowMultipleSelection, bool modal)
{
    window = new PanelWindow(DEFAULT_FRAME, mode == B_SAVE_PANEL ? "Save" : "Open", link);
    dialog = new PanelDialog(link);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The panel asks before replacing a file itself, through the kit's alert.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setSizeGripEnabled(false);
    if (mode == B_SAVE_PANEL) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(allowMultipleSelection ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    dialog->setDirectory(directory ? ToQString(directory->Path().c_str()) : QDir::homePath());

    background = new BackgroundView(window->Bounds(), dialog);
    window->AddChild(background);
    if (modal)
        WindowWidget(window)->setWindowModality(Qt::ApplicationModal);

    grid = qobject_cast<QGridLayout*>(dialog->layout());
    textView = dialog->findChild<QLineEdit*>("fileNameEdit");
    buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    poseView = dialog->findChild<QStackedWidget*>("stackedWidget");
    // The format of a saved file is the owner's business: the dialog's name-filter row goes.
    for (const char* name : {"fileTypeLabel", "fileTypeCombo"}) {
        if (auto* widget = dialog->findChild<QWidget*>(name)) {
            if (grid != nullptr)
                grid->removeWidget(widget);
            widget->hide();
        }
    }

    tracker = std::make_unique<GeometryTracker>(link);
    WatchTree(dialog, tracker.get());
    WindowWidget(window)->installEventFilter(tracker.get());

    QWidget* const base = dialog;
    if (poseView != nullptr) {
        QStackedWidget* stack = poseView;
        AddDialogWidget("PoseView", stack, [stack, base] { return PlaceIn(stack, base); });
        AddDialogWidget("HScrollBar", stack, [stack, base] { return ScrollBarPlace(stack, base, Qt::Horizontal); });
        AddDialogWidget("VScrollBar", stack, [stack, base] { return ScrollBarPlace(stack, base, Qt::Vertical); });
    }
    if (buttons != nullptr) {
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            AddDialogWidget("cancel button", cancel, [cancel, base] { return PlaceIn(cancel, base); });
        const auto defaultRole = mode == B_SAVE_PANEL ? QDialogButtonBox::Save : QDialogButtonBox::Open;
        if (QPushButton* confirm = buttons->button(defaultRole))
            AddDialogWidget("default button", confirm, [confirm, base] { return PlaceIn(confirm, base); });
    }
    if (textView != nullptr) {
        // The file-name field with its label, as a labelled text field is one view.
        QLineEdit* edit = textView;
        QWidget* label = dialog->findChild<QLabel*>("fileNameLabel");
        AddDialogWidget("text view", edit, [edit, label, base] {
            return label ? PlaceIn(edit, base).united(PlaceIn(label, base)) : PlaceIn(edit, base);
        });
    }
    Relayout();
}

void BFilePanel::Impl::AddDialogWidget(const char* name, QWidget* dialogWidget, std::function<QRect()> place)
{
    auto* view = new DialogWidgetView(name, dialogWidget, std::move(place));
    background->AddChild(view);
    view->Hide();
    dialogViews.push_back(view);
}

QHBoxLayout* BFilePanel::Impl::SlotRow(panel_slot slot)
{
    if (slotRows[slot] != nullptr)
        return slotRows[slot];
    if (grid == nullptr || textView == nullptr)
        return nullptr;
    const int textRow = RowOf(grid, textView);
    const int textColumn = ColumnOf(grid, textView);
    QWidget* label = dialog->findChild<QLabel*>("fileNameLabel");
    const int labelColumn = label && RowOf(grid, label) == textRow ? ColumnOf(grid, label) : textColumn;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    if (slot == B_PANEL_ABOVE_TEXT_VIEW) {
        ShiftRowsDown(grid, textRow);
        grid->addLayout(row, textRow, labelColumn, 1, textColumn - labelColumn + 1);
        row->addStretch();
    } else {
        // The Cancel button sits in the row under the file-name field, beside the column of
        // buttons; the name-filter row that was there is gone.
        row->addStretch();
        grid->addLayout(row, textRow + 1, textColumn);
    }
    slotRows[slot] = row;
    return row;
}

void BFilePanel::Impl::AlignWithCancel(QWidget* widget)
{
    QPushButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    QLayout* column = buttons ? buttons->layout() : nullptr;
    if (cancel == nullptr || column == nullptr || slotRows[B_PANEL_LEFT_OF_CANCEL] == nullptr)
        return;
    // The button box spaces its buttons on its own, the grid its rows: the file-name field
    // is taller than a button, so Cancel would sit a little higher than its row.
    const int offset = PlaceIn(widget, dialog).top() - PlaceIn(cancel, dialog).top();
    if (offset > 0) {
        column->setSpacing(column->spacing() + offset);
    } else if (offset < 0) {
        QMargins margins = slotRows[B_PANEL_LEFT_OF_CANCEL]->contentsMargins();
        margins.setTop(margins.top() - offset);
        slotRows[B_PANEL_LEFT_OF_CANCEL]->setContentsMargins(margins);
    }
    if (offset != 0)
        Relayout();
}

void BFilePanel::Impl::Relayout()
{
    for (int pass = 0; pass < LAYOUT_PASSES; ++pass) {
        LayOutHidden(dialog);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    Sync();
}

void BFilePanel::Impl::Sync()
{
    for (DialogWidgetView* dialogWidget : dialogViews)
        dialogWidget->Follow();
    for (BView* view : added) {
        const QRect where = WidgetOf(view)->geometry();
        view->MoveTo(float(where.x()), float(where.y()));
        view->ResizeTo(float(where.width() - 1), float(where.height() - 1));
    }
}

void BFilePanel::Impl::GeometryChanged(QObject* watched, QEvent* event)
{
    if (window != nullptr && watched == WindowWidget(window)) {
        if (event->type() == QEvent::Resize && background != nullptr) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            background->ResizeTo(float(size.width() - 1), float(size.height() - 1));
        }
        return;
    }
    Sync();
}

void BFilePanel::Impl::WindowGone()
{
    tracker.reset();
    dialogViews.clear();
    added.clear();
    window = nullptr;
    background = nullptr;
    dialog = nullptr;
    grid = nullptr;
    textView = nullptr;
    buttons = nullptr;
    poseView = nullptr;
    slotRows[0] = slotRows[1] = nullptr;
}

bool BFilePanel::Impl::ConfirmReplace(const QString& name) const
{
    const std::string text = "A file named \"" + ToStd(name) + "\" already exists. Do you want to replace it?";
    auto* alert = new BAlert("", text.c_str(), "Cancel", "Replace", nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT);
    return alert->Go() == 1;
}

void BFilePanel::Impl::Confirmed()
{
    if (dialog == nullptr || textView == nullptr)
        return;
    const QString typed = textView->text();
    const QDir current = dialog->directory();
    const QFileInfo typedEntry(current, typed);
    if (!typed.isEmpty() && typedEntry.isDir()) {
        // A typed directory is opened, as the dialog's own confirmation does.
        dialog->setDirectory(typedEntry.absoluteFilePath());
        textView->clear();
        return;
    }

    BMessage sent(message);
    if (mode == B_OPEN_PANEL) {
        int32 count = 0;
        for (const QString& path : dialog->selectedFiles()) {
            const QFileInfo file(path);
            if (!file.isFile())
                continue;
            const entry_ref ref(ToStd(file.absolutePath()).c_str(), ToStd(file.fileName()).c_str());
            sent.AddRef("refs", &ref);
            ++count;
        }
        if (count == 0)
            return;
    } else {
        if (typed.isEmpty())
            return;
        QString directory = current.absolutePath();
        QString name = typed;
        // A name with a path in it saves where the path leads when that directory exists, as
        // the dialog would; otherwise it goes as typed, for the receiver to refuse.
        const QString typedDirectory = QDir::cleanPath(typedEntry.absolutePath());
        if (typed.contains('/') && QFileInfo(typedDirectory).isDir() && !typedEntry.fileName().isEmpty()) {
            directory = typedDirectory;
            name = typedEntry.fileName();
        }
        if (QFileInfo(QDir(directory), name).exists() && !ConfirmReplace(name))
            return;
        const entry_ref ref(ToStd(directory).c_str());
        sent.AddRef("directory", &ref);
        sent.AddString("name", ToStd(name).c_str());
    }
    owner->SendMessage(&target, &sent);
    if (hideWhenDone)
        owner->Hide();
}

BFilePanel::BFilePanel(file_panel_mode mode, BMessenger* target, const entry_ref* directory, uint32,
                       bool allowMultipleSelection, BMessage* message, BRefFilter*, bool modal, bool hideWhenDone)
    : impl(std::make_unique<Impl>(this, mode))
{
    impl->hideWhenDone = hideWhenDone;
    SetTarget(target ? *target : BMessenger());
    SetMessage(message);
    impl->Build(directory, allowMultipleSelection, modal);
}

BFilePanel::~BFilePanel() = default;

namespace {
// Gives the file-name field the keyboard, its name part selected, once its window is active
// again: the window's own activation would give it to the button pressed last (Save).
void FocusName(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    const qsizetype dot = field->text().lastIndexOf('.');
    field->setSelection(0, int(dot > 0 ? dot : field->text().size()));
}

struct FocusNameOnActivation : QObject {
    explicit FocusNameOnActivation(QLineEdit* field) : QObject(field), field(field) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            QTimer::singleShot(0, field, [field = field] { FocusName(field); });
            field->window()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
    QLineEdit* field;
};
} // namespace

void BFilePanel::Show()
{
    if (impl->window == nullptr || !impl->usable)
        return;
    if (QLineEdit* field = impl->textView) {
        // A path left in the field from the last save: its folder is opened, its name kept.
        const QString typed = field->text();
        const QFileInfo typedEntry(impl->dialog->directory(), typed);
        if (typed.contains('/') && QFileInfo(typedEntry.absolutePath()).isDir() && !typedEntry.fileName().isEmpty()) {
            impl->dialog->setDirectory(typedEntry.absolutePath());
            field->setText(typedEntry.fileName());
        }
        if (field->window()->isActiveWindow())
            FocusName(field);
        else
            field->window()->installEventFilter(new FocusNameOnActivation(field));
    }
    impl->window->Show();
    impl->window->Activate();
}

void BFilePanel::SetUnusable() { impl->usable = false; }

void BFilePanel::Hide()
{
    if (impl->window != nullptr)
        impl->window->Hide();
}

bool BFilePanel::IsShowing() const { return impl->window != nullptr && !impl->window->IsHidden(); }

BWindow* BFilePanel::Window() const { return impl->window; }

void BFilePanel::SetTarget(BMessenger target)
{
    impl->target = target.IsValid() || be_app == nullptr ? target : BMessenger(be_app);
}

void BFilePanel::SetMessage(BMessage* message)
{
    const std::unique_ptr<BMessage> owned(message);
    impl->message = owned ? *owned : BMessage(impl->mode == B_SAVE_PANEL ? B_SAVE_REQUESTED : B_REFS_RECEIVED);
}

const BMessage* BFilePanel::Message() const { return &impl->message; }

void BFilePanel::SetSaveText(const char* text)
{
    if (impl->textView != nullptr)
        impl->textView->setText(ToQString(text));
}

void BFilePanel::AddPanelChild(BView* view, panel_slot slot)
{
    if (view == nullptr || impl->background == nullptr)
        return;
    impl->background->AddChild(view);
    QHBoxLayout* row = impl->SlotRow(slot);
    if (row == nullptr)
        return;
    // The view's widget is the dialog's child already, so the layout takes it where it is.
    QWidget* widget = WidgetOf(view);
    const QSize size = ToQRect(view->Frame()).size();
    widget->setFixedHeight(size.height());
    if (FollowsLeftAndRight(view->ResizingMode())) {
        widget->setMinimumWidth(0);
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        widget->setFixedWidth(size.width());
    }
    if (slot == B_PANEL_ABOVE_TEXT_VIEW)
        row->insertWidget(row->count() - 1, widget);
    else
        row->addWidget(widget);
    widget->installEventFilter(impl->tracker.get());
    impl->added.push_back(view);
    impl->Relayout();
    if (slot == B_PANEL_LEFT_OF_CANCEL)
        impl->AlignWithCancel(widget);
}

void BFilePanel::SendMessage(const BMessenger* target, BMessage* message)
{
    if (target != nullptr && message != nullptr)
        target->SendMessage(message);
}
