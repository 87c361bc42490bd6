// Alerts: the toolkit's box as the user reads and answers it, and the looper that waits in Go.
#include "BAlert.h"
#include "BApplication.h"
#include "BButton.h"
#include "BMessage.h"
#include "BWindow.h"
#include "KitTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace KitTesting;

namespace {

constexpr uint32 MSG_ASK = FourCC("ask ");
constexpr uint32 MSG_CLICKED = FourCC("clck");

// A window that asks a question when told to and logs every message it handles.
class AskingWindow : public BWindow {
public:
    explicit AskingWindow(std::vector<std::string>* log)
        : BWindow(BRect(100, 100, 300, 200), "asking", B_TITLED_WINDOW, 0), log(log)
    {
        button = new BButton(BRect(10, 10, 90, 30), "button", "Press", new BMessage(MSG_CLICKED));
        AddChild(button);
    }
    ~AskingWindow() override { log->push_back("deleted"); }
    void MessageReceived(BMessage* message) override
    {
        if (message->what == MSG_ASK) {
            answer =
                (new BAlert("", "Replace it?", "Cancel", "Replace", nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT))->Go();
            log->push_back("answered " + std::to_string(answer));
            return;
        }
        log->push_back(std::to_string(message->what == MSG_CLICKED ? 0 : message->what));
    }
    BButton* button = nullptr;
    int32 answer = -1;
    std::vector<std::string>* log;
};

// Runs the toolkit's own alert of Go and, once its box is on screen, whileShown.
int32 GoWithToolkitBox(BAlert* alert, const std::function<void(const ShownAlert&)>& whileShown)
{
    RunLater([whileShown] {
        ShownAlert shown;
        ASSERT_TRUE(WaitUntil([&] { return FindShownAlert(&shown); }));
        whileShown(shown);
    });
    return alert->Go();
}

TEST(Alert, TextIsShownAsPlainTextAndTheTitleStaysEmpty)
{
    for (const char* text :
         {"No element name <b>Fe</b> founded!", "No element name <img src=\"/dev/zero\"> founded!", "a & b <br> c"}) {
        ShownAlert seen;
        GoWithToolkitBox(new BAlert("", text, "OK"), [&](const ShownAlert& shown) {
            seen = shown;
            PressAlertKey(AlertKey::Return);
        });
        EXPECT_EQ(seen.text, text);
        EXPECT_TRUE(seen.plainText) << text;
        EXPECT_EQ(seen.title, "");
        EXPECT_EQ(seen.buttons, std::vector<std::string>{"OK"});
    }
}

TEST(Alert, EscapeAndTheCloseBoxAnswerCancelOrTheOnlyButton)
{
    struct Case {
        std::vector<const char*> buttons;
        std::function<void()> answer;
        int32 pressed;
    };
    const auto escape = [] { PressAlertKey(AlertKey::Escape); };
    const auto enter = [] { PressAlertKey(AlertKey::Return); };
    const Case cases[] = {
        {{"Cancel", "Replace"}, escape, 0}, {{"Cancel", "Replace"}, CloseShownAlert, 0},
        {{"Cancel", "Replace"}, enter, 1},  {{"OK"}, escape, 0},
        {{"OK"}, CloseShownAlert, 0},       {{"Oh?"}, enter, 0},
    };
    for (const Case& c : cases) {
        auto* alert = new BAlert("", "question", c.buttons[0], c.buttons.size() > 1 ? c.buttons[1] : nullptr);
        EXPECT_EQ(GoWithToolkitBox(alert, [&](const ShownAlert&) { c.answer(); }), c.pressed)
            << c.buttons.size() << " buttons, expected " << c.pressed;
        ShownAlert left;
        EXPECT_FALSE(FindShownAlert(&left));
    }
}

// While its alert is open the window takes no input, and what is posted to it waits; after
// the answer it arrives in order. The window asked to quit meanwhile quits after the answer.
TEST(Alert, TheAskingWindowWaitsUntilTheAnswer)
{
    std::vector<std::string> log;
    BApplication app("application/x-vnd.test-alert");
    auto* window = new AskingWindow(&log);
    window->Show();
    ProcessEvents();
    const BWindow* modalTo = nullptr;
    int nativeWhileOpen = -1;
    std::vector<std::string> logWhileOpen;
    window->PostMessage(MSG_ASK);
    RunLater([&] {
        ShownAlert shown;
        ASSERT_TRUE(WaitUntil([&] { return FindShownAlert(&shown); }));
        modalTo = shown.modalTo;
        nativeWhileOpen = CountNativeChildren(window);
        Click(window->button);
        window->PostMessage(7);
        window->PostMessage(8);
        RequestClose(window);
        ProcessEvents();
        logWhileOpen = log;
        PressAlertKey(AlertKey::Escape);
    });
    ASSERT_TRUE(WaitUntil([&] { return !log.empty() && log.back() == "deleted"; }));
    EXPECT_EQ(modalTo, window);
    // The box's own window takes none of the window's views into a native window of their own.
    EXPECT_EQ(nativeWhileOpen, 0);
    EXPECT_TRUE(logWhileOpen.empty());
    EXPECT_EQ(log, (std::vector<std::string>{"answered 0", "7", "8", "deleted"}));
}

// The seam for tests holds the alert open as long as the test likes, without a toolkit box.
TEST(Alert, AHeldAlertKeepsItsWindowsQueueAndItsWindow)
{
    std::vector<std::string> log;
    BApplication app("application/x-vnd.test-alert");
    auto* window = new AskingWindow(&log);
    window->Show();
    auto* other = new AskingWindow(&log);
    other->Show();
    AlertRecorder alerts(1, [&](const AlertRecord&) {
        EXPECT_TRUE(window->IsBlocked());
        window->PostMessage(7);
        window->Quit();
        other->PostMessage(9);
        ProcessEvents();
        EXPECT_EQ(log, std::vector<std::string>{"9"});
        EXPECT_FALSE(window->IsHidden());
    });
    window->PostMessage(MSG_ASK);
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 4; }));
    EXPECT_EQ(log, (std::vector<std::string>{"9", "answered 1", "7", "deleted"}));
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_EQ(alerts.alerts[0].buttons, (std::vector<std::string>{"Cancel", "Replace"}));
}

// An alert raised outside any dispatch answers a toolkit event of the active window (the
// save panel's "Replace?" question, say): it blocks that window, and only that one.
TEST(Alert, AnAlertOutsideADispatchBlocksTheActiveWindow)
{
    std::vector<std::string> log;
    BApplication app("application/x-vnd.test-alert");
    auto* other = new AskingWindow(&log);
    other->Show();
    auto* window = new AskingWindow(&log);
    window->Show();
    window->Activate();
    ASSERT_TRUE(WaitUntil([&] { return window->IsActive(); }));
    bool blocked = false;
    bool otherBlocked = true;
    AlertRecorder alerts(1, [&](const AlertRecord&) {
        blocked = window->IsBlocked();
        otherBlocked = other->IsBlocked();
    });
    EXPECT_EQ((new BAlert("", "Replace it?", "Cancel", "Replace", nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT))->Go(),
              1);
    EXPECT_TRUE(blocked);
    EXPECT_FALSE(otherBlocked);
    EXPECT_FALSE(window->IsBlocked());
    window->Quit();
    other->Quit();
    ProcessEvents();
}

} // namespace
