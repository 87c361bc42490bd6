// BButton over QPushButton.
#include "BButton.h"

#include "KitPrivate.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {
// Keys go to the view's KeyDown first; what it passes on gets the toolkit's handling.
class PushButton : public QPushButton {
public:
    explicit PushButton(BView* view) : view(view) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!ViewInput::Key(view, event))
            QPushButton::keyPressEvent(event);
    }

private:
    BView* view;
};
} // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message, uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags, new PushButton(this))
{
    auto* button = static_cast<QPushButton*>(WidgetOf(this));
    // BControl's constructor stores the label without calling LabelChanged, so the widget gets its
    // first text here.
    button->setText(ToQString(Label()));
    // An auto-default button in a toolkit dialog would answer Enter without having been chosen for
    // it.
    button->setAutoDefault(false);
    // Mouse clicks and the click() made in KeyDown both arrive here, so this is the one place
    // where the button invokes.
    QObject::connect(button, &QPushButton::clicked, button, [this] { Invoke(); });
}

BButton::~BButton() = default;

void BButton::LabelChanged() { static_cast<QPushButton*>(WidgetOf(this))->setText(ToQString(Label())); }

void BButton::KeyDown(const char* bytes, int32 numBytes)
{
    if (numBytes == 1 && (bytes[0] == B_ENTER || bytes[0] == B_SPACE) && IsEnabled()) {
        // click() emits clicked, which runs Invoke; calling Invoke here as well would send the
        // message twice.
        static_cast<QPushButton*>(WidgetOf(this))->click();
        return;
    }
    BControl::KeyDown(bytes, numBytes);
}
