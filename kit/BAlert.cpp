// BAlert over QMessageBox. Go blocks the looper that calls it, as a waiting thread would:
// the alert is modal to that looper's window, which takes no input meanwhile (its keys go to
// the alert), and the looper's queue holds what is posted to it until the alert is answered.
#include "BAlert.h"

#include "BLooper.h"
#include "BWindow.h"
#include "KitPrivate.h"
#include "Translation.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>

QWidget* WindowWidget(const BWindow* window);

namespace {

QMessageBox::Icon IconFor(alert_type type)
{
    switch (type) {
    case B_INFO_ALERT:
    case B_IDEA_ALERT:
        return QMessageBox::Information;
    case B_WARNING_ALERT:
        return QMessageBox::Warning;
    case B_STOP_ALERT:
        return QMessageBox::Critical;
    case B_EMPTY_ALERT:
        break;
    }
    return QMessageBox::NoIcon;
}

// The toolkit titles an untitled window after the application on X11; an alert without a
// title is untitled for the window manager too.
void ClearWindowManagerTitle(QWidget* box)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QWindow* window = box->windowHandle();
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (window == nullptr || x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    const char* names[] = {"_NET_WM_NAME", "UTF8_STRING"};
    xcb_atom_t atoms[2] = {};
    for (int i = 0; i < 2; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(names[i])), names[i]), nullptr);
        if (reply == nullptr)
            return;
        atoms[i] = reply->atom;
        std::free(reply);
    }
    const auto id = xcb_window_t(window->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[0], atoms[1], 8, 0, "");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
}

// The box, with its window made before it shows so that its title can be cleared first.
// QWidget::create makes only the box's own window; winId would also mark the box native, and
// the toolkit then turns every sibling under the parent window into a native window too.
class AlertBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    using QWidget::create;
};

int32 RunWithToolkit(const AlertRecord& record, BLooper* caller)
{
    if (qApp == nullptr) {
        // No toolkit yet (or any more): say it on the console rather than lose it.
        std::fprintf(stderr, "%s: %s\n", record.title.c_str(), record.text.c_str());
        return 0;
    }
    auto* window = dynamic_cast<BWindow*>(caller);
    QWidget* parent = window != nullptr ? WindowWidget(window) : nullptr;
    AlertBox box(IconFor(record.type), QString::fromStdString(record.title), QString::fromStdString(record.text),
                 QMessageBox::NoButton, parent);
    box.setProperty(ALERT_BOX_PROPERTY, true);
    // What the alert says is shown as given, never read as markup.
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> buttons;
    for (const std::string& label : record.buttons)
        buttons.push_back(box.addButton(QString::fromStdString(label), QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setDefaultButton(buttons.back());
    // Escape and the close box answer with "Cancel" where the alert has it; the toolkit's box
    // gives a one-button alert's only button that part itself.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (record.buttons[i] == "Cancel" || record.buttons[i] == Translate("BAlert", "Cancel"))
            box.setEscapeButton(buttons[i]);
    }
    // Modal to its window by the kit's input gate, not the toolkit's modality: the toolkit
    // drops the close box's request of a window blocked so, and this request must wait in
    // the window's queue until the answer, as every other message does.
    box.setWindowModality(Qt::NonModal);
    // An alert is answered from the keyboard: its focused button always shows the mark,
    // also after the box was activated again by a click elsewhere.
    QObject::connect(qApp, &QApplication::focusChanged, &box, [&box](QWidget*, QWidget* now) {
        if (now != nullptr && now->window() == &box) {
            box.setAttribute(Qt::WA_KeyboardFocusChange);
            now->update();
        }
    });

    QEventLoop loop;
    int32 pressed = 0;
    QObject::connect(&box, &QMessageBox::buttonClicked, &loop, [&](QAbstractButton* clicked) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i] == clicked)
                pressed = int32(i);
        }
        loop.quit();
    });
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.create();
    if (record.title.empty())
        ClearWindowManagerTitle(&box);
    box.show();
    loop.exec();
    return pressed;
}

} // namespace

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1, const char* button2,
               button_width width, alert_type type)
{
    record.title = title ? title : "";
    record.text = text ? text : "";
    for (const char* label : {button0, button1, button2}) {
        if (label != nullptr)
            record.buttons.emplace_back(label);
    }
    record.width = width;
    record.type = type;
}

int32 BAlert::Go()
{
    // Copy the runner: a runner may replace itself while it runs.
    AlertRunner runner = CurrentAlertRunner();
    AlertRecord shown = record;
    delete this;
    // Outside a dispatch, the alert answers a toolkit event of the active window (the save
    // panel's confirmation, say), and blocks that window.
    BLooper* caller = BLooper::Dispatching();
    if (caller == nullptr && qApp != nullptr)
        caller = WindowOfWidget(QApplication::activeWindow());
    AlertBlock block(caller);
    return runner ? runner(shown) : RunWithToolkit(shown, caller);
}

int32 RunToolkitAlert(const AlertRecord& record)
{
    auto label = [&](size_t i) { return i < record.buttons.size() ? record.buttons[i].c_str() : nullptr; };
    return (new BAlert(record.title.c_str(), record.text.c_str(), label(0), label(1), label(2), record.width,
                       record.type))
        ->Go();
}

void ShowInfoAlert(const char* text)
{
    (new BAlert("", text, Translate("BAlert", "OK"), nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT))->Go();
}
