// BAlert over QMessageBox, with a local event loop so only the alert itself is modal.
#include "BAlert.h"

#include "KitPrivate.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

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

int32 RunWithToolkit(const AlertRecord& record)
{
    if (qApp == nullptr) {
        // No toolkit yet (or any more): say it on the console rather than lose it.
        std::fprintf(stderr, "%s: %s\n", record.title.c_str(), record.text.c_str());
        return 0;
    }
    QMessageBox box(IconFor(record.type), QString::fromStdString(record.title),
                    QString::fromStdString(record.text), QMessageBox::NoButton);
    std::vector<QPushButton*> buttons;
    for (const std::string& label : record.buttons)
        buttons.push_back(box.addButton(QString::fromStdString(label), QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setDefaultButton(buttons.back());
    box.setWindowModality(Qt::NonModal);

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
    box.show();
    loop.exec();
    return pressed;
}

} // namespace

BAlert::BAlert(const char* title, const char* text, const char* button0, const char* button1,
               const char* button2, button_width width, alert_type type)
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
    return runner ? runner(shown) : RunWithToolkit(shown);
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
    (new BAlert("", text, "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT))->Go();
}
